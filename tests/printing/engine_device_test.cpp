// The device that prints through Qt's print engine, over a stand-in engine:
// what its hand-over thread sends, and that no answer (or none in time) ever
// makes it send twice, claim more than it knows, or keep the run waiting.
// Needs neither a print service nor Windows.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "printing/engine/engine_queue_device.h"
#include "printing/engine/recorded_page.h"
#include "printing/run/job_names.h"
#include "printing/run/print_messages.h"
#include "printing/run/print_run.h"
#include "printing/walk_away/walk_away.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "render/painter_canvas.h"
#include "render/recording_canvas.h"
#include "render/sheet.h"
#include "support/languages.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;
using Kind = PrintProblem::Kind;

// What goes wrong, and at which job (0-based, counted by printers made).
enum class Fault {
  None,
  PrinterGone,     // no printer of that name when the job's printer is made
  BeginFails,      // the printer cannot be opened
  NewPageFails,    // a further page of the job cannot be had
  EndFails,        // ending the job fails
  StuckFinding,    // making the printer waits at the gate
  StuckBeginning,  // opening the job waits at the gate
  StuckEnding,     // ending the job waits at the gate
};

// The stand-in engine as the test sees it: every job begun, with the pages
// drawn on it, and a gate that a stuck step waits at until the test opens it.
struct FakeEngine {
  struct SeenJob {
    QString Name;
    std::vector<std::vector<CanvasOp>> Pages;
    bool Ended = false;    // EndJob returned true
    bool Aborted = false;  // thrown away
    std::thread::id Thread;
  };

  int FaultAt = -1;
  Fault What = Fault::None;

  std::mutex Mutex;
  std::condition_variable Changed;
  int Made = 0;  // printers made (one a job)
  std::vector<TargetByValue> Printers;
  std::vector<SeenJob> Jobs;
  bool AtGate = false;
  bool GateOpen = false;
  bool ThreadGone = false;  // every copy of the maker is gone: the hand-over thread has ended

  bool Faulty(int job, Fault fault) const { return job == FaultAt && What == fault; }
  // On the hand-over thread: waits until the test opens the gate.
  void Stop() {
    std::unique_lock lock(Mutex);
    AtGate = true;
    Changed.notify_all();
    Changed.wait(lock, [this] { return GateOpen; });
  }
  void OpenGate() {
    const std::lock_guard lock(Mutex);
    GateOpen = true;
    Changed.notify_all();
  }
  // Waits until `done` holds; false after a minute (a broken device, not a
  // slow machine).
  template <typename Done>
  bool WaitFor(Done done) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, 1min, done);
  }
};

class FakeSink final : public PageSink {
 public:
  FakeSink(std::shared_ptr<FakeEngine> engine, int job) : engine_(std::move(engine)), job_(job) {}

  Canvas* BeginJob(const QString& name) override {
    if (engine_->Faulty(job_, Fault::BeginFails)) {
      problem_ = {Kind::QueueNotAccepting, {}, QStringLiteral("printer paused by the test")};
      return nullptr;
    }
    if (engine_->Faulty(job_, Fault::StuckBeginning)) engine_->Stop();
    const std::lock_guard lock(engine_->Mutex);
    engine_->Jobs.push_back({name, {}, false, false, std::this_thread::get_id()});
    seen_ = engine_->Jobs.size() - 1;
    return &page_;
  }
  Canvas* NewPage() override {
    if (engine_->Faulty(job_, Fault::NewPageFails)) {
      problem_ = {Kind::JobRefused, {}, {}};
      return nullptr;
    }
    KeepPage();
    return &page_;
  }
  bool EndJob() override {
    KeepPage();
    if (engine_->Faulty(job_, Fault::StuckEnding)) engine_->Stop();
    if (engine_->Faulty(job_, Fault::EndFails)) {
      problem_ = {Kind::JobRefused, {}, {}};
      return false;
    }
    const std::lock_guard lock(engine_->Mutex);
    engine_->Jobs[seen_].Ended = true;
    return true;
  }
  void AbortJob() noexcept override {
    const std::lock_guard lock(engine_->Mutex);
    engine_->Jobs[seen_].Aborted = true;
  }
  PrintProblem Problem() const override { return problem_; }

