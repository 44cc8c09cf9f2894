/*
 * Makes the front ends' QPrinter objects, each owned by the caller.
 */
#include "printing/printers/printer_maker.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "printing/printers/paper_in_force.h"

namespace numoria {

std::unique_ptr<QPrinter> MakePrinter(const QPrinterInfo& queue) {
  if (queue.isNull()) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseDefaultPaper(*printer);
    return printer;
  }
  auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
  // The size comes from the queue information already at hand, which spares UseDefaultPaper a
  // lookup by name.
  UseDefaultPaper(*printer, queue.defaultPageSize());
  return printer;
}

std::unique_ptr<QPrinter> MakePdfEngine() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Set explicitly, because a new QPrinter takes the native format when the system has a default
  // printer.
  printer->setOutputFormat(QPrinter::PdfFormat);
  return printer;
}

}  // namespace numoria
