// Windows has no signals for a console program's stop requests: the console
// calls a handler on a thread of its own. They are mapped onto the numbers
// the POSIX version stores, so that the command line stops and answers alike
// on both (exit status 128 + the number):
//
//   Ctrl+C                               SIGINT  (2)   exit status 130
//   Ctrl+Break, console closed,          SIGTERM (15)  exit status 143
//   user logging off, system shutting down
//
// The first request sets the flag; a second one ends the program at once
// with that status, as the second signal does on Linux. After a close,
// logoff or shutdown request Windows ends the program itself as soon as the
// handler returns (or a few seconds later at most), so the handler keeps its
// thread waiting: the program has until then to stop as it would on SIGTERM.

#include <io.h>
#include <windows.h>

#include <csignal>
#include <cstdio>

#include "cli/exit_status.h"
#include "cli/terminal.h"
#include "printing/walk_away/process_end.h"

namespace numoria {
namespace {

std::atomic<int>* g_stop_flag = nullptr;
std::atomic<bool> g_stop_requested{false};
static_assert(std::atomic<int>::is_always_lock_free, "the console handler stores into this atomic");

int SignalNumber(DWORD event) { return event == CTRL_C_EVENT ? SIGINT : SIGTERM; }

BOOL WINAPI OnConsoleEvent(DWORD event) {
  const int number = SignalNumber(event);
  if (g_stop_requested.exchange(true)) EndProcessAtOnce(kExitInterrupted + number);
  if (g_stop_flag != nullptr) g_stop_flag->store(number);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  // Closing, logging off or shutting down: returning would end the program
  // before it stopped.
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void Terminal::InstallStopHandlers(std::atomic<int>& flag) {
  g_stop_flag = &flag;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool Terminal::IsTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

// Qt writes the command line's words in UTF-8; a console shows its own code
// page (932 on a Japanese Windows) unless told otherwise. Output into a pipe
// or a file is left alone: it is UTF-8 bytes either way.
void Terminal::ShowUtf8() {
  if (GetConsoleWindow() != nullptr) SetConsoleOutputCP(CP_UTF8);
}

}  // namespace numoria
