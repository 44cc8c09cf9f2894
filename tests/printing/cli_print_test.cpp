// The command line through a real print spooler: the program run as the
// user runs it prints the very jobs the window prints for the same set and
// settings, and says so; a named printer must exist; a refusing queue fails
// with the window's words.

#include <gtest/gtest.h>

#include <signal.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <ostream>

#include "cli/command_line.h"
#include "printing/printers/make_device.h"
#include "printing/run/print_run.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "support/app_fakes.h"
#include "support/program_run.h"
#include "through_spooler.h"
#include "types/generation.h"
#include "window/window_printer.h"

namespace numoria::test {
namespace {

// Runs the built program as a separate process against a spooler the test controls, then judges it
// by its exit status, its output and the files the spooler kept. RunProgram starts the program,
// and JobPart makes the kept files of different runs comparable by name. The tests share g_spooler
// and count jobs as a difference from completed_before_, so earlier jobs do not disturb them. A
// queue has to be added before the program starts, except where a test wants to see no printer at
// all.
constexpr std::int32_t kSet = 482913;

using Outcome = ProgramOutcome;

// The program, in English, against the test's spooler (CUPS_SERVER is this
// process's).
Outcome RunProgram(const QStringList& args) {
  // The environment is read anew at each call, so the child gets whatever this process has set by
  // then. English is forced because the tests compare the output word for word.
  return RunExecutable(QStringLiteral(NUMORIA_EXE), args,
                       SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), QStringLiteral("en")));
}

// "12-numoria_worksheet_1_of_3....pdf" -> "numoria_worksheet_1_of_3....pdf"
std::string JobPart(const std::string& file) {
  // The job number differs from run to run, so it is cut off before names are compared. Only the
  // first hyphen counts. Without one, find gives npos, npos + 1 wraps to 0 and the whole name
  // comes back.
  const std::string name = QFileInfo(QString::fromStdString(file)).fileName().toStdString();
  return name.substr(name.find('-') + 1);
}

TEST_F(ThroughSpooler, CommandLinePrintsTheJobsTheWindowPrintsForTheSameSet) {
  g_spooler->AddQueue();
  const Outcome o =
      RunProgram({QStringLiteral("--print"), QStringLiteral("--set"), QString::number(kSet), QStringLiteral("--sheets"),
                  QStringLiteral("3"), QStringLiteral("--sheet-numbers"), QStringLiteral("--print-answer-key")});
  ASSERT_EQ(o.Status, kExitOk) << o;
  EXPECT_EQ(o.Out, QStringLiteral("Set 482913: sheets 1-3 handed to the printer \"numoria-test\"\n"
                                  "Set 482913: the answer key of sheets 1-3 handed to the printer \"numoria-test\"\n"));
  EXPECT_EQ(o.Err, QString()) << o;
  // Three sheets and one answer key make four files. Waiting for them before the window's way
  // prints keeps the two groups apart in the later list of eight.
  const std::vector<std::string> from_command_line = WaitForKeptFiles(4);
  ASSERT_EQ(from_command_line.size(), 4u);

  // The window's way: the application's printer as it starts (the default
  // queue, its default paper), the device made for it, the same runs.
  WindowPrinter printer;
  ASSERT_TRUE(printer.WaitUntilReady(std::chrono::seconds(60)));
  const PrintTarget target = printer.Target();
  ASSERT_EQ(target.Destination, PrintTarget::Kind::Queue);
  // The program never hears of the seed 11, so the pictures can only match if the set number alone
  // decides the problems.
  SeededRandom random(11);
  ProblemStore store(random);
  DealSet(store, kSet);
  // These settings mirror the arguments above and must change with them: three sheets, the same
  // set, sheet numbers on.
  RunSettings settings;
  settings.Sheets = 3;
  settings.SetNumber = kSet;
  settings.SheetNumbers = true;
  {
    // Sheets and key each get a device of their own, which is gone at the end of its block.
    const auto device = MakePrintDevice(target, std::chrono::seconds(30));
    ASSERT_FALSE(PrintRun(*device, Glyphs(), store.Sheets(), settings).Problem);
  }
  {
    const auto device = MakePrintDevice(target, std::chrono::seconds(30));
    ASSERT_FALSE(PrintAnswerKey(*device, Glyphs(), store.Sheets(), settings).Problem);
  }
  // The count includes the command line's four files: 0 to 3 are its own, 4 to 7 the window's, so
  // file i is compared with file i + 4.
  const std::vector<std::string> all = WaitForKeptFiles(8);
  ASSERT_EQ(all.size(), 8u);

  QTemporaryDir scratch;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& mine = all[i];
    const std::string& window = all[i + 4];
    EXPECT_EQ(JobPart(mine), JobPart(window));
    EXPECT_EQ(Pages(mine), Pages(window)) << mine;
    EXPECT_EQ(PageSizePoints(mine), PageSizePoints(window)) << mine;
    const QImage a = Rendered(mine, scratch.path());
    const QImage b = Rendered(window, scratch.path());
    // Two null images compare equal, so without this check two failed renderings would pass as a
    // match.
    ASSERT_FALSE(a.isNull()) << mine;
    EXPECT_EQ(a, b) << mine << " is not what the window prints: " << window;
  }
  EXPECT_NE(JobPart(all[0]).find("numoria_worksheet_1_of_3"), std::string::npos) << all[0];
  EXPECT_NE(JobPart(all[3]).find("numoria_answer_key"), std::string::npos) << all[3];
  EXPECT_EQ(g_spooler->WaitForCompletedJobs(0, 0) - completed_before_, 8) << "jobs beyond the runs' own";
}

