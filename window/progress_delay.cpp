#include "window/progress_delay.h"

namespace numoria {

TimerProgressDelay::TimerProgressDelay() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // What fires may start the delay again: the call runs on a copy.
    const std::function<void()> fire = fire_;
    if (fire) fire();
  });
}

void TimerProgressDelay::Start(std::chrono::milliseconds delay, std::function<void()> fire) {
  fire_ = std::move(fire);
  timer_.start(delay);
}

void TimerProgressDelay::Stop() {
  timer_.stop();
  fire_ = nullptr;
}

}  // namespace numoria
