// The device that prints through Qt's print engine, on Linux Qt's CUPS
// engine, against the private scheduler: one job a sheet on the right paper,
// named as on the CUPS path, each its own sheet where the run laid it out;
// and what the engine can and cannot tell when the queue turns jobs away.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/command_line.h"
#include "printing/engine/engine_queue_device.h"
#include "printing/printers/make_device.h"
#include "printing/printers/paper_in_force.h"
#include "printing/printers/printer_directory.h"
#include "printing/run/forwarding_device.h"
#include "printing/run/job_names.h"
#include "printing/run/print_messages.h"
#include "printing/walk_away/walk_away.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/spooler.h"
#include "through_spooler.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;
using Kind = PrintProblem::Kind;

constexpr std::int32_t kSet = 482913;

// A device with something done once its first sheet is through.
class ForwardingAfterFirstSheet final : public ForwardingDevice {
 public:
  ForwardingAfterFirstSheet(std::unique_ptr<PrintDevice> inner, std::function<void()> then)
      : ForwardingDevice(std::move(inner)), then_(std::move(then)) {}
  bool EndJob() override {
    const bool ok = Inner().EndJob();
    if (ok && ++ended_ == 1 && Inner().Settle()) then_();
    return ok;
  }

 private:
  std::function<void()> then_;
  int ended_ = 0;
};

class EngineThroughSpooler : public ThroughSpooler {
 protected:
  void SetUp() override {
    ThroughSpooler::SetUp();
    g_spooler->AddQueue();
    GenerateProblems(store_);
  }
  // The queue's printer as the window makes it, on A4 with the printer's
  // margins, at a resolution that keeps the tests quick. (A4 is named: right
  // after the queue is made, Qt now and then still reads the printer's own
  // default, Letter, as the queue's.)
  static PrintTarget Target() {
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLatin1(PrivateSpooler::kQueue)), QPrinter::HighResolution);
    UseDefaultPaper(printer, QPageSize(QPageSize::A4));
    PrintTarget t = TargetOf(printer, nullptr);
    t.Resolution = 300;
    return t;
  }
  RunResult Run(PrintDevice& device, int sheets) {
    RunSettings settings;
    settings.Sheets = sheets;
    settings.SetNumber = kSet;
    return PrintRun(device, Glyphs(), store_.Sheets(), settings);
  }

  SeededRandom random_{99};
  ProblemStore store_{random_};
};

TEST_F(EngineThroughSpooler, EachSheetIsAJobOfOnePageNamedAsOnTheCupsPathAndLaidOutAsTheRunSaid) {
  const ScopedLanguage english(English());  // job names read in English
  const PrintTarget target = Target();
  ASSERT_EQ(target.Destination, PrintTarget::Kind::Queue);
  ASSERT_EQ(target.Layout.pageSize().id(), QPageSize::A4);
  const auto device = MakePrintDevice(target, 30s, nullptr, PrintPath::Engine);
  ASSERT_NE(dynamic_cast<EngineQueueDevice*>(device.get()), nullptr);
  const RunResult result = Run(*device, 3);
  ASSERT_FALSE(result.Problem) << PrintMessages::FailureFacts(result).join(u'\n').toStdString();
  EXPECT_EQ(result.HandedOver, 3);
  EXPECT_TRUE(result.ToDriver);

  EXPECT_EQ(NewCompletedJobs(3), 3);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 3u);
  for (int s = 0; s < 3; ++s) {
    const PrivateSpooler::Job& job = jobs[static_cast<std::size_t>(s)];
    EXPECT_EQ(job.Name, SheetJobName(s, 3, kSet).toStdString());
    EXPECT_EQ(job.Media, "A4") << job.Name;
  }
  const std::vector<std::string> files = WaitForKeptFiles(3);
  ASSERT_EQ(files.size(), 3u);
  QTemporaryDir scratch;
  auto mismatch = [&](const QImage& page, int sheet) {
    return Mismatch(page, Expected(target.Layout, target.Resolution, store_.Sheets()[static_cast<std::size_t>(sheet)],
                                   RunSettings{}, page.size()));
  };
  for (int s = 0; s < 3; ++s) {
    const std::string& file = files[static_cast<std::size_t>(s)];
    EXPECT_EQ(Pages(file), 1) << file;
    const QSizeF paper = PageSizePoints(file);
    EXPECT_NEAR(paper.width(), 595.3, 1.0) << file;
    EXPECT_NEAR(paper.height(), 841.9, 1.0) << file;
    const QImage page = Rendered(file, scratch.path());
    ASSERT_FALSE(page.isNull()) << file;
    // The sheet, in the printable area of the run's paper, and not another.
    EXPECT_LT(mismatch(page, s), 0.02) << "job " << s + 1 << " is not its sheet where the run laid it out";
    EXPECT_GT(mismatch(page, (s + 1) % 3), 0.05) << "job " << s + 1 << " looks like the next sheet too";
  }
}