// One failing command line and what it must answer. Reject comes last with a default, so a row can
// leave it out.
struct SpoolerCase {
  const char* Name;
  QStringList Args;
  int Status;
  const char* ErrHas;  // a regular expression
  bool Reject = false;
};

// GoogleTest finds this by the argument's namespace and prints the row's name when a case fails,
// so it has to stay beside the type.
std::ostream& operator<<(std::ostream& os, const SpoolerCase& c) { return os << c.Name; }

class CommandLineThroughSpooler : public ThroughSpooler, public ::testing::WithParamInterface<SpoolerCase> {};

TEST_P(CommandLineThroughSpooler, FailsWithItsStatusAndWordsAndPrintsNothing) {
  const SpoolerCase& c = GetParam();
  g_spooler->AddQueue();
  if (c.Reject) g_spooler->Reject();
  const Outcome o = RunProgram(c.Args);
  EXPECT_EQ(o.Status, c.Status) << o;
  EXPECT_EQ(o.Out, QString()) << o;
  // The pattern is searched for anywhere in the text, so a row that wants the whole output must
  // anchor it with ^ and $.
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.ErrHas)).match(o.Err).hasMatch()) << o;
  // The checks above are EXPECTs, which carry on after a failure, so the queue is opened again
  // even when one of them fails.
  g_spooler->Accept();
  EXPECT_EQ(g_spooler->WaitForCompletedJobs(0, 0) - completed_before_, 0);
  EXPECT_TRUE(NewKeptFiles().empty());
}

// The refusing row names no set, so its pattern takes any six-digit number. With 0 of 3 sheets
// handed over, the suggested command covers sheets 1-3. Row names become part of the test names
// and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineThroughSpooler,
    ::testing::Values(
        SpoolerCase{"UnknownPrinter",
                    {"--print=nosuch", "--sheets", "2"},
                    kExitBadArguments,
                    "^--printer nosuch: there is no printer of that name\\. The printers: numoria-test\\.\n$"},
        SpoolerCase{"QueueRefusing",
                    {"--printer", "numoria-test", "--sheets", "3"},
                    kExitFailed,
                    "is not accepting print jobs at the moment\\.\nThe print service said: .*not accepting "
                    "jobs.*\nSheets handed to the print queue before this: 0 of 3\\.\nCheck that the printer is "
                    "switched on and ready, or name another printer with --printer\\.\nTo print what is left of the "
                    "same set:\n  numoria --print=numoria-test --set [1-9][0-9]{5} --sheets 1-3\n$",
                    true}),
    [](const ::testing::TestParamInfo<SpoolerCase>& info) { return std::string(info.param.Name); });

