#pragma once
// The sheet a run handed to a thread of its own and waits for: its reply,
// its deadline, the wait, and walking away from it at the deadline; and how
// the sheets a device handed over came out. Both print paths to a queue
// (QueueDevice over PrintService, EngineQueueDevice) go through these.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "printing/run/print_problem.h"

namespace numoria {

// The reply about one sheet, shared by the run and the thread handing the
// sheet over. The thread gives it; the run waits for it until the sheet's
// deadline and walks away after that.
class SheetReply {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SheetReply(Clock::time_point deadline) : deadline_(deadline) {}
  SheetReply(const SheetReply&) = delete;
  SheetReply& operator=(const SheetReply&) = delete;

  Clock::time_point Deadline() const { return deadline_; }
  // The thread's side: whether the run no longer waits (the thread starts
  // nothing new then), and the reply once it is there.
  bool WalkedAway() const { return walked_away_; }
  void Give(PrintProblem reply);

  // The run's side: waits until the reply, the deadline, or kInterruptGrace
  // after `interrupt` (may be null) became non-zero. Nothing when no reply
  // came: the run has walked away from the sheet then.
  std::optional<PrintProblem> Wait(const std::atomic<int>* interrupt);
  void WalkAway() { walked_away_ = true; }

 private:
  const Clock::time_point deadline_;
  std::atomic<bool> walked_away_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<PrintProblem> reply_;
};

// The one sheet on its way of a run's sheets, handed over one at a time, each
// with the reply limit from the moment it is sent. Used on the run's thread.
class SheetOnItsWay {
 public:
  // `interrupt`: see PrintService.
  SheetOnItsWay(std::chrono::milliseconds reply_limit, const std::atomic<int>* interrupt)
      : reply_limit_(reply_limit), interrupt_(interrupt) {}
  ~SheetOnItsWay();  // walks away from a sheet still on its way, never waits
  SheetOnItsWay(const SheetOnItsWay&) = delete;
  SheetOnItsWay& operator=(const SheetOnItsWay&) = delete;

  // The reply of a sheet about to be sent, its deadline the reply limit
  // from now; the sheet is on its way once Sent.
  std::shared_ptr<SheetReply> Next() const;
  void Sent(std::shared_ptr<SheetReply> reply) { on_its_way_ = std::move(reply); }
  bool Sending() const { return static_cast<bool>(on_its_way_); }
  // Waits for the reply about the sheet on its way (SheetReply::Wait);
  // none at all when nothing is on its way. Nothing when no reply came in
  // time: the sheet is walked away from.
  std::optional<PrintProblem> Collect();

 private:
  std::chrono::milliseconds reply_limit_;
  const std::atomic<int>* interrupt_;
  std::shared_ptr<SheetReply> on_its_way_;
};

// How the sheets a device handed over came out, and what failed.
struct SheetTally {
  int Through = 0;  // taken: by the queue, or by the printer's driver
  int Unsure = 0;   // walked away from: they may still come out
  PrintProblem Problem;

  // Counts the reply about one sheet (nothing: no reply came in time, the
  // service is not replying at `where`); whether the sheet went through.
  bool Count(const std::optional<PrintProblem>& reply, const QString& where);
};

}  // namespace numoria
