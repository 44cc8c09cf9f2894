#pragma once
// Stand-ins for the window's printer and dialogs, and a window built on them.

#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "printing/run/print_device.h"
#include "render/recording_canvas.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/progress_delay.h"

namespace numoria::test {

// The glyph pictures, loaded once per test program.
const GlyphStore& Glyphs();

// A place on a run's thread where the run waits for the test: the test
// knows where the run stands, whatever the machine's speed. The run stops at
// the end of job `At` (0-based, over all runs through the gate; -1: never)
// until the test opens the gate; once open it stays open.
class Gate {
 public:
  std::atomic<int> At{-1};

  // On the run's thread, as job `job` ends.
  void Pass(int job);
  // Waits, handling events, until the run stands at the gate; false if it
  // does not get there within `limit`.
  bool WaitUntilHeld(std::chrono::milliseconds limit = std::chrono::minutes(1));
  void Open();

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool held_ = false;
  bool open_ = false;
};

// A device over `device` whose jobs end through `gate` (counted over every
// device made with the same counter).
std::unique_ptr<PrintDevice> ThroughGate(std::unique_ptr<PrintDevice> device, Gate& gate,
                                         std::shared_ptr<std::atomic<int>> jobs);

// A printer that records what every run sends it; each run prints through a
// device of its own (MakeRunDevice) that writes here. Each job draws into a
// canvas of its own. A failure can be planned for the begin of one sheet or
// the end of one job. Runs happen on their own thread: read the record once
// the run is over.
class FakeDevice {
 public:
  QSize Page{4960, 7016};
  bool ToFile = false;   // its runs say they save to a file
  int FailBeginAt = -1;  // the sheet (0-based, in its run) whose job does not open
  int FailEndAt = -1;    // the job (0-based, over all runs) that is refused
  PrintProblem Failure{PrintProblem::Kind::JobRefused, QStringLiteral("Fake"),
                       QStringLiteral("the fake printer is out of paper")};
  std::function<void()> OnPageSize;       // runs when the page size is asked for
  std::function<void(int job)> OnEndJob;  // runs on the run's thread as a job ends
  Gate EndGate;                           // where a job's end waits for the test

  std::vector<std::string> Log;
  // One per opened job; a job of several pages (the answer key) has one
  // more for each page after its first.
  std::vector<RecordingCanvas> Jobs;
  int EndedJobs = 0;              // jobs whose end was asked for, over all runs
  std::int32_t SetNumber = -1;    // what the last run said it prints (-1: nothing)
  std::optional<Focus> SetFocus;  // and the focus of that set (nothing: none said)

  std::unique_ptr<PrintDevice> MakeRunDevice();
};

// Answers every dialog at once and remembers what it was asked.
class FakeDialogs final : public Dialogs {
 public:
  std::vector<QString> Errors;
  std::vector<QString> Notices;
  std::vector<QPrinter*> Setups;
  int SetupsDone = 0;                      // print dialogs that have closed
  std::function<bool(QPrinter&)> OnSetup;  // what the user does in the print dialog
  bool RealPrinterSetup = false;           // Qt's print dialog (which the test answers) instead
  int StopAndCloseAsked = 0;
  bool StopAndClose = false;        // the answer to closing during a run
  std::function<void()> OnMessage;  // runs as an error or a notice is shown
  // What the teacher does in the real print-again dialog, shown on the
  // window and not run modally; its request is the answer.
  std::function<void(PrintAgainDialog&)> OnPrintAgain;
  int PrintAgainAsked = 0;

