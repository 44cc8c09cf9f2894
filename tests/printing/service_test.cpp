// A run handed to the print service sheet by sheet: what the job asks for,
// and that no state of the service holds the run past one sheet's deadline
// or past Cancel, with the true cause named and the count kept truthful.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPrinter>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "printing/cups/queue_device.h"
#include "printing/run/forwarding_device.h"
#include "printing/walk_away/walk_away.h"
#include "problems/problem_store.h"
#include "support/app_fakes.h"
#include "support/loopback.h"
#include "support/spooler.h"
#include "support/test_random.h"
#include "through_spooler.h"
#include "types/generation.h"
#include "window/window_printer.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;
using Kind = PrintProblem::Kind;

// The real queue device, with something done on the run's thread after a
// sheet's EndJob.
class Hooked final : public ForwardingDevice {
 public:
  Hooked(const PrintTarget& target, std::chrono::milliseconds limit, std::function<void(QueueDevice&, int)> after_end)
      : ForwardingDevice(std::make_unique<QueueDevice>(target, limit)), after_end_(std::move(after_end)) {}
  bool EndJob() override {
    const bool ok = Inner().EndJob();
    if (ok && after_end_) after_end_(static_cast<QueueDevice&>(Inner()), ended_);
    ++ended_;
    return ok;
  }

 private:
  std::function<void(QueueDevice&, int)> after_end_;
  int ended_ = 0;
};

class FlagControl final : public RunControl {
 public:
  std::atomic<bool> Cancel{false};
  bool CancelRequested() const override { return Cancel.load(); }
  void SheetDone(int, int) override {}
};

class Service : public ThroughSpooler {
 protected:
  void SetUp() override {
    ThroughSpooler::SetUp();
    g_spooler->AddQueue();
    GenerateProblems(store_);
  }
  PrintTarget Target(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    PrintTarget t;
    t.Destination = PrintTarget::Kind::Queue;
    t.Queue = QString::fromLatin1(PrivateSpooler::kQueue);
    t.Layout = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0));
    t.Resolution = 300;
    t.PdfEngine = &engine_;
    return t;
  }
  RunResult Run(PrintDevice& device, int sheets, RunControl* control = nullptr) {
    RunSettings settings;
    settings.Sheets = sheets;
    return PrintRun(device, Glyphs(), store_.Sheets(), settings, {}, control);
  }

  QPrinter engine_{QPrinter::HighResolution};
  SeededRandom random_{77};
  ProblemStore store_{random_};
};

TEST_F(Service, ALandscapeRunAsksForLandscapeAndThePrinterGetsAWidePage) {
  QueueDevice device(Target(QPageLayout::Landscape), 30s);
  const RunResult result = Run(device, 1);
  ASSERT_FALSE(result.Problem) << result.Problem.Detail.toStdString();
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Orientation, 4) << "the job does not ask for landscape";
  EXPECT_EQ(jobs[0].Media, "A4");
  const std::vector<std::string> files = WaitForKeptFiles(1);
  ASSERT_EQ(files.size(), 1u);
  const QSizeF page = PageSizePoints(files[0]);
  EXPECT_GT(page.width(), page.height()) << page.width() << " x " << page.height();

  // And a portrait run asks for portrait.
  QueueDevice upright(Target(), 30s);
  ASSERT_FALSE(Run(upright, 1).Problem);
  ASSERT_EQ(NewJobs().size(), 2u);
  EXPECT_EQ(NewJobs()[1].Orientation, 3);
}

// The scheduler stops answering once the first sheet is in. With a short
// reply limit the run ends, while the scheduler is still stopped, with the
// sheet on its way counted as unknown and the third never sent.
TEST_F(Service, AStoppedSchedulerEndsTheRunAtTheSheetsDeadline) {
  Hooked device(Target(), 1500ms, [](QueueDevice& real, int sheet) {
    if (sheet == 0 && real.Settle()) g_spooler->StopScheduler();
  });
  const RunResult result = Run(device, 3);
  // Returned before the scheduler goes on: it did not wait for it.
  g_spooler->ContinueScheduler();
  EXPECT_EQ(result.Problem.Cause, Kind::ServiceNotReplying);
  EXPECT_EQ(result.Problem.Where, QString::fromLatin1(PrivateSpooler::kQueue));
  EXPECT_EQ(result.HandedOver, 1);
  EXPECT_EQ(result.Unsure, 1);
  EXPECT_FALSE(result.Cancelled);
  // The second sheet may still come out; the third was never sent.
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  EXPECT_GE(jobs.size(), 1u);
  EXPECT_LE(jobs.size(), 2u);
  for (const auto& job : jobs) {
    EXPECT_NE(job.Name.find("worksheet"), std::string::npos) << job.Name;
    EXPECT_EQ(job.Name.find("3 of 3"), std::string::npos) << job.Name;
  }
}

// Cancel stops a run after the sheet being handed over: that sheet's answer
// is waited for, so it counts as through, and nothing more is sent.
TEST_F(Service, CancelStopsAfterTheSheetBeingHandedOver) {
  FlagControl control;
  Hooked device(Target(), 30s, [&](QueueDevice&, int sheet) {
    if (sheet == 1) control.Cancel = true;  // sheet 2 has just been sent
  });
  const RunResult result = Run(device, 3, &control);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_FALSE(result.Problem) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 2);
  EXPECT_EQ(result.Unsure, 0);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 2u);
  for (const auto& job : jobs) EXPECT_EQ(job.Name.find("3 of 3"), std::string::npos) << job.Name;
}

