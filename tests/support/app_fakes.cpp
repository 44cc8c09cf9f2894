#include "support/app_fakes.h"

#include <QPushButton>
#include <QTest>

#include "problems/random_source.h"

namespace numoria::test {

const GlyphStore& Glyphs() {
  static const GlyphStore store;
  return store;
}

TestWindow::TestWindow(bool real_printer, SheetDrawer draw, std::uint32_t seed) {
  MainWindow::Services services;
  services.Random = std::make_unique<SeededRandom>(seed);
  auto dialogs = std::make_unique<FakeDialogs>();
  Dialogs = dialogs.get();
  services.DialogBox = std::move(dialogs);
  if (!real_printer) {
    // The window asks for its device once and owns what it gets.
    auto holder = std::make_shared<std::unique_ptr<FakeDevice>>(std::make_unique<FakeDevice>());
    Device = holder->get();
    services.MakeDevice = [holder](AppPrinter&) -> std::unique_ptr<PrintDevice> { return std::move(*holder); };
  }
  services.Draw = std::move(draw);
  Window = std::make_unique<MainWindow>(Glyphs(), std::move(services));
}

TestWindow::TestWindow(std::function<std::unique_ptr<PrintDevice>(AppPrinter&)> make_device, SheetDrawer draw) {
  MainWindow::Services services;
  services.Random = std::make_unique<SeededRandom>(1234);
  auto dialogs = std::make_unique<FakeDialogs>();
  Dialogs = dialogs.get();
  services.DialogBox = std::move(dialogs);
  services.MakeDevice = std::move(make_device);
  services.Draw = std::move(draw);
  Window = std::make_unique<MainWindow>(Glyphs(), std::move(services));
}

void TestWindow::ShowActive() {
  Window->show();
  QApplication::setActiveWindow(Window.get());
  (void)QTest::qWaitForWindowActive(Window.get());
}

void TestWindow::ClickGo() { QTest::mouseClick(Control<QPushButton>("goButton"), Qt::LeftButton); }

}  // namespace numoria::test
