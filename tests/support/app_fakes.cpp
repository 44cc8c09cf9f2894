/*
 * Runs the main window in tests with its outside services replaced, and drives it as a user would.
 * A window asks its device maker for a device per run. The fake one writes what happens into a
 * FakeDevice that outlives the run, while a real one is wrapped so that its job ends can be held.
 * A Gate stops the thread that ends a chosen job until the test opens it, so a test can look at
 * the window in the middle of a run. The helpers at the end click, type and wait while events keep
 * being processed.
 */
#include "support/app_fakes.h"

#include <QPushButton>
#include <QTest>

#include "printing/printers/make_device.h"
#include "printing/run/forwarding_device.h"
#include "problems/random_source.h"

namespace numoria::test {
namespace {

// One run's device: forwards everything to the fake printer.
class FakeRunDevice final : public PrintDevice {
 public:
  explicit FakeRunDevice(FakeDevice& printer) : printer_(printer) {}
  QSize PageSize() override {
    printer_.Log.push_back("page");
    if (printer_.OnPageSize) printer_.OnPageSize();
    return printer_.Page;
  }
  Canvas* BeginJob(int sheet, int count) override {
    // Sheets count from 0 in the code and from 1 in the log: sheet 0 of 36 is logged as "begin
    // 1/36". FailBeginAt is compared with the 0-based number, and a refused job is logged but adds
    // no canvas.
    printer_.Log.push_back("begin " + std::to_string(sheet + 1) + "/" + std::to_string(count));
    if (sheet == printer_.FailBeginAt) return nullptr;
    printer_.Jobs.emplace_back();
    return &printer_.Jobs.back();
  }
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) override {
    printer_.Log.push_back("key " + std::to_string(first_sheet + 1) + "-" + std::to_string(last_sheet + 1));
    if (first_sheet == printer_.FailBeginAt) return nullptr;
    printer_.Jobs.emplace_back();
    return &printer_.Jobs.back();
  }
  Canvas* NewPage() override {
    printer_.Log.push_back("new page");
    // Each page gets its own entry in Jobs, so a job of two pages adds two entries but raises
    // EndedJobs by one.
    printer_.Jobs.emplace_back();
    return &printer_.Jobs.back();
  }
  void SetSetNumber(std::int32_t set_number) override { printer_.SetNumber = set_number; }
  void SetFocus(Focus focus) override { printer_.SetFocus = focus; }
  bool EndJob() override {
    printer_.Log.push_back("end");
    // The count lives in the printer, not in this device, so it runs on from one run to the next:
    // after a run that ended jobs 0 to 2, the next run's first job is 3. A failed end is counted
    // too, though it does not add to through_.
    const int job = printer_.EndedJobs++;
    printer_.EndGate.Pass(job);
    if (printer_.OnEndJob) printer_.OnEndJob(job);
    if (job == printer_.FailEndAt) return false;
    ++through_;
    return true;
  }
  void AbortJob() noexcept override { printer_.Log.push_back("abort"); }
  bool Finish() override { return true; }
  int SheetsThrough() const override { return through_; }
  PrintProblem Problem() const override { return printer_.Failure; }
  bool SavesToFile() const override { return printer_.ToFile; }

 private:
  FakeDevice& printer_;
  int through_ = 0;
};

// Forwards everything; a job's end passes the gate first.
class GatedDevice final : public ForwardingDevice {
 public:
  GatedDevice(std::unique_ptr<PrintDevice> device, Gate& gate, std::shared_ptr<std::atomic<int>> jobs)
      : ForwardingDevice(std::move(device)), gate_(gate), jobs_(std::move(jobs)) {}
  bool EndJob() override {
    // The gate comes before the real end, so while a job is held the inner device has not yet been
    // told to end it.
    gate_.Pass((*jobs_)++);
    return Inner().EndJob();
  }

 private:
  Gate& gate_;
  std::shared_ptr<std::atomic<int>> jobs_;
};

}  // namespace

void Gate::Pass(int job) {
  if (job != At.load()) return;
  std::unique_lock lock(mutex_);
  held_ = true;
  // If the gate is already open, the condition holds at once and the job passes without waiting.
  opened_.wait(lock, [this] { return open_; });
  held_ = false;
}

bool Gate::WaitUntilHeld(std::chrono::milliseconds limit) {
  // Waits by processing events, so the window stays alive meanwhile. The job must be held on
  // another thread, since Pass blocks its caller.
  return QTest::qWaitFor(
      [this] {
        const std::lock_guard lock(mutex_);
        return held_;
      },
      static_cast<int>(limit.count()));
}

void Gate::Open() {
  const std::lock_guard lock(mutex_);
  open_ = true;
  opened_.notify_all();
}

std::unique_ptr<PrintDevice> ThroughGate(std::unique_ptr<PrintDevice> device, Gate& gate,
                                         std::shared_ptr<std::atomic<int>> jobs) {
  return std::make_unique<GatedDevice>(std::move(device), gate, std::move(jobs));
}

const GlyphStore& Glyphs() {
  static const GlyphStore store;
  return store;
}