 private:
  void KeepPage() {
    const std::lock_guard lock(engine_->Mutex);
    engine_->Jobs[seen_].Pages.push_back(page_.Ops());
    page_.Clear();
  }

  std::shared_ptr<FakeEngine> engine_;
  int job_;
  std::size_t seen_ = 0;
  RecordingCanvas page_;
  PrintProblem problem_;
};

// Tells the engine when the last copy of the maker goes: the hand-over
// thread holds one for as long as it lives.
struct ThreadWitness {
  explicit ThreadWitness(std::shared_ptr<FakeEngine> engine) : Engine(std::move(engine)) {}
  ThreadWitness(const ThreadWitness&) = delete;
  ThreadWitness& operator=(const ThreadWitness&) = delete;
  std::shared_ptr<FakeEngine> Engine;
  ~ThreadWitness() {
    const std::lock_guard lock(Engine->Mutex);
    Engine->ThreadGone = true;
    Engine->Changed.notify_all();
  }
};

PageSinkMaker FakeMaker(const std::shared_ptr<FakeEngine>& engine) {
  auto witness = std::make_shared<ThreadWitness>(engine);
  return [engine, witness](const TargetByValue& printer, PrintProblem& problem) -> std::unique_ptr<PageSink> {
    int job = 0;
    {
      const std::lock_guard lock(engine->Mutex);
      job = engine->Made++;
      engine->Printers.push_back(printer);
    }
    if (engine->Faulty(job, Fault::StuckFinding)) engine->Stop();
    if (engine->Faulty(job, Fault::PrinterGone)) {
      problem = {Kind::QueueGone, printer.Queue, {}};
      return nullptr;
    }
    return std::make_unique<FakeSink>(engine, job);
  };
}

class StopAfter final : public RunControl {
 public:
  explicit StopAfter(int sheets) : sheets_(sheets) {}
  bool CancelRequested() const override { return cancel_; }
  void SheetDone(int done, int) override { cancel_ = cancel_ || done >= sheets_; }

 private:
  int sheets_;
  bool cancel_ = false;
};

PrintTarget Target() {
  PrintTarget t;
  t.Destination = PrintTarget::Kind::Queue;
  t.Queue = QStringLiteral("classroom");
  t.Layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  t.Resolution = 150;
  return t;
}

constexpr std::int32_t kSet = 482913;

class EngineDevice : public ::testing::Test {
 protected:
  void SetUp() override { GenerateProblems(store_); }

  RunResult Run(PrintDevice& device, int sheets, RunControl* control = nullptr) {
    RunSettings settings;
    settings.Sheets = sheets;
    settings.SetNumber = kSet;
    return PrintRun(device, glyphs_.Store(), store_.Sheets(), settings, {}, control);
  }
  // What sheet `index` of the set looks like on the target's page, recorded
  // straight from the drawing.
  std::vector<CanvasOp> Drawn(int index) {
    const QSize page = Target().PrintableSize();
    RecordingCanvas canvas;
    DrawSheet(canvas, glyphs_.Tables(), ComputePageMetrics(page.width(), page.height(), 0, 0),
              store_.Sheets()[static_cast<std::size_t>(index)],
              SheetOptions{.AnswerStrip = true, .SetNumber = kSet, .SheetIndex = index + 1});
    return canvas.Ops();
  }
  // Ends the device, lets anything stuck go on, and waits for the hand-over
  // thread to end: from then on nothing more can be sent.
  static void Release(std::unique_ptr<EngineQueueDevice>& device, FakeEngine& engine) {
    device.reset();
    engine.OpenGate();
    ASSERT_TRUE(engine.WaitFor([&] { return engine.ThreadGone; })) << "the hand-over thread never ended";
    EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min)) << "a hand-over thread still counts";
  }

  FakeGlyphs glyphs_;
  SeededRandom random_{2024};
  ProblemStore store_{random_};
};

