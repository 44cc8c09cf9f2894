#pragma once
// The command line's options, each written once: its names, its value, its
// help, how it is read into a request, and how a command that prints what is
// left of a run writes it again. Parsing, --help, the check for an option
// given twice and those commands all read this table.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "cli/command_line_request.h"
#include "printing/run/run_settings.h"

class QCommandLineParser;

namespace numoria {

// The options the program itself names (in its messages, and where one
// option stands for another); each is a row of the table.
enum class OptionId {
  Pdf,
  PdfEach,
  Print,
  Printer,
  Text,
  Sheets,
  Set,
  Focus,
  NoAnswers,
  AnswerBoxes,
  SheetNumbers,
  GlyphSize,
  AnswerSize,
  AnswerKey,
  PrintAnswerKey,
  Paper,
  Landscape,
  ListPrinters,
  DefaultPrinter,
  ListFocuses,
  Help,
  Version,
};

// What an option is about; a command for the rest of a run writes its
// options in this order (where to, which set, which sheets, how they look).
enum class OptionRole {
  Destination,     // where the sheets go
  KeyDestination,  // where the answer key goes
  SetNumber,       // which set (its number and its focus)
  SheetRange,      // which sheets of it
  Look,            // how the sheets look
  Action,          // something else than printing: help, version, printers
};

// What a command for the rest of a run is about.
struct RestOf {
  const CommandLineRequest& Request;
  std::int32_t SetNumber = 0;  // the set that was dealt
  SheetRange Sheets;           // the sheets the command prints
  QString Queue;               // the printer printed on, once known
};

struct CommandLineOption {
  OptionId Id;
  OptionRole Role;
  QStringList Names;  // the short name first; the last is the long one
  QString ValueName;  // empty for a switch
  // Its line in --help, in the user's language.
  QString (*Help)();
  // Reads the option (given, with `value`) into `request`; what is wrong
  // with it in the user's language, empty when nothing is.
  QString (*Read)(const CommandLineOption& self, const QString& value, CommandLineRequest& request);
  // Its words in a command for the rest of a run; empty when it has none.
  QString (*Rest)(const CommandLineOption& self, const RestOf& rest);
  // For an option of the role Action: what it asks for.
  CommandLineRequest::Action What = CommandLineRequest::Action::Print;

  // "--pdf".
  QString Dashed() const { return QStringLiteral("--") + Names.constLast(); }
};

// Every option, in the order --help lists them.
const std::vector<CommandLineOption>& CommandLineOptions();
const CommandLineOption& Option(OptionId id);

// A parser that knows every option, with the program's description.
void AddOptions(QCommandLineParser& parser);
// The first option given more than once, if any.
const CommandLineOption* RepeatedOption(const QCommandLineParser& parser);

// The command that prints the part of a run `rest` names: to where the
// options of role `where` (Destination or KeyDestination) say; empty when
// they say nowhere.
QString RestCommand(OptionRole where, const RestOf& rest);

}  // namespace numoria
