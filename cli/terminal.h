#pragma once
// What the command line needs from the terminal and the system it runs on:
// hearing Ctrl+C and the like, and whether a stream is shown on a terminal
// (how the process ends at once is printing/walk_away/process_end.h).
// One implementation per kind of system (terminal_posix.cpp,
// terminal_windows.cpp, which maps the console's Ctrl+C and the like onto
// signal numbers).

#include <atomic>
#include <cstdio>

namespace numoria {

class Terminal {
 public:
  // The first SIGINT or SIGTERM (on Windows: Ctrl+C, or Ctrl+Break and the
  // console's close, as SIGTERM) sets `flag` to the signal's number
  // (async-signal-safe: a lock-free atomic store) and the next one ends the
  // program at once, as if no handler were there.
  static void InstallStopHandlers(std::atomic<int>& flag);
  // Whether `stream` is shown on a terminal (a person reads it as it comes).
  static bool IsTerminal(std::FILE* stream);
  // The program writes UTF-8; a console that shows another code page (a
  // Japanese Windows console shows code page 932) is told to show UTF-8.
  static void ShowUtf8();
};

}  // namespace numoria