// Three sheets: each a job of one page on a thread other than the run's,
// named as on the CUPS path, drawn exactly as the sheet was drawn.
TEST_F(EngineDevice, EachSheetIsAJobOfOnePageDrawnAgainOnTheHandOverThread) {
  const ScopedLanguage english(English());
  auto engine = std::make_shared<FakeEngine>();
  auto device = std::make_unique<EngineQueueDevice>(Target(), 30s, nullptr, FakeMaker(engine));
  const RunResult result = Run(*device, 3);
  Release(device, *engine);
  EXPECT_FALSE(result.Problem) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 3);
  EXPECT_EQ(result.Unsure, 0);
  EXPECT_TRUE(result.ToDriver);
  ASSERT_EQ(engine->Jobs.size(), 3u);
  for (int s = 0; s < 3; ++s) {
    const FakeEngine::SeenJob& job = engine->Jobs[static_cast<std::size_t>(s)];
    EXPECT_EQ(job.Name, QStringLiteral("Numoria worksheet %1 of 3, set 482913").arg(s + 1));
    EXPECT_NE(job.Thread, std::this_thread::get_id());
    EXPECT_TRUE(job.Ended);
    ASSERT_EQ(job.Pages.size(), 1u);
    EXPECT_EQ(job.Pages[0], Drawn(s)) << "sheet " << s + 1 << " was not drawn again as drawn";
  }
}

// The thread gets the target's printer and paper, copied.
TEST_F(EngineDevice, TheHandOverThreadGetsThePrinterAndPaperOfTheTarget) {
  PrintTarget target = Target();
  target.Layout.setOrientation(QPageLayout::Landscape);
  target.Copies = 3;
  target.Collate = true;
  target.Duplex = QPrinter::DuplexShortSide;
  target.Options = QStringList{QStringLiteral("job-priority"), QStringLiteral("77")};
  auto engine = std::make_shared<FakeEngine>();
  auto device = std::make_unique<EngineQueueDevice>(target, 30s, nullptr, FakeMaker(engine));
  EXPECT_EQ(device->PageSize(), target.PrintableSize());
  EXPECT_FALSE(Run(*device, 1).Problem);
  Release(device, *engine);
  ASSERT_EQ(engine->Printers.size(), 1u);
  const TargetByValue& p = engine->Printers[0];
  EXPECT_EQ(p.Queue, target.Queue);
  EXPECT_TRUE(p.Layout.isEquivalentTo(target.Layout));
  EXPECT_EQ(p.Layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(p.Resolution, target.Resolution);
  EXPECT_EQ(p.Copies, 3);
  EXPECT_TRUE(p.Collate);
  EXPECT_EQ(p.Duplex, QPrinter::DuplexShortSide);
  EXPECT_EQ(p.Options, target.Options);
}

TEST_F(EngineDevice, TheAnswerKeyIsOneJobOfAsManyPagesAsItTakes) {
  auto engine = std::make_shared<FakeEngine>();
  auto device = std::make_unique<EngineQueueDevice>(Target(), 30s, nullptr, FakeMaker(engine));
  RunSettings settings;
  settings.Sheets = 36;
  settings.SetNumber = kSet;
  const RunResult result = PrintAnswerKey(*device, glyphs_.Store(), store_.Sheets(), settings);
  Release(device, *engine);
  EXPECT_FALSE(result.Problem) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 36);
  ASSERT_EQ(engine->Jobs.size(), 1u);
  const QSize page = Target().PrintableSize();
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), 0, 0);
  const int pages = AnswerKeyPages(metrics, 36);
  ASSERT_GT(pages, 1);
  EXPECT_EQ(engine->Jobs[0].Name, AnswerKeyJobName(kSet, 0, 35));
  ASSERT_EQ(engine->Jobs[0].Pages.size(), static_cast<std::size_t>(pages));
  for (int p = 0; p < pages; ++p) {
    RecordingCanvas drawn;
    DrawAnswerKeyPage(drawn, glyphs_.Tables(), metrics, store_.Sheets(), kSet, 0, 35, p);
    EXPECT_EQ(engine->Jobs[0].Pages[static_cast<std::size_t>(p)], drawn.Ops()) << "page " << p + 1;
  }
}

