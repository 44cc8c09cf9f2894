#pragma once
// Whether the system's print service is there to be asked, as far as the
// system tells: Qt's print engine lists no printer alike when there is none
// and when nothing replies to its question.

#include "printing/run/print_problem.h"

namespace numoria {

// ServiceNotRunning, with the system's own words, when the print service is
// stopped or takes no connection; none when it runs. May wait as long as the
// system takes: call it where the caller can walk away. On Windows, whether
// EnumPrinters can ask the print spooler (Windows's print service), in the
// Service Control Manager's words when the "Spooler" service is stopped
// (print_service_check_windows.cpp); elsewhere, whether the CUPS scheduler
// takes a connection (print_service_check_cups.cpp).
PrintProblem PrintServiceProblem();

}  // namespace numoria
