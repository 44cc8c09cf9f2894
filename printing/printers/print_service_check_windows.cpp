#include <windows.h>
#include <winspool.h>

#include <QString>

#include "printing/printers/print_service_check.h"

namespace numoria {
namespace {

// The system's own words for `error`, in the user's language.
QString SystemWords(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString words = length != 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed() : QString();
  if (text != nullptr) LocalFree(text);
  return words;
}

PrintProblem NotRunning(DWORD error) { return {PrintProblem::Kind::ServiceNotRunning, QString(), SystemWords(error)}; }

// Whether the Service Control Manager says the "Spooler" service runs; true
// when it cannot be asked (then the spooler's own reply decides).
bool SpoolerServiceRuns() {
  SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (manager == nullptr) return true;
  bool runs = true;
  if (SC_HANDLE spooler = OpenServiceW(manager, L"Spooler", SERVICE_QUERY_STATUS)) {
    SERVICE_STATUS status{};
    if (QueryServiceStatus(spooler, &status) != 0) runs = status.dwCurrentState == SERVICE_RUNNING;
    CloseServiceHandle(spooler);
  }
  CloseServiceHandle(manager);
  return runs;
}

// The spooler's own reply: with no buffer, a spooler that replies asks for
// a bigger one (or lists nothing); one that is not there fails otherwise.
// winspool.drv is loaded here, on the asking thread, and not with the
// program: loading it asks the print service (under Wine, for as long as the
// service takes), and nothing else may wait for that.
PrintProblem SpoolerProblem() {
  HMODULE winspool = LoadLibraryW(L"winspool.drv");
  if (winspool == nullptr) return NotRunning(GetLastError());
  using EnumPrintersFunction = BOOL(WINAPI*)(DWORD, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD, LPDWORD);
  const auto enum_printers =
      reinterpret_cast<EnumPrintersFunction>(reinterpret_cast<void (*)()>(GetProcAddress(winspool, "EnumPrintersW")));
  PrintProblem problem;
  DWORD needed = 0;
  DWORD returned = 0;
  if (enum_printers == nullptr) {
    problem = NotRunning(GetLastError());
  } else if (enum_printers(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &returned) ==
             0) {
    const DWORD error = GetLastError();
    if (error != ERROR_INSUFFICIENT_BUFFER) problem = NotRunning(error);
  }
  FreeLibrary(winspool);
  return problem;
}

}  // namespace

// A spooler that cannot be asked is one that is not running; the Service
// Control Manager names why when it says the service is stopped. The
// service's state alone does not decide: under Wine the printers are reached
// in-process and the "Spooler" service stays stopped while they print.
PrintProblem PrintServiceProblem() {
  PrintProblem problem = SpoolerProblem();
  if (problem && !SpoolerServiceRuns()) problem = NotRunning(ERROR_SERVICE_NOT_ACTIVE);
  return problem;
}

}  // namespace numoria
