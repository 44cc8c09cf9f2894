#pragma once
// Waiting for the answer about a sheet on its way: until it comes, until the
// sheet's deadline, or soon after an interrupt (a stop signal on the command
// line). Shared by the print paths, which each wait for their own answer.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace numoria {

// How often a wait looks at the interrupt, and how long an interrupted wait
// still gives the sheet on its way to be answered, so that a sheet nearly
// through still counts.
inline constexpr std::chrono::milliseconds kInterruptStep(50);
inline constexpr std::chrono::milliseconds kInterruptGrace(500);

// Waits on `changed` (with `lock` held) until `answered()`, `deadline`, or
// kInterruptGrace after `interrupt` (may be null) became non-zero; whether
// the answer came. Cancel is no reason to stop waiting: a run stops after
// the sheet on its way.
template <typename Answered>
bool WaitForAnswer(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   std::chrono::steady_clock::time_point deadline, const std::atomic<int>* interrupt,
                   Answered answered) {
  using Clock = std::chrono::steady_clock;
  if (interrupt == nullptr) return changed.wait_until(lock, deadline, answered);
  bool interrupted = false;
  while (!answered() && Clock::now() < deadline) {
    if (!interrupted && interrupt->load() != 0) {
      interrupted = true;
      deadline = std::min(deadline, Clock::now() + kInterruptGrace);
    }
    changed.wait_until(lock, std::min(deadline, Clock::now() + kInterruptStep));
  }
  return answered();
}

}  // namespace numoria
