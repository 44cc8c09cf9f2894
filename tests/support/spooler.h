#pragma once
// A print spooler of the test's own: a private CUPS scheduler on a loopback
// port and an emulated IPP Everywhere printer that keeps every job it gets.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace numoria::test {

// A process this test started; stopped (TERM, then KILL) when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Running();
  void Stop();
  // Sends `signal` to the process (SIGSTOP, SIGCONT, SIGKILL, ...).
  void Signal(int signal);

 private:
  pid_t pid_ = -1;
};

// Runs a tool to its end; returns its exit status (-1 if it could not run).
int RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
            std::string* output = nullptr);

// Starts, in a fresh directory under /tmp that the lp user can search: a
// system D-Bus and an avahi-daemon kept to the loopback interface (each only
// if none runs yet), the emulated printer, and the scheduler, which runs its
// filters as lp. The scheduler starts without queues. Everything that was
// started is stopped by the destructor, whatever happened in between. One
// spooler runs on a machine at a time: a second one, of another program,
// waits until the first is gone (90 s at most, then it throws).
class PrivateSpooler {
 public:
  PrivateSpooler();
  ~PrivateSpooler();
  PrivateSpooler(const PrivateSpooler&) = delete;
  PrivateSpooler& operator=(const PrivateSpooler&) = delete;

  // "127.0.0.1:PORT", for CUPS_SERVER.
  const std::string& Server() const { return server_; }
  static constexpr const char* kQueue = "numoria-test";

  // Adds the emulated printer as the default queue, on A4 paper, taking jobs
  // without waiting for each to finish on the printer.
  void AddQueue();
  // Adds a second queue for the same printer, on the printer's own default
  // paper (Letter); the default queue stays as it is.
  static constexpr const char* kLetterQueue = "numoria-letter";
  void AddLetterQueue();
  void RemoveQueue(const char* queue = kQueue);
  void MakeDefault(const char* queue);
  void Reject();  // the queue refuses new jobs
  void Accept();

  // The scheduler stops answering (SIGSTOP) and goes on (SIGCONT); it dies
  // (SIGKILL) and is started again (its queues are added again as they were
  // if it lost them).
  void StopScheduler();
  void ContinueScheduler();
  void KillScheduler();
  void RestartScheduler();

  // Waits until at least `n` jobs have completed on the queue (or the time is
  // up) and returns how many have.
  int WaitForCompletedJobs(int n, int timeout_ms = 30000, const char* queue = kQueue);

  // A job as the scheduler records it.
  struct Job {
    int Id = 0;
    std::string Name;
    std::string Queue;
    int State = 0;        // IPP job-state: 3 pending ... 9 completed
    int Orientation = 0;  // orientation-requested (0 when not given)
    std::string Media;
  };
  // Every job the scheduler knows, in any state, on any queue, oldest first
  // (IPP Get-Jobs with which-jobs=all). Read it once a run has ended: it
  // counts what was sent, whether printed yet or not.
  std::vector<Job> AllJobs() const;
  // The job files the printer kept, oldest first.
  std::vector<std::string> KeptJobFiles() const;

 private:
  void Lp(const std::vector<std::string>& argv);
  // A queue's default paper: the PPD's PageSize choice and the IPP media name
  // (null: whatever the scheduler says).
  struct Paper {
    const char* PageSize;
    const char* Media;
  };
  // The PPD the scheduler makes from the printer's answer, on the printer's
  // own paper. Its media-default is not looked at: a queue made again after
  // the scheduler was killed may still answer with the one it had before.
  static constexpr Paper kGeneratedPpd{"Letter", nullptr};
  static constexpr Paper kLetter{"Letter", "na_letter_8.5x11in"};
  static constexpr Paper kA4{"A4", "iso_a4_210x297mm"};
  // Waits until the scheduler has `paper` as the queue's default, in the PPD
  // it hands out and as its media-default; throws after a generous while.
  void WaitForPaper(const char* queue, const Paper& paper);
  void StartPrinter();
  void StartScheduler();
  std::string PrinterUri() const;
  std::vector<std::string> ToolEnv() const;

  int turn_ = -1;  // the machine's one private spooler: a lock held while this one lives
  std::string dir_;
  std::string server_;
  int printer_port_ = 0;
  std::vector<Child*> children_;  // in start order; stopped in reverse
  Child* printer_ = nullptr;      // one of children_
  Child* scheduler_ = nullptr;    // one of children_
  int cups_port_ = 0;
  bool letter_queue_ = false;
  bool restore_multicast_off_ = false;  // the loopback interface had no multicast before
};

// For a benchmark program's main: starts a private spooler with its default
// queue and points libcups at it (CUPS_SERVER). Where none can be started it
// says so on standard error, points libcups at nothing and returns null; the
// benchmarks that need the spooler then skip themselves.
std::unique_ptr<PrivateSpooler> StartSpoolerForBenchmarks();

}  // namespace numoria::test
