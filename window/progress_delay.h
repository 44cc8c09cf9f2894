#pragma once
// When a run's progress dialog shows itself: once the run has taken half a
// second, by a one-shot timer.

#include <QTimer>
#include <chrono>
#include <functional>

namespace numoria {

// The one-shot delay before a run's progress shows. The program's is a
// QTimer (TimerProgressDelay); a test puts in one it fires by hand, so what
// it sees before and after does not depend on the machine's speed.
class ProgressDelay {
 public:
  virtual ~ProgressDelay() = default;
  // Calls `fire` once, after `delay`, unless stopped first. Starting again
  // replaces what was pending.
  virtual void Start(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
  // Nothing pending fires any more.
  virtual void Stop() = 0;
  virtual bool Pending() const = 0;
};

class TimerProgressDelay final : public ProgressDelay {
 public:
  TimerProgressDelay();
  void Start(std::chrono::milliseconds delay, std::function<void()> fire) override;
  void Stop() override;
  bool Pending() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> fire_;
};

}  // namespace numoria
