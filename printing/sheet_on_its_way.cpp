/*
 * Passes one sheet's answer from the thread handing it over to the waiting run. Next makes the
 * shared answer and starts its deadline, Sent stores it, Collect waits on it, and Count turns the
 * outcome into the tally.
 */
#include "printing/sheet_on_its_way.h"

#include <utility>

#include "printing/answer_wait.h"

namespace numoria {

void SheetAnswer::Give(PrintProblem answer) {
  {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  // Notified after the lock is released, so the woken run need not block on the mutex again.
  changed_.notify_all();
}

std::optional<PrintProblem> SheetAnswer::Wait(const std::atomic<int>* interrupt) {
  std::unique_lock lock(mutex_);
  if (WaitForAnswer(lock, changed_, deadline_, interrupt, [this] { return answer_.has_value(); })) return answer_;
  // Under the lock: the thread either gave its answer before, or sees this
  // once it gives it.
  walked_away_ = true;
  return std::nullopt;
}

SheetOnItsWay::~SheetOnItsWay() {
  if (on_its_way_) on_its_way_->WalkAway();
}

std::shared_ptr<SheetAnswer> SheetOnItsWay::Next() const {
  return std::make_shared<SheetAnswer>(SheetAnswer::Clock::now() + answer_limit_);
}

std::optional<PrintProblem> SheetOnItsWay::Collect() {
  if (!on_its_way_) return PrintProblem{};
  // Taken out before the wait, so Sending() is false afterwards whatever Wait returns.
  const std::shared_ptr<SheetAnswer> answer = std::move(on_its_way_);
  on_its_way_.reset();
  return answer->Wait(interrupt_);
}

bool SheetTally::Count(const std::optional<PrintProblem>& answer, const QString& where) {
  if (!answer) {
    ++Unsure;
    Problem = {PrintProblem::Kind::ServiceNotAnswering, where, {}};
    return false;
  }
  Problem = *answer;
  if (Problem) return false;
  ++Through;
  return true;
}

}  // namespace numoria
