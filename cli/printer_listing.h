#pragma once
// --list-printers and --default-printer: the names of the printers there are,
// or of the default one, one a line on standard output.

#include <QTextStream>

#include "cli/command_line_services.h"
#include "cli/exit_status.h"

namespace numoria {

enum class PrinterListing {
  All,          // every printer
  DefaultOnly,  // the default printer
};

Ending ListPrinterNames(PrinterListing what, QTextStream& out, QTextStream& err, const CommandLineServices& services);

}  // namespace numoria