// The names a queue sees: each job by its sheet's place in the set, of the
// range's last sheet, and the key by the range, in the teacher's language.
// Through the device, as the CUPS path names its jobs too.
TEST_F(EngineDevice, JobsAreNamedForTheirSheetsOfTheSetInTheTeachersLanguage) {
  struct NameCase {
    const char* Name;
    QLocale Language;
    int First;
    int Sheets;
    std::int32_t Set;
    std::vector<const char*> Jobs;
    const char* Key;
  };
  // clang-format off
  const NameCase cases[] = {
      {"FirstSheetAlone", English(), 0, 1, kSet, {"Numoria worksheet 1 of 1, set 482913"},
       "Numoria answer key, set 482913, sheets 1-1"},
      {"ARest", English(), 4, 3, kSet,
       {"Numoria worksheet 5 of 7, set 482913", "Numoria worksheet 6 of 7, set 482913",
        "Numoria worksheet 7 of 7, set 482913"},
       "Numoria answer key, set 482913, sheets 5-7"},
      {"LastSheetOfTheSet", English(), 35, 1, kSet, {"Numoria worksheet 36 of 36, set 482913"},
       "Numoria answer key, set 482913, sheets 36-36"},
      {"WithoutASet", English(), 0, 2, 0, {"Numoria worksheet 1 of 2", "Numoria worksheet 2 of 2"},
       "Numoria answer key, sheets 1-2"},
      {"Japanese", Japanese(), 10, 2, kSet,
       {"Numoria 算数プリント 11/12 セット 482913", "Numoria 算数プリント 12/12 セット 482913"},
       "Numoria 解答 セット 482913 プリント 11〜12"},
  };
  // clang-format on
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const ScopedLanguage language(c.Language);
    RunSettings settings;
    settings.FirstSheet = c.First;
    settings.Sheets = c.Sheets;
    settings.SetNumber = c.Set;
    auto engine = std::make_shared<FakeEngine>();
    auto device = std::make_unique<EngineQueueDevice>(Target(), 30s, nullptr, FakeMaker(engine));
    ASSERT_FALSE(PrintRun(*device, glyphs_.Store(), store_.Sheets(), settings).Problem);
    ASSERT_FALSE(PrintAnswerKey(*device, glyphs_.Store(), store_.Sheets(), settings).Problem);
    Release(device, *engine);
    std::vector<QString> names;
    for (const FakeEngine::SeenJob& job : engine->Jobs) names.push_back(job.Name);
    std::vector<QString> expected;
    for (const char* name : c.Jobs) expected.push_back(QString::fromUtf8(name));
    expected.push_back(QString::fromUtf8(c.Key));
    EXPECT_EQ(names, expected);
  }
}

// What the engine can tell, and what becomes of the run: every row prints
// three sheets, with one fault at one job. Stuck rows have a short answer
// limit and a gate that opens only once the run is over and the device gone.
struct Outcome {
  const char* Name;
  Fault What;
  int At;                           // the job (0-based) the fault hits
  std::chrono::milliseconds Limit;  // the reply limit
  Kind Cause;
  int Through;
  int Unsure;
  std::size_t Begun;  // jobs begun on the engine, all told (after the gate opened)
  std::size_t Ended;  // of them, ended well
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.Name; }

class EngineOutcomes : public EngineDevice, public ::testing::WithParamInterface<Outcome> {};

TEST_P(EngineOutcomes, CountOnlyWhatTheEngineTookAndSendNothingAfterAFailure) {
  const Outcome& o = GetParam();
  auto engine = std::make_shared<FakeEngine>();
  engine->FaultAt = o.At;
  engine->What = o.What;
  auto device = std::make_unique<EngineQueueDevice>(Target(), o.Limit, nullptr, FakeMaker(engine));
  const RunResult result = Run(*device, 3);
  Release(device, *engine);
  EXPECT_EQ(result.Problem.Cause, o.Cause) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.Problem.Where, QStringLiteral("classroom"));
  EXPECT_EQ(result.HandedOver, o.Through);
  EXPECT_EQ(result.Unsure, o.Unsure);
  EXPECT_FALSE(result.Cancelled);
  EXPECT_EQ(engine->Jobs.size(), o.Begun);
  std::size_t ended = 0;
  for (const auto& job : engine->Jobs) ended += job.Ended ? 1 : 0;
  EXPECT_EQ(ended, o.Ended);
  // Never a job more than one past the fault: nothing after it was sent.
  EXPECT_LE(engine->Made, o.At + 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, EngineOutcomes,
    ::testing::Values(
        Outcome{"PrinterGoneAtTheSecondSheet",  Fault::PrinterGone,    1, 30s,    Kind::QueueGone,           1, 0, 1, 1},
        Outcome{"PrinterCannotBeOpenedAtFirst", Fault::BeginFails,     0, 30s,    Kind::QueueNotAccepting,   0, 0, 0, 0},
        Outcome{"RefusedAtTheSecondSheet",      Fault::EndFails,       1, 30s,    Kind::JobRefused,          1, 0, 2, 1},
        Outcome{"StuckFindingThePrinter",       Fault::StuckFinding,   0, 300ms,  Kind::ServiceNotReplying, 0, 1, 0, 0},
        Outcome{"StuckOpeningTheSecondSheet",   Fault::StuckBeginning, 1, 300ms,  Kind::ServiceNotReplying, 1, 1, 2, 2},
        Outcome{"StuckEndingTheSecondSheet",    Fault::StuckEnding,    1, 300ms,  Kind::ServiceNotReplying, 1, 1, 2, 2}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.Name); });
