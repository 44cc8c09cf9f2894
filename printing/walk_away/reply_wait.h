#pragma once
// Waiting for the reply about a sheet on its way: until it comes, until the
// sheet's deadline, or soon after an interrupt (a stop signal on the command
// line). Shared by the print paths, which each wait for their own reply.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace numoria {

// How often a wait looks at the interrupt, and how long an interrupted wait
// still gives the sheet on its way to be replied, so that a sheet nearly
// through still counts.
inline constexpr std::chrono::milliseconds kInterruptStep(50);
inline constexpr std::chrono::milliseconds kInterruptGrace(500);

// Waits on `changed` (with `lock` held) until `replied()`, `deadline`, or
// kInterruptGrace after `interrupt` (may be null) became non-zero; whether
// the reply came. Cancel is no reason to stop waiting: a run stops after
// the sheet on its way.
template <typename Replied>
bool WaitForReply(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                  std::chrono::steady_clock::time_point deadline, const std::atomic<int>* interrupt, Replied replied) {
  using Clock = std::chrono::steady_clock;
  if (interrupt == nullptr) return changed.wait_until(lock, deadline, replied);
  bool interrupted = false;
  while (!replied() && Clock::now() < deadline) {
    if (!interrupted && interrupt->load() != 0) {
      interrupted = true;
      deadline = std::min(deadline, Clock::now() + kInterruptGrace);
    }
    changed.wait_until(lock, std::min(deadline, Clock::now() + kInterruptStep));
  }
  return replied();
}

}  // namespace numoria
