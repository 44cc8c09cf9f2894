/*
 * Carries one sheet's reply between two threads through a SheetReply held by shared_ptr, so a late
 * Give still has an object to write to after the run has left. The mutex guards reply_, while
 * walked_away_ is atomic and can be read without it.
 */
#include "printing/walk_away/sheet_on_its_way.h"

#include <utility>

#include "printing/walk_away/reply_wait.h"

namespace numoria {

void SheetReply::Give(PrintProblem reply) {
  {
    const std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  changed_.notify_all();
}

std::optional<PrintProblem> SheetReply::Wait(const std::atomic<int>* interrupt) {
  std::unique_lock lock(mutex_);
  if (WaitForReply(lock, changed_, deadline_, interrupt, [this] { return reply_.has_value(); })) return reply_;
  // Under the lock: the thread either gave its reply before, or sees this
  // once it gives it.
  walked_away_ = true;
  return std::nullopt;
}

SheetOnItsWay::~SheetOnItsWay() {
  if (on_its_way_) on_its_way_->WalkAway();
}

std::shared_ptr<SheetReply> SheetOnItsWay::Next() const {
  return std::make_shared<SheetReply>(SheetReply::Clock::now() + reply_limit_);
}

std::optional<PrintProblem> SheetOnItsWay::Collect() {
  // An empty PrintProblem means no failure; it differs from nullopt, which Count takes as an
  // unsure sheet.
  if (!on_its_way_) return PrintProblem{};
  const std::shared_ptr<SheetReply> reply = std::move(on_its_way_);
  on_its_way_.reset();
  return reply->Wait(interrupt_);
}

bool SheetTally::Count(const std::optional<PrintProblem>& reply, const QString& where) {
  if (!reply) {
    ++Unsure;
    Problem = {PrintProblem::Kind::ServiceNotReplying, where, {}};
    return false;
  }
  // An empty reply also clears the Problem of an earlier sheet.
  Problem = *reply;
  if (Problem) return false;
  ++Through;
  return true;
}

}  // namespace numoria
