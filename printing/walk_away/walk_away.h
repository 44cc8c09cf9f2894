#pragma once
// Work the program may walk away from: a question to the print service (the
// printers there are, the default printer, making a printer object) or a
// sheet's hand-over, which can take as long as the service takes to reply,
// forever when it hangs. Such work runs on a thread of its own, started the
// one way below, so that
//
//   - every such thread is counted, process-wide, from before it starts until
//     it has let go of everything it holds (its captures included): at the
//     end the program asks WalkAwayThreads::Running() once, and ends at once
//     (std::_Exit) rather than tidy up Qt or libcups under a thread that is
//     still inside them;
//   - the waiter waits with WaitForReply: until the reply, the deadline, or
//     kInterruptGrace after a stop signal;
//   - a failure inside the work (an exception, bad_alloc among them) comes
//     back as a PrintProblem with its own words, never as a time-out.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <utility>

#include "printing/run/print_problem.h"
#include "printing/walk_away/reply_wait.h"

namespace numoria {

class WalkAwayThreads {
 public:
  // Starts `body` on a detached thread, counted until `body` has returned
  // and been destroyed. Throws std::system_error when no thread can be
  // started (nothing of `body` ran then).
  static void Start(std::function<void()> body);
  // The threads started by Start that have not ended.
  static int Running();
  // Waits until none is running, `limit` at most; whether none is.
  static bool WaitUntilNone(std::chrono::milliseconds limit);
};

// The failure an exception escaping work stands for, in its own words.
PrintProblem ProblemOfException(std::exception_ptr error, const QString& where);

// One question asked on a walk-away thread; its reply, a T, or the failure
// of asking it.
template <typename T>
class WalkAwayCall {
 public:
  enum class Outcome {
    Done,      // the reply came: Take() it
    Failed,    // the work failed (threw, or no thread could start): Problem()
    TimedOut,  // no reply by the deadline; the thread is left to end by itself
    Stopped,   // a stop signal came first; likewise
  };

  // Starts `work` at once. `where` names what is asked (a printer), for the
  // words of a failure. `replied`, when given, is told on the thread once
  // the reply or the failure is there (after which Wait returns at once).
  explicit WalkAwayCall(std::function<T()> work, QString where = {}, std::function<void()> replied = {})
      : shared_(std::make_shared<Shared>()), where_(std::move(where)) {
    try {
      WalkAwayThreads::Start([shared = shared_, work = std::move(work), replied = std::move(replied)]() mutable {
        std::optional<T> result;
        std::exception_ptr error;
        try {
          result.emplace(work());
        } catch (...) {
          error = std::current_exception();
        }
        work = nullptr;  // what the work holds goes here, on this thread
        {
          const std::lock_guard lock(shared->Mutex);
          shared->Result = std::move(result);
          shared->Error = error;
          shared->Finished = true;
          shared->Changed.notify_all();
        }
        if (replied) replied();
      });
    } catch (...) {
      const std::lock_guard lock(shared_->Mutex);
      shared_->Error = std::current_exception();
      shared_->Finished = true;
    }
  }

  // Waits until the reply, `deadline`, or kInterruptGrace after `stop`
  // (may be null) became non-zero.
  Outcome Wait(std::chrono::steady_clock::time_point deadline, const std::atomic<int>* stop) {
    std::unique_lock lock(shared_->Mutex);
    if (!WaitForReply(lock, shared_->Changed, deadline, stop, [this] { return shared_->Finished; })) {
      return stop != nullptr && stop->load() != 0 ? Outcome::Stopped : Outcome::TimedOut;
    }
    return shared_->Result ? Outcome::Done : Outcome::Failed;
  }
  // Waits for the reply, however long it takes.
  Outcome Wait() {
    std::unique_lock lock(shared_->Mutex);
    shared_->Changed.wait(lock, [this] { return shared_->Finished; });
    return shared_->Result ? Outcome::Done : Outcome::Failed;
  }

  // After Done: the reply.
  T Take() {
    const std::lock_guard lock(shared_->Mutex);
    return std::move(*shared_->Result);
  }
  // After Failed: what went wrong.
  PrintProblem Problem() const {
    std::exception_ptr error;
    {
      const std::lock_guard lock(shared_->Mutex);
      error = shared_->Error;
    }
    return ProblemOfException(error, where_);
  }

 private:
  struct Shared {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Finished = false;
    std::optional<T> Result;
    std::exception_ptr Error;
  };
  std::shared_ptr<Shared> shared_;
  QString where_;
};

}  // namespace numoria