// The jobs of a focus set, sheets and key, name its unit after the set on
// either path; the fourteen-type set's are named as they always were.
TEST_F(EngineThroughSpooler, AFocusSetsJobsNameItsUnitOnEitherPath) {
  const ScopedLanguage english(English());
  // The libcups path draws its jobs as PDF documents.
  QPrinter pdf_engine(QPrinter::HighResolution);
  pdf_engine.setOutputFormat(QPrinter::PdfFormat);
  PrintTarget target = Target();
  target.PdfEngine = &pdf_engine;
  std::vector<std::string> expected;
  for (const PrintPath path : {PrintPath::Cups, PrintPath::Engine}) {
    for (const Focus focus : {Focus::FractionQuotients, Focus::All}) {
      SCOPED_TRACE(std::string(path == PrintPath::Cups ? "libcups " : "engine ") + std::string(FocusName(focus)));
      DealSet(store_, kSet, focus);
      RunSettings settings;
      settings.Sheets = 2;
      settings.FirstSheet = 10;
      settings.SetNumber = kSet;
      settings.Focus = focus;
      const auto device = MakePrintDevice(target, 30s, nullptr, AvailablePrintPath(path));
      ASSERT_NE(device, nullptr);
      RunResult result = PrintRun(*device, Glyphs(), store_.Sheets(), settings);
      ASSERT_FALSE(result.Problem) << PrintMessages::FailureFacts(result).join(u'\n').toStdString();
      const auto key_device = MakePrintDevice(target, 30s, nullptr, AvailablePrintPath(path));
      result = PrintAnswerKey(*key_device, Glyphs(), store_.Sheets(), settings);
      ASSERT_FALSE(result.Problem) << PrintMessages::FailureFacts(result).join(u'\n').toStdString();
      const std::string unit = focus == Focus::All ? "" : ", fractions \u00f7";
      expected.push_back("Numoria worksheet 11 of 12, set 482913" + unit);
      expected.push_back("Numoria worksheet 12 of 12, set 482913" + unit);
      expected.push_back("Numoria answer key, set 482913, sheets 11-12" + unit);
    }
  }
  const int sent = static_cast<int>(expected.size());
  EXPECT_EQ(NewCompletedJobs(sent), sent);
  std::vector<std::string> names;
  for (const PrivateSpooler::Job& job : NewJobs()) names.push_back(job.Name);
  EXPECT_EQ(names, expected);
}

TEST_F(EngineThroughSpooler, TheAnswerKeyIsOneJobOfSeveralPages) {
  const ScopedLanguage english(English());
  const PrintTarget target = Target();
  EngineQueueDevice device(target, 30s);
  RunSettings settings;
  settings.Sheets = 36;
  settings.SetNumber = kSet;
  const RunResult result = PrintAnswerKey(device, Glyphs(), store_.Sheets(), settings);
  ASSERT_FALSE(result.Problem) << PrintMessages::FailureFacts(result).join(u'\n').toStdString();
  EXPECT_EQ(result.HandedOver, 36);
  EXPECT_EQ(NewCompletedJobs(1), 1);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Name, AnswerKeyJobName(kSet, 0, 35).toStdString());
  const std::vector<std::string> files = WaitForKeptFiles(1);
  ASSERT_EQ(files.size(), 1u);
  const QSize page = target.PrintableSize();
  const int pages = AnswerKeyPages(ComputePageMetrics(page.width(), page.height(), 0, 0), 36);
  EXPECT_GT(pages, 1);
  EXPECT_EQ(Pages(files[0]), pages);
}

