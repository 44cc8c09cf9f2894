#pragma once
// A run's control that cancels it once a number of sheets are done.

#include "printing/run/print_run.h"

namespace numoria::test {

// Cancels once `after` sheets are done, or at once with 0.
class CancelAfter final : public RunControl {
 public:
  explicit CancelAfter(int after) : after_(after) {}
  bool CancelRequested() const override { return done_ >= after_; }
  void SheetDone(int done, int) override { done_ = done; }

 private:
  int after_;
  int done_ = 0;
};

}  // namespace numoria::test
