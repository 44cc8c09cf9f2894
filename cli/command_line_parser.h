#pragma once
// The command line's arguments read into what they ask for, over the option
// table (options.h).

#include <QString>
#include <QStringList>
#include <optional>

#include "cli/command_line_request.h"

namespace numoria {

// The outcome of parsing: a request, or what is wrong with the arguments in
// the user's language (naming the argument and what it allows).
struct ParsedCommandLine {
  std::optional<CommandLineRequest> Request;
  QString Error;
};

class CommandLineParser {
 public:
  // `args` as QCoreApplication::arguments() gives them, the program's name
  // first. No arguments after it is the window.
  static ParsedCommandLine Parse(const QStringList& args);
  // The text --help shows: every option with its range and default.
  static QString HelpText();
};

}  // namespace numoria