// Qt's CUPS engine ends a job well when the queue turned it away: the
// engine cannot tell, so the sheets count as handed to the printer's driver
// and the run says no more than that. Nothing reached the scheduler.
TEST_F(EngineThroughSpooler, ARefusingQueueIsAsMuchAsTheEngineCanTell) {
  const ScopedLanguage english(English());
  g_spooler->Reject();
  EngineQueueDevice device(Target(), 30s);
  RunResult result = Run(device, 2);
  EXPECT_FALSE(result.Problem) << "the engine learnt of the refusal after all: "
                               << PrintMessages::FailureFacts(result).join(u'\n').toStdString();
  EXPECT_EQ(result.HandedOver, 2);
  EXPECT_TRUE(result.ToDriver);
  EXPECT_TRUE(NewJobs().empty());
  // What a report of the run says about those sheets.
  result.Cancelled = true;
  EXPECT_TRUE(PrintMessages::SheetsHanded(result).contains(QStringLiteral("handed to the printer's driver: 2 of 2")));
}

// The printer is deleted once the first sheet is through: the next job's
// printer is looked up afresh and found gone, so nothing more is sent, and
// nothing goes to another printer instead.
TEST_F(EngineThroughSpooler, APrinterGoneMidRunGetsNothingMoreAndNoOtherPrinterDoes) {
  const ScopedLanguage english(English());
  g_spooler->AddLetterQueue();
  ForwardingAfterFirstSheet device(std::make_unique<EngineQueueDevice>(Target(), 30s),
                                   [] { g_spooler->RemoveQueue(); });
  const RunResult result = Run(device, 3);
  EXPECT_EQ(result.Problem.Cause, Kind::QueueGone) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.Problem.Where, QString::fromLatin1(PrivateSpooler::kQueue));
  EXPECT_EQ(result.HandedOver, 1);
  EXPECT_EQ(result.Unsure, 0);
  for (const PrivateSpooler::Job& job : NewJobs()) {
    EXPECT_NE(job.Queue, PrivateSpooler::kLetterQueue) << job.Name;
    EXPECT_EQ(job.Name, SheetJobName(0, 3, kSet).toStdString());
  }
  g_spooler->AddQueue();  // as every test leaves it
}

// The scheduler stops answering once the first sheet is through. Qt's
// engine then waits on it without limit (finding the printer, or ending the
// job); the run does not: it ends at the sheet's deadline while the
// scheduler is still stopped, the sheet on its way unsure and the third
// never begun.
TEST_F(EngineThroughSpooler, AStoppedSchedulerEndsTheRunAtTheSheetsDeadline) {
  const ScopedLanguage english(English());
  ForwardingAfterFirstSheet device(std::make_unique<EngineQueueDevice>(Target(), 1500ms),
                                   [] { g_spooler->StopScheduler(); });
  const RunResult result = Run(device, 3);
  // Returned before the scheduler goes on: it did not wait for it.
  g_spooler->ContinueScheduler();
  EXPECT_EQ(result.Problem.Cause, Kind::ServiceNotReplying);
  EXPECT_EQ(result.Problem.Where, QString::fromLatin1(PrivateSpooler::kQueue));
  EXPECT_EQ(result.HandedOver, 1);
  EXPECT_EQ(result.Unsure, 1);
  EXPECT_TRUE(PrintMessages::FailureFacts(result).join(u'\n').contains(QStringLiteral("may still come out later")));
  // The thread left inside Qt's engine ends once the scheduler goes on
  // (it must, before this program may tear Qt down).
  EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min)) << "the hand-over thread never ended";
  for (const PrivateSpooler::Job& job : NewJobs()) {
    EXPECT_NE(job.Name, SheetJobName(2, 3, kSet).toStdString()) << "the third sheet was sent";
  }
}

// The printers as the engine lists them: the scheduler's queue, and its
// default, as libcups lists them.
TEST_F(EngineThroughSpooler, ThePrinterListsOfBothPathsAgree) {
  g_spooler->AddLetterQueue();
  const PrinterList engine = ListPrinters(PrintPath::Engine);
  const PrinterList cups = ListPrinters(PrintPath::Cups);
  EXPECT_FALSE(cups.Problem);
  QStringList engine_names = engine.Names, cups_names = cups.Names;
  engine_names.sort();
  cups_names.sort();
  EXPECT_EQ(engine_names, cups_names);
  EXPECT_TRUE(engine_names.contains(QString::fromLatin1(PrivateSpooler::kLetterQueue)));
  EXPECT_EQ(engine.Default, QString::fromLatin1(PrivateSpooler::kQueue));
  PrintProblem problem;
  EXPECT_EQ(DefaultPrinter(problem, PrintPath::Engine), QString::fromLatin1(PrivateSpooler::kQueue));
  EXPECT_FALSE(problem);
}

