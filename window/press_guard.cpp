/*
 * Measures a press against the last accepted one, which a refused press leaves unchanged.
 */
#include "window/press_guard.h"

namespace numoria {

bool PressGuard::Accept(std::chrono::milliseconds now, std::chrono::milliseconds interval) {
  // With 500 as interval and a press accepted at 1000, 1499 is refused and 1500 accepted.
  if (last_ && now - *last_ < interval) return false;
  last_ = now;
  return true;
}

}  // namespace numoria