// A refusal the program has no words of its own for: the service's words.
TEST_F(Service, ARefusalQuotesTheServicesOwnWords) {
  PrintTarget target = Target();
  target.Options = QStringList{QStringLiteral("copies"), QStringLiteral("0")};
  QueueDevice device(target, 30s);
  const RunResult result = Run(device, 1);
  EXPECT_EQ(result.Problem.Cause, Kind::JobRefused);
  EXPECT_FALSE(result.Problem.Detail.isEmpty());
  EXPECT_FALSE(result.Problem.Detail.contains(QStringLiteral("error-"))) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 0);
  EXPECT_TRUE(NewJobs().empty());
}

// A listening socket on the loopback interface that completes no connection:
// its one-place backlog is kept full, so new connections wait unanswered.
class Unanswering {
 public:
  Unanswering() {
    sockaddr_in addr{};
    listener_ = ListenOnLoopback(0, addr);
    port_ = ntohs(addr.sin_port);
    for (int i = 0; i < 4; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      fillers_.push_back(fd);
    }
  }
  ~Unanswering() {
    for (int fd : fillers_) close(fd);
    close(listener_);
  }
  int Port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

// A web server on the loopback interface that answers every request with
// one HTTP status and no IPP.
class HttpOnly {
 public:
  explicit HttpOnly(std::string status_line) : status_(std::move(status_line)) {
    sockaddr_in addr{};
    listener_ = ListenOnLoopback(4, addr);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      std::string head;
      char c;
      while (head.find("\r\n\r\n") == std::string::npos && read(fd, &c, 1) == 1) head += c;
      const std::string answer = "HTTP/1.1 " + status_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      (void)!write(fd, answer.data(), answer.size());
      shutdown(fd, SHUT_WR);
      while (read(fd, &c, 1) == 1) {}
      close(fd);
    });
  }
  ~HttpOnly() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  std::string status_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// libcups reads CUPS_SERVER afresh on each new thread, and each sheet's
// hand-over has a thread of its own.
class ServerIs {
 public:
  explicit ServerIs(int port) : before_(std::getenv("CUPS_SERVER")) {
    setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  }
  ~ServerIs() { setenv("CUPS_SERVER", before_.c_str(), 1); }

 private:
  std::string before_;
};

TEST_F(Service, AConnectionThatIsNeverCompletedIsAServiceThatDoesNotAnswer) {
  const Unanswering server;
  const ServerIs redirected(server.Port());
  QueueDevice device(Target(), 1500ms);
  const RunResult result = Run(device, 2);
  EXPECT_EQ(result.Problem.Cause, Kind::ServiceNotReplying) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 0);
}

// An interrupt (a stop signal on the command line) ends the wait for a sheet
// the service never answers about long before the reply limit: the sheet's
// outcome is unknown, and nothing more is sent.
TEST_F(Service, AnInterruptedWaitWalksAwayFromTheSheetOnItsWay) {
  const SilentService server;
  const ServerIs redirected(server.Port());
  std::atomic<int> interrupt{SIGINT};
  QueueDevice device(Target(), 30s, &interrupt);
  const auto start = std::chrono::steady_clock::now();
  const RunResult result = Run(device, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the wait was not cut short";
  EXPECT_EQ(result.Problem.Cause, Kind::ServiceNotReplying) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 0);
  EXPECT_EQ(result.Unsure, 1);
  EXPECT_EQ(server.Connections(), 1) << "more than the one sheet went on its way";
}

// The window's printer asked of a print service that hangs: the thread
// making it counts among the walk-away threads, also once the window has
// gone (which does not wait for it), and ends by itself once the service
// goes.
TEST(WindowPrinterMaking, CountsWhileThePrintServiceHangsAndAfterTheWindowWent) {
  ASSERT_TRUE(WalkAwayThreads::WaitUntilNone(1min)) << "a thread of an earlier test is still running";
  {
    SilentService server;
    const ServerIs redirected(server.Port());
    {
      WindowPrinter printer;
      printer.Start();
      ASSERT_TRUE(server.WaitForConnection(1min)) << "making the printer never asked the print service";
      EXPECT_EQ(WalkAwayThreads::Running(), 1);
      EXPECT_FALSE(printer.WaitUntilReady(0ms));
    }
    EXPECT_EQ(WalkAwayThreads::Running(), 1) << "the thread still making the printer no longer counts";
  }
  EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min)) << "the thread did not end once the service went";
}

TEST_F(Service, AnHttpErrorWithoutAnIppAnswerIsNamedWithItsStatus) {
  HttpOnly server("413 Request Entity Too Large");
  const ServerIs redirected(server.Port());
  QueueDevice device(Target(), 30s);
  const RunResult result = Run(device, 2);
  EXPECT_EQ(result.Problem.Cause, Kind::HttpError) << result.Problem.Detail.toStdString();
  EXPECT_TRUE(result.Problem.Detail.startsWith(QStringLiteral("413"))) << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, 0);
}

}  // namespace
}  // namespace numoria::test
