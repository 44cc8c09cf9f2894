#pragma once
// The command line's arguments read into what they ask for.

#include <QCoreApplication>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "printing/print_settings.h"

namespace numoria {

// What the arguments ask for.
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
  PrintSettings Settings;

  // The answer key of the same sheets: saved as a PDF file, or printed.
  QString AnswerKeyFile;
  bool PrintAnswerKey = false;

  // The paper; the printer's default paper (A4 for a PDF file) when none is
  // named.
  std::optional<QPageSize::PageSizeId> Paper;
  bool Landscape = false;

  bool UsesPrinter() const { return ToPrinter || PrintAnswerKey; }
};

// The outcome of parsing: a request, or what is wrong with the arguments in
// the user's language (naming the argument and what it allows).
struct ParsedCommandLine {
  std::optional<CommandLineRequest> Request;
  QString Error;
};

class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)

 public:
  // `args` as QCoreApplication::arguments() gives them, the program's name
  // first. No arguments after it is the window.
  static ParsedCommandLine Parse(const QStringList& args);
  // The text --help shows: every option with its range and default.
  static QString HelpText();
};

}  // namespace numoria
