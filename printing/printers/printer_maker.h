#pragma once
// The printer objects of the front ends, made one way for both.

#include <memory>

class QPrinter;
class QPrinterInfo;

namespace numoria {

// A high-resolution printer for `queue`, or for the system's default printer
// when `queue` is null (a PDF printer when there is none), on its default
// paper (UseDefaultPaper). Asks the print service about the printer: call it
// where the caller can walk away.
std::unique_ptr<QPrinter> MakePrinter(const QPrinterInfo& queue);
// A high-resolution printer that writes PDF, for drawing PdfDocuments.
std::unique_ptr<QPrinter> MakePdfEngine();

}  // namespace numoria
