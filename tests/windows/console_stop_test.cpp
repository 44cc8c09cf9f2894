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
// once: one event, one test, in this process. The command runs on the test's
// own thread, as in the program.

#include <windows.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "cli/command_line.h"
#include "cli/terminal.h"
#include "printing/walk_away/process_end.h"
#include "printing/walk_away/walk_away.h"
#include "support/app_fakes.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;

// Raises Ctrl+C in the console once the command holds (its standard error,
// a file, says "held"), from a thread that touches nothing of Qt's, while the
// command runs on the test's own thread. Should the handler never tell the
// command, it stops the command itself a few seconds later (as SIGTERM), so
// that the test ends and fails.
class CtrlCWhenHeld {
 public:
  CtrlCWhenHeld(std::string err_file, std::atomic<int>& stop)
      : thread_([this, err_file = std::move(err_file), &stop] {
          while (!Held(err_file) && !ended_.load()) std::this_thread::yield();
          if (ended_.load()) return;
          raised_at_ = std::chrono::steady_clock::now();
          raised_ = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
          error_ = GetLastError();
          std::unique_lock lock(mutex_);
          if (!changed_.wait_for(lock, 5s, [this] { return ended_.load(); })) stop.store(SIGTERM);
        }) {}
  ~CtrlCWhenHeld() {
    Ended();
    thread_.join();
  }
  // The command returned.
  void Ended() {
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }
  bool Raised() const { return raised_; }
  DWORD Error() const { return error_; }
  std::chrono::steady_clock::time_point RaisedAt() const { return raised_at_; }

 private:
  static bool Held(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.find("held") != std::string::npos) return true;
    }
    return false;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<bool> ended_{false};
  bool raised_ = false;
  DWORD error_ = 0;
  std::chrono::steady_clock::time_point raised_at_;
  std::thread thread_;
};

TEST(Console, CtrlCDuringAWaitEndsTheCommandWithStatus130WithinASecond) {
  static std::atomic<int> stop{0};
  Terminal::InstallStopHandlers(stop);
  QTemporaryDir dir;
  const QString err_file = dir.filePath(QStringLiteral("err.txt"));
  int status = -1;
  QString out_text;
  std::chrono::steady_clock::time_point returned_at;
  bool raised = false;
  DWORD error = 0;
  std::chrono::steady_clock::time_point raised_at;
  {
    QFile err_out(err_file);
    ASSERT_TRUE(err_out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QTextStream out(&out_text);
    QTextStream err(&err_out);
    CtrlCWhenHeld ctrl_c(QDir::toNativeSeparators(err_file).toStdString(), stop);
    CommandLineServices services;
    services.StopSignal = &stop;
    // Held after the first sheet until the console's handler tells the stop
    // (polled: the handler only stores the number).
    services.AfterSheet = [&err](int done) {
      if (done != 1) return;
      err << "held" << Qt::endl;
      while (stop.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    status = RunCommandLine({QStringLiteral("numoria"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")),
                             QStringLiteral("--sheets"), QStringLiteral("3")},
                            Glyphs(), out, err, services);
    returned_at = std::chrono::steady_clock::now();
    ctrl_c.Ended();
    raised = ctrl_c.Raised();
    error = ctrl_c.Error();
    raised_at = ctrl_c.RaisedAt();
  }
  QFile said_file(err_file);
  const QString said = said_file.open(QIODevice::ReadOnly) ? QString::fromUtf8(said_file.readAll()) : QString();
  ASSERT_TRUE(raised) << "no console to raise Ctrl+C in: error " << error << "; " << said.toStdString();
  const auto took = returned_at - raised_at;
  EXPECT_EQ(stop.load(), SIGINT) << "the console's handler did not tell the command";
  EXPECT_EQ(status, 130) << said.toStdString();
  EXPECT_LT(took, 1s);
  EXPECT_TRUE(said.contains(QStringLiteral("Stopped."))) << said.toStdString();
  std::printf("Ctrl+C ended the command after %.3f s\n", std::chrono::duration<double>(took).count());
}

}  // namespace
}  // namespace numoria::test

int main(int argc, char** argv) {
  // A console of its own for the event to be raised in (Wine's console of a
  // program started from a Unix shell takes no events).
  FreeConsole();
  AllocConsole();
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::fflush(stdout);
  // A question still under way holds the print service: end without
  // waiting for it.
  if (numoria::WalkAwayThreads::Running() > 0) numoria::EndProcessAtOnce(status);
  return status;
}