// Where libcups, and Qt's CUPS plugin over it, look for the print service
// for a while: each question runs on a new thread, which reads CUPS_SERVER
// afresh.
class ServiceAt {
 public:
  explicit ServiceAt(const std::string& server) : before_(qgetenv("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", QByteArray::fromStdString(server));
  }
  ~ServiceAt() { qputenv("CUPS_SERVER", before_); }
  ServiceAt(const ServiceAt&) = delete;
  ServiceAt& operator=(const ServiceAt&) = delete;

 private:
  QByteArray before_;
};

struct AskCase {
  const char* Name;
  PrintPath Path;
  bool DefaultOnly;  // AskDefaultPrinter, else AskPrinters
  enum class Service { Private, None, Silent, SilentAndStopped } Where;
};

std::ostream& operator<<(std::ostream& os, const AskCase& c) { return os << c.Name; }

class AskingForPrinters : public ThroughSpooler, public ::testing::WithParamInterface<AskCase> {
 protected:
  void SetUp() override {
    ThroughSpooler::SetUp();
    g_spooler->AddQueue();
  }
};

// Both paths' questions about printers: the private spooler's queue and
// default; "not running" without a service (never "no printer"); "does not
// answer" at the reply limit from one that never answers; a stop signal
// ends the wait soon.
TEST_P(AskingForPrinters, TellTheServicesStateWithinTheLimit) {
  const AskCase& c = GetParam();
  using Service = AskCase::Service;
  const SilentService silent;
  std::optional<ServiceAt> at;
  if (c.Where == Service::None) at.emplace("/nonexistent/cups.sock");
  if (c.Where == Service::Silent || c.Where == Service::SilentAndStopped) at.emplace(silent.Address());
  std::atomic<int> stop{c.Where == Service::SilentAndStopped ? SIGINT : 0};
  constexpr auto kLimit = 1500ms;
  const auto start = std::chrono::steady_clock::now();
  const PrinterList list =
      c.DefaultOnly ? AskDefaultPrinter(kLimit, &stop, c.Path) : AskPrinters(kLimit, &stop, c.Path);
  const auto took = std::chrono::steady_clock::now() - start;
  const QString queue = QString::fromLatin1(PrivateSpooler::kQueue);
  switch (c.Where) {
    case Service::Private:
      EXPECT_FALSE(list.Problem) << list.Problem.Detail.toStdString();
      EXPECT_EQ(list.Default, queue);
      if (!c.DefaultOnly) {
        EXPECT_TRUE(list.Names.contains(queue));
      }
      break;
    case Service::None:
      EXPECT_EQ(list.Problem.Cause, Kind::ServiceNotRunning);
      EXPECT_LT(took, kLimit);
      break;
    case Service::Silent:
      EXPECT_EQ(list.Problem.Cause, Kind::ServiceNotReplying);
      EXPECT_FALSE(list.Stopped);
      EXPECT_GE(took, kLimit);
      EXPECT_LT(took, kLimit + 5s);
      EXPECT_GT(silent.Connections(), 0) << "the service was never asked";
      break;
    case Service::SilentAndStopped:
      EXPECT_EQ(list.Problem.Cause, Kind::ServiceNotReplying);
      EXPECT_TRUE(list.Stopped);
      EXPECT_LT(took, kLimit);
      break;
  }
  EXPECT_TRUE(list.Names.isEmpty() || c.Where == Service::Private);
}

using S = AskCase::Service;
INSTANTIATE_TEST_SUITE_P(Printing, AskingForPrinters,
                         ::testing::Values(AskCase{"EngineList", PrintPath::Engine, false, S::Private},
                                           AskCase{"EngineDefault", PrintPath::Engine, true, S::Private},
                                           AskCase{"CupsList", PrintPath::Cups, false, S::Private},
                                           AskCase{"CupsDefault", PrintPath::Cups, true, S::Private},
                                           AskCase{"EngineListNoService", PrintPath::Engine, false, S::None},
                                           AskCase{"EngineDefaultNoService", PrintPath::Engine, true, S::None},
                                           AskCase{"CupsListNoService", PrintPath::Cups, false, S::None},
                                           AskCase{"CupsDefaultNoService", PrintPath::Cups, true, S::None},
                                           AskCase{"EngineListSilent", PrintPath::Engine, false, S::Silent},
                                           AskCase{"EngineDefaultSilent", PrintPath::Engine, true, S::Silent},
                                           AskCase{"CupsListSilent", PrintPath::Cups, false, S::Silent},
                                           AskCase{"CupsDefaultSilent", PrintPath::Cups, true, S::Silent},
                                           AskCase{"EngineListStopped", PrintPath::Engine, false, S::SilentAndStopped},
                                           AskCase{"CupsDefaultStopped", PrintPath::Cups, true, S::SilentAndStopped}),
                         [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.Name); });

