#include <windows.h>

#include <cstdio>

#include "printing/walk_away/process_end.h"

namespace numoria {

// ExitProcess first takes the loader's lock, which a thread loading a
// library holds for as long as that takes; TerminateProcess does not wait.
void EndProcessAtOnce(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  for (;;) Sleep(INFINITE);  // never reached: the process is gone
}

}  // namespace numoria