  void ShowError(QWidget*, const QString& message) override {
    if (OnMessage) OnMessage();
    Errors.push_back(message);
  }
  void ShowNotice(QWidget*, const QString& message) override {
    if (OnMessage) OnMessage();
    Notices.push_back(message);
  }
  // The extra buttons offered with errors and notices, in order, and whether
  // the teacher chooses the one offered with `message` (no when empty).
  std::vector<QString> Actions;
  std::function<bool(const QString& message)> OnAction;
  bool ShowErrorWithAction(QWidget* parent, const QString& message, const QString& action) override {
    ShowError(parent, message);
    Actions.push_back(action);
    return OnAction && OnAction(message);
  }
  bool ShowNoticeWithAction(QWidget* parent, const QString& message, const QString& action) override {
    ShowNotice(parent, message);
    Actions.push_back(action);
    return OnAction && OnAction(message);
  }
  // The save dialogs for a PDF file: their titles and the files they
  // offered, and the teacher's choice given the file offered (a cancel when
  // empty or nothing).
  std::vector<QString> PdfFileTitles;
  std::vector<QString> PdfFileOffers;
  std::function<std::optional<QString>(const QString& offered)> OnPdfFile;
  std::optional<QString> AskPdfFile(QWidget*, const QString& title, const QString& suggested) override {
    PdfFileTitles.push_back(title);
    PdfFileOffers.push_back(suggested);
    return OnPdfFile ? OnPdfFile(suggested) : std::nullopt;
  }
  // The files the teacher was asked to write over, and the answer.
  std::vector<QString> WriteOverAsked;
  bool WriteOver = false;
  bool AskWriteOverSavedSheets(QWidget*, const QString& file) override {
    WriteOverAsked.push_back(file);
    return WriteOver;
  }
  bool AskStopAndClose(QWidget*) override {
    ++StopAndCloseAsked;
    return StopAndClose;
  }
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override {
    Setups.push_back(&printer);
    const bool confirmed = RealPrinterSetup ? QtDialogs().SetupPrinter(parent, printer) : OnSetup && OnSetup(printer);
    ++SetupsDone;
    return confirmed;
  }
  std::optional<PrintAgainRequest> AskPrintAgain(QWidget* parent, std::int32_t set_number, int sheet_count,
                                                 Focus focus) override {
    ++PrintAgainAsked;
    PrintAgainDialog dialog(set_number, sheet_count, focus, parent);
    dialog.show();
    if (OnPrintAgain) OnPrintAgain(dialog);
    return dialog.Request();
  }
  // What the teacher does in the real save-as-PDF dialog, shown on the
  // window and not run modally (nothing: the dialog is left open, as a
  // close); its choice is the answer.
  std::function<void(PdfSaveDialog&)> OnPdfSave;
  int PdfSaveAsked = 0;
  std::optional<PdfSaveChoice> AskPdfSave(QWidget* parent) override {
    ++PdfSaveAsked;
    PdfSaveDialog dialog(parent);
    dialog.show();
    if (OnPdfSave) OnPdfSave(dialog);
    return dialog.Choice();
  }
  // The folder dialogs: the folders offered, and the teacher's choice (a
  // cancel when empty or nothing).
  std::vector<QString> FolderOffers;
  std::function<std::optional<QString>(const QString& offered)> OnFolder;
  std::optional<QString> AskFolder(QWidget*, const QString&, const QString& offered) override {
    FolderOffers.push_back(offered);
    return OnFolder ? OnFolder(offered) : std::nullopt;
  }
  // The files a save asked to write over, each question's list, and the answer.
  std::vector<QStringList> WriteOverFilesAsked;
  bool WriteOverFiles = false;
  bool AskWriteOverFiles(QWidget*, const QStringList& files) override {
    WriteOverFilesAsked.push_back(files);
    return WriteOverFiles;
  }
};

// The progress's delay, fired by the test: the progress shows exactly when
// the test says the half second is over, whatever the machine's speed.
class ManualDelay final : public ProgressDelay {
 public:
  void Start(std::chrono::milliseconds delay, std::function<void()> fire) override {
    ++Starts;
    Requested = delay;
    fire_ = std::move(fire);
  }
  void Stop() override { fire_ = nullptr; }
  bool Pending() const override { return fire_ != nullptr; }
  // What the timer does when its time is up; false when nothing is pending.
  bool Fire() {
    if (!fire_) return false;
    const std::function<void()> fire = std::move(fire_);
    fire_ = nullptr;
    fire();
    return true;
  }

  int Starts = 0;                          // how often a delay began
  std::chrono::milliseconds Requested{0};  // the last delay asked for

 private:
  std::function<void()> fire_;
};

// A window with a seeded random source, fake dialogs and, unless told to use
// the real printer, a fake print device.
struct TestWindow {
  struct Setup {
    bool RealPrinter = false;
    SheetDrawer Draw;
    std::uint32_t Seed = 1234;
    // A device of the test's making for each run (over the run's target).
    std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> MakeDevice;
    std::chrono::milliseconds ReplyLimit{std::chrono::seconds(30)};
    // Qt's print dialog for printer setup (answered by the test); the
    // messages are still only recorded.
    bool RealPrinterSetup = false;
    // The progress shows when the test fires Delay, not after half a second.
    bool ManualProgressDelay = false;
    // The window times the presses of GO by Now, which the test moves.
    // Otherwise each press comes an hour after the one before: every GO of
    // a test is a deliberate one, never the second click of a double-click.
    bool ManualClock = false;
  };

  // Where the jobs of the real printer's runs end (RealGate.At says which
  // waits); the fake printer has a gate of its own (Device->EndGate). Both
  // are opened before the window goes, so a test that fails never hangs.
  Gate RealGate;
  FakeDialogs* Dialogs = nullptr;
  FakeDevice* Device = nullptr;  // null with the real printer or a device of the test's making
  ManualDelay* Delay = nullptr;  // with Setup::ManualProgressDelay
  std::chrono::milliseconds Now{0};  // the window's clock, with Setup::ManualClock
  std::unique_ptr<FakeDevice> FakePrinter;
  std::unique_ptr<MainWindow> Window;

  explicit TestWindow(Setup setup);
  explicit TestWindow(bool real_printer = false, SheetDrawer draw = {}, std::uint32_t seed = 1234);
  explicit TestWindow(std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> make_device,
                      SheetDrawer draw = {});
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  template <typename T>
  T* Control(const char* name) const {
    return Window->findChild<T*>(QString::fromLatin1(name));
  }
  // Shows the window and makes it the active one, so focus moves for real.
  void ShowActive();
  // Types `text` over what the field `name` holds, as the user does.
  void TypeInto(const char* name, const QString& text);
  // Clicks GO with the mouse, as the user does, and waits until the run it
  // started is over (its message shown, if any).
  void ClickGo();
  // Clicks printersetup, as the user does, and waits until the print dialog
  // has closed (it opens once the printer is made); false if it never does.
  bool ClickPrinterSetup(std::chrono::milliseconds limit = std::chrono::minutes(1));
  // The window's progress dialog (null when there is none).
  QProgressDialog* Progress() const;
  // Waits, handling events, until the progress dialog is shown; null if it
  // is not within `limit`.
  QProgressDialog* WaitForProgress(std::chrono::milliseconds limit = std::chrono::minutes(1)) const;
  // Waits until `spy` (on runFinished) has counted `runs` finished runs;
  // false if that takes longer than `limit`.
  static bool WaitForRuns(QSignalSpy& spy, int runs, std::chrono::milliseconds limit = std::chrono::minutes(3));
  // The printer made and ready (waits for it).
  QPrinter& Printer() { return Window->Printer().Get(); }
};

}  // namespace numoria::test