std::unique_ptr<PrintDevice> FakeDevice::MakeRunDevice() { return std::make_unique<FakeRunDevice>(*this); }

TestWindow::TestWindow(Setup setup) {
  MainWindow::Services services;
  services.Random = std::make_unique<SeededRandom>(setup.Seed);
  auto dialogs = std::make_unique<FakeDialogs>();
  dialogs->RealPrinterSetup = setup.RealPrinterSetup;
  // The window takes ownership below; this plain pointer is good only while the window lives.
  Dialogs = dialogs.get();
  services.DialogBox = std::move(dialogs);
  // A device maker passed in wins over RealPrinter; the fake printer is used only when neither is
  // set.
  if (setup.MakeDevice) {
    services.MakeDevice = std::move(setup.MakeDevice);
  } else if (!setup.RealPrinter) {
    FakePrinter = std::make_unique<FakeDevice>();
    Device = FakePrinter.get();
    services.MakeDevice = [printer = Device](const PrintTarget&) { return printer->MakeRunDevice(); };
  } else {
    // The job counter is shared by the devices of all runs, so the gate's job number does not
    // restart with each run.
    services.MakeDevice = [this, jobs = std::make_shared<std::atomic<int>>(0),
                           limit = setup.ReplyLimit](const PrintTarget& target) -> std::unique_ptr<PrintDevice> {
      std::unique_ptr<PrintDevice> device = MakePrintDevice(target, limit);
      return device ? ThroughGate(std::move(device), RealGate, jobs) : nullptr;
    };
  }
  services.Draw = std::move(setup.Draw);
  services.ReplyLimit = setup.ReplyLimit;
  if (setup.ManualProgressDelay) {
    auto delay = std::make_unique<ManualDelay>();
    Delay = delay.get();
    services.ShowDelay = std::move(delay);
  }
  if (setup.ManualClock) {
    services.Clock = [this] { return Now; };
  } else {
    // Each reading is an hour after the last (1 h, 2 h, ...), so no two readings are ever close
    // together.
    services.Clock = [hours = 0]() mutable { return std::chrono::milliseconds(std::chrono::hours(++hours)); };
  }
  Window = std::make_unique<MainWindow>(Glyphs(), std::move(services));
}

namespace {

TestWindow::Setup MakeSetup(bool real_printer, SheetDrawer draw, std::uint32_t seed,
                            std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> make_device = {}) {
  TestWindow::Setup setup;
  setup.RealPrinter = real_printer;
  setup.Draw = std::move(draw);
  setup.Seed = seed;
  setup.MakeDevice = std::move(make_device);
  return setup;
}

}  // namespace

TestWindow::TestWindow(bool real_printer, SheetDrawer draw, std::uint32_t seed)
    : TestWindow(MakeSetup(real_printer, std::move(draw), seed)) {}

TestWindow::TestWindow(std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> make_device, SheetDrawer draw)
    : TestWindow(MakeSetup(false, std::move(draw), 1234, std::move(make_device))) {}

TestWindow::~TestWindow() {
  // Both gates open before the window goes, so that no thread is left waiting in Pass while it is
  // torn down.
  RealGate.Open();
  if (Device) Device->EndGate.Open();
  Window.reset();
}

bool TestWindow::ClickPrinterSetup(std::chrono::milliseconds limit) {
  // Counted before the click, so a setup that finishes during the click itself is still noticed.
  const int before = Dialogs->SetupsDone;
  QTest::mouseClick(Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  return QTest::qWaitFor([&] { return Dialogs->SetupsDone > before; }, static_cast<int>(limit.count()));
}

QProgressDialog* TestWindow::Progress() const {
  return Window->findChild<QProgressDialog*>(QStringLiteral("printProgress"));
}

QProgressDialog* TestWindow::WaitForProgress(std::chrono::milliseconds limit) const {
  QProgressDialog* shown = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        QProgressDialog* p = Progress();
        if (p && p->isVisible()) shown = p;
        return shown != nullptr;
      },
      static_cast<int>(limit.count()));
  return shown;
}

void TestWindow::ShowActive() {
  Window->show();
  QApplication::setActiveWindow(Window.get());
  (void)QTest::qWaitForWindowActive(Window.get());
}

void TestWindow::TypeInto(const char* name, const QString& text) {
  auto* field = Control<QWidget>(name);
  field->setFocus();
  // Ctrl+A selects the old text, so the typed keys replace it instead of adding to it.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void TestWindow::ClickGo() {
  // The spy must exist before the click, or a run that finishes within it would be missed.
  QSignalSpy finished(Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(Control<QPushButton>("goButton"), Qt::LeftButton);
  WaitForRuns(finished, 1);
}

bool TestWindow::WaitForRuns(QSignalSpy& spy, int runs, std::chrono::milliseconds limit) {
  // Runs already recorded by the spy count too. Each wait lasts at most about 50 ms, so the limit
  // is overshot only slightly.
  QDeadlineTimer deadline(limit);
  while (spy.count() < runs && !deadline.hasExpired()) spy.wait(50);
  return spy.count() >= runs;
}

}  // namespace numoria::test
