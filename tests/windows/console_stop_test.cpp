// The console's Ctrl+C during a wait of the command line, for real: the
// console raises the event in this process (GenerateConsoleCtrlEvent), its
// handler (Terminal::InstallStopHandlers) tells the command line, which stops
// the run. Ctrl+C typed into Wine's console does not reliably reach a
// program; the event raised here does. tools/windows/test runs it under Wine.
//
// The wait is the command line's own (the tests' hold after a sheet). Under
// Wine a wait for a print service that never answers is Wine's loading of
// winspool.drv (it asks CUPS for the printers), which holds the loader's
// lock; the console's handler runs on a new thread, which waits for that
// lock, so Ctrl+C is heard there only once the loading ends.
//
// The first Ctrl+C is the program's to handle and the second ends it at
// once: one event, one test, in this process.

#include <windows.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

#include "cli/command_line.h"
#include "cli/terminal.h"
#include "printing/walk_away.h"
#include "support/app_fakes.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;

// The command's status and standard output, shared with its thread, which
// the test does not join (a run that did not stop goes on holding).
struct Command {
  QString Out;
  std::promise<int> Status;
};

TEST(Console, CtrlCDuringAWaitEndsTheCommandWithStatus130WithinASecond) {
  static std::atomic<int> stop{0};
  Terminal::InstallStopHandlers(stop);
  QTemporaryDir dir;
  // Standard error goes to a file, read from here while the command runs.
  const QString err_file = dir.filePath(QStringLiteral("err.txt"));
  const auto said = [&err_file] {
    QFile f(err_file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  qputenv(kHoldAfterSheetVariable, "1");
  auto command = std::make_shared<Command>();
  std::future<int> answered = command->Status.get_future();
  const QStringList args{QStringLiteral("numoria"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")),
                         QStringLiteral("--sheets"), QStringLiteral("3")};
  std::thread([command, args, err_file] {
    QFile err_out(err_file);
    err_out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&command->Out);
    QTextStream err(&err_out);
    CommandLineServices services;
    services.StopSignal = &stop;
    bool end_at_once = false;
    const int status = RunCommandLine(args, Glyphs(), out, err, services, &end_at_once);
    out.flush();
    err.flush();
    command->Status.set_value(status);
  }).detach();
  // The command holds after its first sheet.
  while (!said().contains(QStringLiteral("held")) && answered.wait_for(10ms) == std::future_status::timeout) {}
  qunsetenv(kHoldAfterSheetVariable);
  ASSERT_EQ(answered.wait_for(0s), std::future_status::timeout) << "the command did not wait: " << said().toStdString();
  const auto raised = std::chrono::steady_clock::now();
  ASSERT_NE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0), 0) << "no console to raise Ctrl+C in: error " << GetLastError();
  const bool ended = answered.wait_for(1s) == std::future_status::ready;
  const auto took = std::chrono::steady_clock::now() - raised;
  EXPECT_EQ(stop.load(), SIGINT) << "the console's handler did not run within the second";
  ASSERT_TRUE(ended) << "still waiting a second after Ctrl+C";
  EXPECT_EQ(answered.get(), 130);
  EXPECT_TRUE(said().contains(QStringLiteral("Stopped."))) << said().toStdString();
  std::printf("Ctrl+C ended the command after %.3f s\n", std::chrono::duration<double>(took).count());
}

}  // namespace
}  // namespace numoria::test

int main(int argc, char** argv) {
  // A console of its own for the event to be raised in (Wine's console of a
  // program started from a Unix shell takes no events).
  FreeConsole();
  AllocConsole();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::fflush(stdout);
  // A question still under way holds the print service: end without
  // waiting for it.
  if (numoria::WalkAwayThreads::Running() > 0) numoria::Terminal::EndAtOnce(status);
  return status;
}
