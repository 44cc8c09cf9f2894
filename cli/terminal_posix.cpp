#include <signal.h>
#include <unistd.h>

#include "cli/terminal.h"

namespace numoria {
namespace {

std::atomic<int>* g_stop_flag = nullptr;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores into this atomic");

extern "C" void OnStopSignal(int signal_number) {
  if (g_stop_flag != nullptr) g_stop_flag->store(signal_number);
}

}  // namespace

void Terminal::InstallStopHandlers(std::atomic<int>& flag) {
  g_stop_flag = &flag;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The handler is for the first signal only: a second one finds the
  // default action again, and ends the program there and then.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool Terminal::IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

// A terminal here shows what the locale says, and Qt writes in the locale's
// encoding: nothing to do.
void Terminal::ShowUtf8() {}

}  // namespace numoria