// clang-format on

// A further page of the answer key that cannot be had: the job is thrown
// away, and none of the key's sheets count.
TEST_F(EngineDevice, AKeyPageThatCannotBeHadThrowsTheKeyAway) {
  auto engine = std::make_shared<FakeEngine>();
  engine->FaultAt = 0;
  engine->What = Fault::NewPageFails;
  auto device = std::make_unique<EngineQueueDevice>(Target(), 30s, nullptr, FakeMaker(engine));
  RunSettings settings;
  settings.Sheets = 36;
  const RunResult result = PrintAnswerKey(*device, glyphs_.Store(), store_.Sheets(), settings);
  Release(device, *engine);
  EXPECT_EQ(result.Problem.Cause, Kind::JobRefused);
  EXPECT_EQ(result.HandedOver, 0);
  ASSERT_EQ(engine->Jobs.size(), 1u);
  EXPECT_TRUE(engine->Jobs[0].Aborted);
  EXPECT_FALSE(engine->Jobs[0].Ended);
}

// Cancel after the second sheet, while it is still on its way: the run waits
// for its answer (it counts), and the third is never drawn or sent.
TEST_F(EngineDevice, CancelStopsAfterTheSheetOnItsWayAndCountsIt) {
  auto engine = std::make_shared<FakeEngine>();
  engine->FaultAt = 1;
  engine->What = Fault::StuckEnding;
  auto device = std::make_unique<EngineQueueDevice>(Target(), 5min, nullptr, FakeMaker(engine));
  StopAfter control(2);
  std::future<RunResult> run = std::async(std::launch::async, [&] { return Run(*device, 3, &control); });
  ASSERT_TRUE(engine->WaitFor([&] { return engine->AtGate; }));
  engine->OpenGate();
  const RunResult result = run.get();
  Release(device, *engine);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_FALSE(result.Problem) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 2);
  EXPECT_EQ(result.Unsure, 0);
  EXPECT_EQ(engine->Jobs.size(), 2u);
  EXPECT_EQ(engine->Made, 2);
}

// An interrupt (a stop signal) ends the wait for a sheet that is stuck long
// before the reply limit; its outcome is unknown and nothing more is sent.
TEST_F(EngineDevice, AnInterruptWalksAwayFromAStuckSheet) {
  auto engine = std::make_shared<FakeEngine>();
  engine->FaultAt = 0;
  engine->What = Fault::StuckBeginning;
  std::atomic<int> interrupt{2};
  auto device = std::make_unique<EngineQueueDevice>(Target(), 30min, &interrupt, FakeMaker(engine));
  const auto start = std::chrono::steady_clock::now();
  const RunResult result = Run(*device, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10min) << "the wait was not cut short";
  // The thread still inside the engine is a walk-away thread until it ends.
  EXPECT_EQ(WalkAwayThreads::Running(), 1);
  Release(device, *engine);
  EXPECT_EQ(WalkAwayThreads::Running(), 0);
  EXPECT_EQ(result.Problem.Cause, Kind::ServiceNotReplying);
  EXPECT_EQ(result.HandedOver, 0);
  EXPECT_EQ(result.Unsure, 1);
  EXPECT_EQ(engine->Made, 1);
  // The stuck job was already opening when the run walked away: it ends, alone.
  EXPECT_EQ(engine->Jobs.size(), 1u);
}

