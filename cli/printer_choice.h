#pragma once
// The printers of a command-line run: the print service is asked about the
// printer (its name, its default paper, the paper asked for), so this is
// done where the program can walk away from it.

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

#include "cli/exit_status.h"
#include "printing/printers/paper_in_force.h"
#include "printing/run/print_problem.h"

namespace numoria {

// Where the sheets and their answer key go, and on what paper.
struct PrinterChoice {
  QString Printer;  // a printer by name; empty: the default printer
  bool SheetsToPrinter = false;
  bool KeyToPrinter = false;
  QString SheetsFile;                          // a PDF file, or empty
  QString SheetsFolder;                        // a folder of one PDF file a sheet, or empty
  QString KeyFile;                             // likewise
  std::optional<QPageSize::PageSizeId> Paper;  // none: the printer's default paper, A4 for a file
  bool Landscape = false;
};

struct MadePrinters {
  std::unique_ptr<QPrinter> Engine;  // draws the PDF documents of the runs
  std::optional<PrintTarget> Sheets;
  std::optional<PrintTarget> Key;
  // What went wrong: a problem of the print service, or words of our own
  // with their exit status.
  PrintProblem Problem;
  QString Error;
  int Status = kExitOk;
};

// Makes them all together (the queue first: a paper it cannot have stops
// everything before anything is printed).
MadePrinters MakePrinters(const PrinterChoice& choice);

}  // namespace numoria
