#pragma once
// The sheet a run handed to a thread of its own and waits for: its answer,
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

#include "printing/print_problem.h"

namespace numoria {

// The answer about one sheet, shared by the run and the thread handing the
// sheet over. The thread gives it; the run waits for it until the sheet's
// deadline and walks away after that.
class SheetAnswer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SheetAnswer(Clock::time_point deadline) : deadline_(deadline) {}
  SheetAnswer(const SheetAnswer&) = delete;
  SheetAnswer& operator=(const SheetAnswer&) = delete;

  Clock::time_point Deadline() const { return deadline_; }
  // The thread's side: whether the run no longer waits (the thread starts
  // nothing new then), and the answer once it is there.
  bool WalkedAway() const { return walked_away_; }
  void Give(PrintProblem answer);

  // The run's side: waits until the answer, the deadline, or kInterruptGrace
  // after `interrupt` (may be null) became non-zero. Nothing when no answer
  // came: the run has walked away from the sheet then.
  std::optional<PrintProblem> Wait(const std::atomic<int>* interrupt);
  void WalkAway() { walked_away_ = true; }

 private:
  const Clock::time_point deadline_;
  std::atomic<bool> walked_away_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<PrintProblem> answer_;
};

// The one sheet on its way of a run's sheets, handed over one at a time, each
// with the answer limit from the moment it is sent. Used on the run's thread.
class SheetOnItsWay {
 public:
  // `interrupt`: see PrintService.
  SheetOnItsWay(std::chrono::milliseconds answer_limit, const std::atomic<int>* interrupt)
      : answer_limit_(answer_limit), interrupt_(interrupt) {}
  ~SheetOnItsWay();  // walks away from a sheet still on its way, never waits
  SheetOnItsWay(const SheetOnItsWay&) = delete;
  SheetOnItsWay& operator=(const SheetOnItsWay&) = delete;

  // The answer of a sheet about to be sent, its deadline the answer limit
  // from now; the sheet is on its way once Sent.
  std::shared_ptr<SheetAnswer> Next() const;
  void Sent(std::shared_ptr<SheetAnswer> answer) { on_its_way_ = std::move(answer); }
  bool Sending() const { return static_cast<bool>(on_its_way_); }
  // Waits for the answer about the sheet on its way (SheetAnswer::Wait);
  // none at all when nothing is on its way. Nothing when no answer came in
  // time: the sheet is walked away from.
  std::optional<PrintProblem> Collect();

 private:
  std::chrono::milliseconds answer_limit_;
  const std::atomic<int>* interrupt_;
  std::shared_ptr<SheetAnswer> on_its_way_;
};

// How the sheets a device handed over came out, and what failed.
struct SheetTally {
  int Through = 0;  // taken: by the queue, or by the printer's driver
  int Unsure = 0;   // walked away from: they may still come out
  PrintProblem Problem;

  // Counts the answer about one sheet (nothing: no answer came in time, the
  // service is not answering at `where`); whether the sheet went through.
  bool Count(const std::optional<PrintProblem>& answer, const QString& where);
};

}  // namespace numoria
