/*
 * Answers which printers exist and which is the default by asking PrintService on the Cups path,
 * where the build has it, and Qt's QPrinterInfo otherwise.
 */
#include "printing/printer_directory.h"

#include <QPrinterInfo>

#if NUMORIA_PRINTS_THROUGH_CUPS
#include "printing/print_service.h"
#endif

namespace numoria {

PrinterList ListPrinters(PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  if (path == PrintPath::Cups) {
    PrintService::Queues queues = PrintService::ListQueues();
    return {std::move(queues.Names), std::move(queues.Default), std::move(queues.Problem)};
  }
#endif
  (void)path;
  PrinterList list;
  list.Names = QPrinterInfo::availablePrinterNames();
  list.Default = QPrinterInfo::defaultPrinterName();
  return list;
}

QString DefaultPrinter(PrintProblem& problem, PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  if (path == PrintPath::Cups) return PrintService::DefaultQueue(problem);
#endif
  (void)path;
  (void)problem;
  // `problem` is not reset on this path, so the caller keeps whatever it passed in.
  return QPrinterInfo::defaultPrinterName();
}

}  // namespace numoria