// The program picks Qt's engine when NUMORIA_PRINT_ENGINE says "qt", and
// libcups otherwise. Told apart at the scheduler: the libcups path asks for
// an orientation, Qt's engine asks for none on upright paper.
TEST_F(EngineThroughSpooler, TheProgramPrintsThroughQtsEngineWhenTheEnvironmentSaysSo) {
  const ScopedLanguage english(English());
  auto print_two = [](bool engine) {
    QProcessEnvironment env = SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), QStringLiteral("en"));
    env.remove(QStringLiteral("NUMORIA_PRINT_ENGINE"));
    if (engine) env.insert(QStringLiteral("NUMORIA_PRINT_ENGINE"), QStringLiteral("qt"));
    return RunExecutable(QStringLiteral(NUMORIA_EXE),
                         {QStringLiteral("--print"), QStringLiteral("--set"), QString::number(kSet),
                          QStringLiteral("--sheets"), QStringLiteral("2")},
                         env);
  };
  const ProgramOutcome through_engine = print_two(true);
  ASSERT_EQ(through_engine.Status, kExitOk) << through_engine;
  const ProgramOutcome through_cups = print_two(false);
  ASSERT_EQ(through_cups.Status, kExitOk) << through_cups;
  EXPECT_EQ(through_engine.Out, through_cups.Out);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 4u);
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(jobs[j].Name, SheetJobName(static_cast<int>(j % 2), 2, kSet).toStdString());
    EXPECT_EQ(jobs[j].Orientation, j < 2 ? 0 : 3) << jobs[j].Name << (j < 2 ? " (engine)" : " (libcups)");
  }
}

// The command line runs under a QGuiApplication, without widgets: Qt's
// CUPS engine prints under it as under the window's QApplication, the
// answer key's pages as one job after the sheets, and QPrinterInfo lists
// the printers and names the default one as libcups does.
TEST_F(EngineThroughSpooler, TheCommandLinePrintsAndListsThroughQtsEngineWithoutWidgets) {
  const ScopedLanguage english(English());
  g_spooler->MakeDefault(PrivateSpooler::kQueue);
  auto run = [](bool engine, const QStringList& args) {
    QProcessEnvironment env = SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), QStringLiteral("en"));
    env.remove(QStringLiteral("NUMORIA_PRINT_ENGINE"));
    if (engine) env.insert(QStringLiteral("NUMORIA_PRINT_ENGINE"), QStringLiteral("qt"));
    return RunExecutable(QStringLiteral(NUMORIA_EXE), args, env);
  };
  // The same command on either path, Qt's engine first: three jobs each,
  // named alike, the key last.
  const QStringList print{QStringLiteral("--print"),  QStringLiteral("--set"), QString::number(kSet),
                          QStringLiteral("--sheets"), QStringLiteral("4-5"),   QStringLiteral("--print-answer-key")};
  for (const bool engine : {true, false}) {
    const ProgramOutcome printed = run(engine, print);
    ASSERT_EQ(printed.Status, kExitOk) << (engine ? "engine " : "libcups ") << printed;
    EXPECT_EQ(printed.Err, QString()) << printed;
  }
  EXPECT_EQ(NewCompletedJobs(6), 6);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 6u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(jobs[j].Name, jobs[j + 3].Name);
  EXPECT_EQ(jobs[2].Name, AnswerKeyJobName(kSet, 3, 4).toStdString());

  for (const QString& option : {QStringLiteral("--list-printers"), QStringLiteral("--default-printer")}) {
    const ProgramOutcome through_engine = run(true, {option});
    const ProgramOutcome through_cups = run(false, {option});
    ASSERT_EQ(through_engine.Status, kExitOk) << option.toStdString() << through_engine;
    ASSERT_EQ(through_cups.Status, kExitOk) << option.toStdString() << through_cups;
    EXPECT_TRUE(through_engine.Out.split(u'\n').contains(QString::fromLatin1(PrivateSpooler::kQueue)))
        << option.toStdString() << through_engine;
    EXPECT_EQ(through_engine.Out, through_cups.Out) << option.toStdString();
  }
}

}  // namespace
}  // namespace numoria::test
