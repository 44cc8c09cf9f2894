#pragma once
// How the command line ends: its exit statuses.

namespace numoria {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;         // printing or saving failed
inline constexpr int kExitBadArguments = 2;   // nothing was printed or written
inline constexpr int kExitInterrupted = 128;  // plus the signal's number: 130 for SIGINT, 143 for SIGTERM

// How a piece of the command line ended: its exit status, and whether it
// walked away from a question to the print service that is still being asked
// on a thread of its own (nothing then waits for such threads to end).
struct Ending {
  int Status = kExitOk;
  bool WalkedAway = false;
};

}  // namespace numoria