// The messages say where the count stops: at the printer's driver, not at
// the print queue, for a device that cannot hear from the queue.
TEST(EngineMessages, SayTheSheetsWentToThePrintersDriver) {
  // In English, whatever language the suite's earlier tests left in force.
  const ScopedLanguage english(English());
  RunResult result;
  result.Requested = 3;
  result.HandedOver = 2;
  result.Problem = {Kind::JobRefused, QStringLiteral("classroom"), {}};
  result.ToDriver = true;
  const QString facts = PrintMessages::FailureFacts(result).join(u'\n');
  EXPECT_TRUE(facts.contains(QStringLiteral("handed to the printer's driver before this: 2 of 3")))
      << facts.toStdString();
  EXPECT_FALSE(facts.contains(QStringLiteral("print queue"))) << facts.toStdString();
  result.Problem = {};
  result.Cancelled = true;
  EXPECT_EQ(PrintMessages::SheetsHanded(result), QStringLiteral("Sheets handed to the printer's driver: 2 of 3."));
  result.ToDriver = false;
  EXPECT_EQ(PrintMessages::SheetsHanded(result), QStringLiteral("Sheets handed to the print queue: 2 of 3."));
}

// The recording of a page is everything the page drew: drawn again, it
// draws the same operations and the same pixels, also once the glyph store
// it was drawn from is gone.
class RecordedPages : public EngineDevice {};

TEST_F(RecordedPages, DrawASheetAgainOperationForOperation) {
  const QSize page(1400, 2000);
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), 0, 0);
  const SheetOptions options{
      .AnswerStrip = true, .AnswerBoxes = true, .SheetNumber = true, .SetNumber = kSet, .SheetIndex = 5};
  RecordedPage recorded;
  PageRecorder recorder(recorded);
  DrawSheet(recorder, glyphs_.Tables(), metrics, store_.Sheets()[4], options);
  RecordingCanvas direct;
  DrawSheet(direct, glyphs_.Tables(), metrics, store_.Sheets()[4], options);
  RecordingCanvas again;
  recorded.DrawOn(again);
  EXPECT_EQ(again.Ops(), direct.Ops());
  // Every kind of operation took part.
  for (CanvasOp::Kind kind :
       {CanvasOp::Kind::Stretch, CanvasOp::Kind::PenWidth, CanvasOp::Kind::MoveTo, CanvasOp::Kind::LineTo}) {
    EXPECT_TRUE(
        std::any_of(direct.Ops().begin(), direct.Ops().end(), [&](const CanvasOp& op) { return op.Op == kind; }))
        << "no operation of kind " << static_cast<int>(kind);
  }
}

TEST_F(RecordedPages, DrawTheSamePixelsOnceTheStoreIsGone) {
  const QSize page(700, 1000);
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), 0, 0);
  const SheetOptions options{.AnswerStrip = true, .AnswerBoxes = true};
  auto picture = [](GlyphId id) {
    QImage image(40, 60, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(2 + static_cast<int>(id) % 10, 3, 20, 30 + static_cast<int>(id), Qt::black);
    return image;
  };
  auto paint = [&](const std::function<void(Canvas&)>& draw) {
    QImage image(page, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    draw(canvas);
    painter.end();
    return image;
  };
  RecordedPage recorded;
  QImage direct;
  {
    const GlyphStore store(picture);
    const GlyphTables tables = LoadGlyphTables(store);
    PageRecorder recorder(recorded);
    DrawSheet(recorder, tables, metrics, store_.Sheets()[0], options);
    direct = paint([&](Canvas& c) { DrawSheet(c, tables, metrics, store_.Sheets()[0], options); });
    // The page shares the store's pictures rather than copying their pixels.
    const GlyphPicture& digit = recorded.Pictures[static_cast<std::size_t>(GlyphId::Digit1)];
    EXPECT_EQ(digit.Image.cacheKey(), store.Picture(GlyphId::Digit1).Image.cacheKey());
  }
  const QImage again = paint([&](Canvas& c) { recorded.DrawOn(c); });
  EXPECT_TRUE(again == direct) << "the page drawn again differs from the page";
}

}  // namespace
}  // namespace numoria::test
