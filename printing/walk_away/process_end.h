#pragma once
// Ending the process there and then, for a program that walked away from a
// thread (walk_away.h) still inside the print service or Qt's print engine:
// nothing is torn down under it. Both front ends end this way, and the
// command line's second stop request. One implementation per kind of system
// (process_end_posix.cpp, process_end_windows.cpp).

namespace numoria {

// Ends the process with `status`, tidying nothing up (no destructors, no
// handlers registered with atexit). On Windows not even the loader's own
// ending runs, which waits for a thread still loading a library (the print
// support, whose loading asks the print service).
[[noreturn]] void EndProcessAtOnce(int status);

}  // namespace numoria
