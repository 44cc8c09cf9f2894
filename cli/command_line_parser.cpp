/*
 * Reads the argument list into one request, or into the first error found. Parse rewrites the
 * --print=NAME form, lets QCommandLineParser match the arguments to the options table, settles the
 * action, and has each given option's Read fill the request. The checks on combinations come last
 * because they look at the fields Read has filled. The help text is built from the same AddOptions
 * call as the parser.
 */
#include "cli/command_line_parser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "cli/command_line_messages.h"
#include "cli/options.h"

namespace numoria {
namespace {

using Request = CommandLineRequest;

// `--print=NAME` is `--print --printer NAME`: the parser knows no option
// with a value that may be left out.
QStringList Expanded(const QStringList& args) {
  // "--print=Office" becomes "--print --printer Office". "--printer=Office" passes unchanged,
  // since the prefix includes the equals sign.
  QStringList out;
  const QString print = Option(OptionId::Print).Dashed();
  const QString prefix = print + u'=';
  for (const QString& a : args) {
    if (a.startsWith(prefix)) {
      out << print;
      const QString name = a.mid(prefix.size());
      // A bare "--print=" names no printer and counts as plain --print.
      if (!name.isEmpty()) out << Option(OptionId::Printer).Dashed() << name;
    } else {
      out << a;
    }
  }
  return out;
}

ParsedCommandLine Fail(const QString& error) { return {std::nullopt, error}; }

bool SaysWhere(OptionRole role) { return role == OptionRole::Destination || role == OptionRole::KeyDestination; }

}  // namespace

QString CommandLineParser::HelpText() {
  QCommandLineParser parser;
  AddOptions(parser);
  // "Usage: numoria [options]", however the program was started.
  QString text = parser.helpText();
  const QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) {
    const qsizetype at = text.indexOf(args.constFirst());
    // Only a program name found before the first line break is replaced, so the same word further
    // down in an option's description stays.
    if (at >= 0 && at < text.indexOf(u'\n')) text.replace(at, args.constFirst().size(), QStringLiteral("numoria"));
  }
  return text;
}

ParsedCommandLine CommandLineParser::Parse(const QStringList& args) {
  Request r;
  // The request still holds its default action, Window, and the error is empty.
  if (args.size() <= 1) return {r, {}};
  QCommandLineParser parser;
  AddOptions(parser);
  // parse() reports failure to its caller, where process() would print the message and end the
  // program itself.
  if (!parser.parse(Expanded(args))) {
    return Fail(parser.errorText() + u' ' + CommandLineMessages::tr("See numoria --help for the options."));
  }
  // This must come before any value is read: value() returns only the last one given, so an
  // earlier one would be lost silently.
  if (const CommandLineOption* repeated = RepeatedOption(parser)) {
    return Fail(CommandLineMessages::tr("%1 is given more than once: give it once.").arg(repeated->Dashed()));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(CommandLineMessages::tr("\"%1\" is not an option. See numoria --help for the options.")
                    .arg(parser.positionalArguments().constFirst()));
  }
  // Help, version or the printers, whatever else is given: the first of
  // them in the order of Action.
  r.What = Request::Action::Print;
  for (const CommandLineOption& o : CommandLineOptions()) {
    // Print is the last enumerator, so any other action is smaller and replaces it; --version
    // together with --help gives Help. The last name serves as the lookup key, and isSet finds the
    // option under whichever of its names was typed.
    if (o.Role == OptionRole::Action && parser.isSet(o.Names.constLast())) r.What = std::min(r.What, o.What);
  }
  // The other options are not read here, so a bad value beside --help raises no error.
  if (r.What != Request::Action::Print) return {r, {}};

  // Where things go first, then what is printed, each in the table's order.
  for (const bool where : {true, false}) {
    for (const CommandLineOption& o : CommandLineOptions()) {
      if (o.Role == OptionRole::Action || SaysWhere(o.Role) != where) continue;
      if (!parser.isSet(o.Names.constLast())) continue;
      // An option without a value name is a flag and gets an empty string. Read writes into the
      // request and returns the error text, empty when the value is accepted.
      const QString error = o.Read(o, o.ValueName.isEmpty() ? QString() : parser.value(o.Names.constLast()), r);
      if (!error.isEmpty()) return Fail(error);
    }
  }

  // The text goes to standard output, and nothing else goes anywhere.
  if (r.Text) {
    for (const CommandLineOption& o : CommandLineOptions()) {
      // The text option is skipped so that it cannot clash with itself. Asking the parser, not the
      // request, lets the message name the very option that conflicts.
      if (o.Id == OptionId::Text || !SaysWhere(o.Role) || !parser.isSet(o.Names.constLast())) continue;
      return Fail(CommandLineMessages::tr("%1 and %2 cannot be used together: %1 writes the sheets as text to standard output.")
                      .arg(Option(OptionId::Text).Dashed(), o.Dashed()));
    }
  }
  if (!r.PdfFile.isEmpty() && r.ToPrinter) {
    return Fail(CommandLineMessages::tr(
        "--pdf and --print (or --printer) cannot be used together: the sheets go to one place."));
  }
  if (!r.PdfFolder.isEmpty() && !r.PdfFile.isEmpty()) {
    return Fail(CommandLineMessages::tr("--pdf-each and --pdf cannot be used together: the sheets go to one place."));
  }
  if (!r.PdfFolder.isEmpty() && r.ToPrinter) {
    return Fail(CommandLineMessages::tr(
        "--pdf-each and --print (or --printer) cannot be used together: the sheets go to one place."));
  }
  if (!r.AnswerKeyFile.isEmpty() && r.PrintAnswerKey) {
    return Fail(CommandLineMessages::tr(
        "--answer-key and --print-answer-key cannot be used together: the answer key goes to one place."));
  }
  // Both paths are made absolute first, so "key.pdf" and the full path of that file in the working
  // folder count as the same.
  if (!r.PdfFile.isEmpty() && !r.AnswerKeyFile.isEmpty() &&
      QFileInfo(r.PdfFile).absoluteFilePath() == QFileInfo(r.AnswerKeyFile).absoluteFilePath()) {
    return Fail(
        CommandLineMessages::tr("--pdf and --answer-key name the same file: give the answer key a file of its own."));
  }
  // Options that only choose or style sheets end here, while an answer key on its own is enough to
  // go on.
  if (r.PdfFile.isEmpty() && r.PdfFolder.isEmpty() && !r.ToPrinter && !r.Text && r.AnswerKeyFile.isEmpty() &&
      !r.PrintAnswerKey) {
    return Fail(CommandLineMessages::tr(
        "Nothing to do: give --pdf FILE, --pdf-each DIR or --print, or --answer-key FILE or --print-answer-key. "
        "See numoria --help for the options."));
  }
  return {r, {}};
}

}  // namespace numoria