TEST_F(ThroughSpooler, CommandLineListsThePrintersOneNameALine) {
  const Outcome none = RunProgram({QStringLiteral("--list-printers")});
  EXPECT_EQ(none.Status, kExitOk) << none;
  EXPECT_EQ(none.Out, QString()) << none;
  // The notice goes to standard error and the status is still success, so a script reading
  // standard output gets an empty list.
  EXPECT_EQ(none.Err, QStringLiteral("There is no printer.\n")) << none;
  const Outcome no_default = RunProgram({QStringLiteral("--default-printer")});
  EXPECT_EQ(no_default.Status, kExitOk) << no_default;
  EXPECT_EQ(no_default.Out, QString()) << no_default;

  g_spooler->AddQueue();
  g_spooler->AddLetterQueue();
  const Outcome o = RunProgram({QStringLiteral("--list-printers")});
  EXPECT_EQ(o.Status, kExitOk) << o;
  // The letter queue is listed first although it was added second; the default below is still the
  // other one.
  EXPECT_EQ(o.Out, QStringLiteral("numoria-letter\nnumoria-test\n")) << o;
  EXPECT_EQ(o.Err, QString()) << o;
  const Outcome d = RunProgram({QStringLiteral("--default-printer")});
  EXPECT_EQ(d.Status, kExitOk) << d;
  EXPECT_EQ(d.Out, QStringLiteral("numoria-test\n")) << d;
  EXPECT_EQ(d.Err, QString()) << d;
}

// Stopped part-way, the command line says which command prints the rest of
// the same set; run as it says, the printer has every sheet of one set once.
TEST_F(ThroughSpooler, CommandLineRestOfAStoppedRunCompletesTheSameSet) {
  g_spooler->AddQueue();
  QProcess p;
  QByteArray err = StartHeld(
      p, QStringLiteral(NUMORIA_TEST_PROGRAM),
      {QStringLiteral("--print"), QStringLiteral("--sheets"), QStringLiteral("5"), QStringLiteral("--sheet-numbers")},
      SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), QStringLiteral("en")), 2);
  ASSERT_FALSE(err.isEmpty()) << "the program did not hold";
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(60000));
  // What StartHeld returned is only the beginning of the error output; the closing message is
  // complete once the remainder is appended after the exit.
  err += p.readAllStandardError();
  // 130 is 128 + 2, the usual status for a program ended by SIGINT, whose number is 2.
  EXPECT_EQ(p.exitCode(), 130);
  const QString message = QString::fromUtf8(err);
  EXPECT_TRUE(message.contains(QStringLiteral("Stopped. Sheets handed to the print queue: 2 of 5.")))
      << message.toStdString();
  // Group 1 is the whole argument list without the program's name, group 2 the set number inside
  // it. Two sheets of five are through, so the rest is 3-5.
  const QRegularExpressionMatch rest =
      QRegularExpression(QStringLiteral("\n  numoria (--print=numoria-test --set ([1-9][0-9]{5}) --sheets 3-5 "
                                        "--sheet-numbers)\n$"))
          .match(message);
  ASSERT_TRUE(rest.hasMatch()) << message.toStdString();

  // Splitting at spaces is enough because no argument in the matched command contains one.
  const Outcome o = RunProgram(rest.captured(1).split(u' '));
  ASSERT_EQ(o.Status, kExitOk) << o;
  // Two files from the stopped run and three from this one make five, expected in sheet order:
  // files[2], the first of the second run, must be named 3_of_5.
  const std::vector<std::string> files = WaitForKeptFiles(5);
  ASSERT_EQ(files.size(), 5u);
  const std::string set = rest.captured(2).toStdString();
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const std::string job = JobPart(files[static_cast<std::size_t>(sheet - 1)]);
    EXPECT_NE(job.find("numoria_worksheet_" + std::to_string(sheet) + "_of_5"), std::string::npos) << job;
    EXPECT_NE(job.find(set), std::string::npos) << job << " is not of set " << set;
  }
  EXPECT_EQ(g_spooler->WaitForCompletedJobs(0, 0) - completed_before_, 5) << "jobs beyond the two runs' own";
}

}  // namespace
}  // namespace numoria::test
