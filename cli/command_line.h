#pragma once
// Worksheets from the command line: `numoria` with arguments prints or saves
// sheets (and their answer key) without a window, and exits.

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "printing/print_run.h"

namespace numoria {

class GlyphStore;

// What the arguments ask for.
struct CommandLineRequest {
  enum class Action {
    Window,          // no arguments: the window
    Help,            // --help
    Version,         // --version
    ListPrinters,    // --list-printers
    DefaultPrinter,  // --default-printer
    Print,           // sheets (and perhaps their key) to a file or a printer
  };
  Action What = Action::Window;

  // Where the sheets go: a PDF file, or a printer (empty name: the default
  // printer). Neither when only the answer key is asked for.
  QString PdfFile;
  bool ToPrinter = false;
  QString Printer;

  // Sheets FirstSheet..FirstSheet+Sheets-1 (0-based) of set SetNumber; a new
  // set is dealt when SetNumber is 0.
  int Sheets = 1;
  int FirstSheet = 0;
  std::int32_t SetNumber = 0;

  bool AnswerStrip = true;
  bool AnswerBoxes = false;
  bool SheetNumbers = false;
  int GlyphTune = 0;
  int AnswerTune = 0;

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

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;         // printing or saving failed
inline constexpr int kExitBadArguments = 2;   // nothing was printed or written
inline constexpr int kExitInterrupted = 128;  // plus the signal's number: 130 for SIGINT, 143 for SIGTERM

class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)

 public:
  // `args` as QCoreApplication::arguments() gives them, the program's name
  // first. No arguments after it is the window.
  static ParsedCommandLine Parse(const QStringList& args);
  // The text --help shows: every option with its range and default.
  static QString HelpText();
};

// What the command line says about a run, in its own words: its options
// (--printer, --pdf, --list-printers) where the window names its controls.
class CommandLineMessages {
  Q_DECLARE_TR_FUNCTIONS(CommandLineMessages)

 public:
  // What to do after a run that failed with `result`; `file_option` is the
  // option that named the file it saved to (--pdf or --answer-key).
  static QString Advice(const RunResult& result, const QString& file_option);
  // After a stop signal: what went through (`drawn` sheets were finished
  // when it came; a PDF file `file` is then not written at all).
  static QString Stopped(const RunResult& result, const QString& file, int drawn);
  // The commands that do what is left, one a line.
  static QString RestIs(const QStringList& commands);
};

// How a command-line run is set up; tests change what they need.
struct CommandLineServices {
  // How long the print service may keep the program waiting for an answer.
  std::chrono::milliseconds AnswerLimit{std::chrono::seconds(30)};
  // Set (to the signal's number) when the run is to stop; null for never.
  // A run stops after the sheet being handed over, and walks away from a
  // wait for the print service within about half a second.
  const std::atomic<int>* StopSignal = nullptr;
  // Shows a line on the error stream that rewrites itself ("Printing sheet 12
  // of 36…"): for a person at a terminal.
  bool ShowProgress = false;
};

// Carries out the arguments (the program's name first) that are not the
// window's: parses, deals, prints or saves, and tells on `out` what went
// where and on `err` what went wrong. Returns the exit status: a failed write
// to either stream is a failure too. `end_at_once`, when given, is set when
// something is still asking the print service on a thread of its own (the
// program walked away from it): the program should then end without
// tidying up. Needs a QApplication.
int RunCommandLine(const QStringList& args, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                   const CommandLineServices& services = {}, bool* end_at_once = nullptr);

// Keeps the rest of this process from asking the print service anything:
// printer objects made from now on write PDF files only. For a run that
// only saves files.
void LeavePrintServiceAlone();

// For the tests of an interrupted run only: when the environment names a
// sheet count in NUMORIA_TEST_HOLD_AFTER_SHEET, the run writes "held" on the
// error stream once that many sheets are through, and waits there until a
// stop signal arrives, so that a test can send SIGINT or SIGTERM in the
// middle of a run without guessing when that is.
inline constexpr const char* kHoldAfterSheetVariable = "NUMORIA_TEST_HOLD_AFTER_SHEET";

}  // namespace numoria
