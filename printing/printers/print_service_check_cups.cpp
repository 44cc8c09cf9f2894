#include "printing/cups/print_service.h"
#include "printing/printers/print_service_check.h"

namespace numoria {

// Qt's CUPS plugin asks the same scheduler as libcups does here.
PrintProblem PrintServiceProblem() { return PrintService::ConnectionProblem(); }

}  // namespace numoria
