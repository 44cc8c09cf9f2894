#pragma once
// Stand-ins for the window's printer and dialogs, and a window built on them.

#include <QApplication>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/print_device.h"
#include "render/recording_canvas.h"

namespace numoria::test {

// The glyph pictures, loaded once per test program.
const GlyphStore& Glyphs();

// Records every call; each job draws into a canvas of its own. A failure can
// be planned for the begin or the end of one sheet.
class FakeDevice final : public PrintDevice {
 public:
  QSize Page{4960, 7016};
  int FailBeginAt = -1;
  int FailEndAt = -1;
  std::function<void()> OnPageSize;  // runs when the page size is asked for

  std::vector<std::string> Log;
  std::vector<RecordingCanvas> Jobs;  // one per opened job

  QSize PageSize() override {
    Log.push_back("page");
    if (OnPageSize) OnPageSize();
    return Page;
  }
  Canvas* BeginJob(int sheet, int count) override {
    Log.push_back("begin " + std::to_string(sheet + 1) + "/" + std::to_string(count));
    if (sheet == FailBeginAt) return nullptr;
    Jobs.emplace_back();
    return &Jobs.back();
  }
  bool EndJob() override {
    Log.push_back("end");
    return static_cast<int>(Jobs.size()) - 1 != FailEndAt;
  }
  void AbortJob() noexcept override { Log.push_back("abort"); }
  QString LastError() const override { return QStringLiteral("the fake printer is out of paper"); }
};

// Answers every dialog at once and remembers what it was asked.
class FakeDialogs final : public Dialogs {
 public:
  std::vector<QString> Errors;
  std::vector<QPrinter*> Setups;
  std::function<bool(QPrinter&)> OnSetup;  // what the user does in the print dialog

  void ShowError(QWidget*, const QString& message) override { Errors.push_back(message); }
  bool SetupPrinter(QWidget*, QPrinter& printer) override {
    Setups.push_back(&printer);
    return OnSetup ? OnSetup(printer) : false;
  }
};

// A window with a seeded random source, fake dialogs and, unless told to use
// the real printer, a fake print device.
struct TestWindow {
  FakeDialogs* Dialogs = nullptr;
  FakeDevice* Device = nullptr;  // null with the real printer
  std::unique_ptr<MainWindow> Window;

  explicit TestWindow(bool real_printer = false, SheetDrawer draw = {}, std::uint32_t seed = 1234);
  // With a print device of the test's making (over the application's printer).
  TestWindow(std::function<std::unique_ptr<PrintDevice>(AppPrinter&)> make_device, SheetDrawer draw = {});

  template <typename T>
  T* Control(const char* name) const {
    return Window->findChild<T*>(QString::fromLatin1(name));
  }
  // Shows the window and makes it the active one, so focus moves for real.
  void ShowActive();
  // Clicks GO with the mouse, as the user does.
  void ClickGo();
};

}  // namespace numoria::test
