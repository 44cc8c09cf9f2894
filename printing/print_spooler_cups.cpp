#include "printing/print_service.h"
#include "printing/print_spooler.h"

namespace numoria {

// Qt's CUPS plugin asks the same scheduler as libcups does here.
PrintProblem PrintSpoolerProblem() { return PrintService::SchedulerProblem(); }

}  // namespace numoria
