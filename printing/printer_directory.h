#pragma once
// The printers there are, and the default one, asked along the print path in
// use: the one place the command line asks.

#include <QString>
#include <QStringList>

#include "printing/print_path.h"
#include "printing/print_problem.h"

namespace numoria {

struct PrinterList {
  QStringList Names;
  QString Default;       // empty when there is none
  PrintProblem Problem;  // ServiceNotRunning when the print service could not be asked
};

// Over libcups: PrintService::ListQueues (queues and "queue/instance"
// names). Through Qt's print engine: QPrinterInfo's printer names and
// default; the engine has no failure to tell, so "no printer" and "no print
// service" look alike there. Either may wait as long as the system takes:
// call it where the caller can walk away.
PrinterList ListPrinters(PrintPath path = DefaultPrintPath());
// Only the default printer's name (one question to the print service over
// libcups); empty, without a problem, when there is none.
QString DefaultPrinter(PrintProblem& problem, PrintPath path = DefaultPrintPath());

}  // namespace numoria
