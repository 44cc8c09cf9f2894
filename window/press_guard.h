#pragma once
// A deliberate press of a button, told from the second click of a
// double-click.

#include <chrono>
#include <optional>

namespace numoria {

// Whether a press of a button is a new command. The first press is; after
// it, a press is only when it comes at least `interval` after the last press
// that was (the system's double-click interval: Qt takes a second press
// sooner than that as a double-click). A press that is not is forgotten: the
// next is still measured from the last that was. Times are those of a
// monotonic clock, in milliseconds.
class PressGuard {
 public:
  bool Accept(std::chrono::milliseconds now, std::chrono::milliseconds interval);

 private:
  std::optional<std::chrono::milliseconds> last_;  // of the last press that was a command
};

}  // namespace numoria
