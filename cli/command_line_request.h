#pragma once
// What the command line's arguments ask for: a plain request, read by the
// option table (options.h) and the parser, carried out by the rest of cli/.

#include <QPageSize>
#include <QString>
#include <optional>

#include "printing/run/run_settings.h"

namespace numoria {

struct CommandLineRequest {
  // In the order they win when more than one is given.
  enum class Action {
    Window,          // no arguments: the window
    Help,            // --help
    Version,         // --version
    ListPrinters,    // --list-printers
    DefaultPrinter,  // --default-printer
    ListFocuses,     // --list-focuses
    Print,           // sheets (and perhaps their key) to a file or a printer
  };
  Action What = Action::Window;

  // Where the sheets go: a PDF file, a folder of one PDF file a sheet, or a
  // printer (empty name: the default printer). None when only the answer key
  // is asked for.
  QString PdfFile;
  QString PdfFolder;
  bool ToPrinter = false;
  QString Printer;
  // Or the sheets' problems and answers as text on standard output.
  bool Text = false;

  // Which sheets of which set (a new set is dealt when SetNumber is 0), and
  // how they look.
  RunSettings Settings;

  // The answer key of the same sheets: saved as a PDF file, or printed.
  QString AnswerKeyFile;
  bool PrintAnswerKey = false;

  // The paper; the printer's default paper (A4 for a PDF file) when none is
  // named.
  std::optional<QPageSize::PageSizeId> Paper;
  bool Landscape = false;

  bool UsesPrinter() const { return ToPrinter || PrintAnswerKey; }
};

}  // namespace numoria
