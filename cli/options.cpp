/*
 * Builds one table of command-line options and answers four needs from it: filling a
 * QCommandLineParser, reading a given option into a CommandLineRequest, finding an option given
 * twice, and writing the command for what is left of a run. A row carries plain function pointers
 * for its help, its reader and its writer. Readers return an error text, empty when the value is
 * good; writers return words, empty when the option has nothing to say, and RestCommand drops the
 * empty ones. The table is made once, on first use, and is constant from then on. Its rows must
 * stand in the order of OptionId, because Option looks a row up by index.
 */
#include "cli/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/command_line_messages.h"
#include "cli/shell_word.h"
#include "printing/run/typed_numbers.h"
#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/set_number.h"

namespace numoria {
namespace {

using Request = CommandLineRequest;
using Role = OptionRole;

// Links the name typed after --paper with Qt's page size. It is searched by name when reading and
// by Id when writing, so both columns must stay free of duplicates for a paper to come back as it
// went in.
struct PaperName {
  const char* Name;
  QPageSize::PageSizeId Id;
};
// B sizes are the JIS ones Japanese schools use (QPageSize::B5 is ISO).
constexpr std::array<PaperName, 6> kPapers{{{"A4", QPageSize::A4},
                                            {"B5", QPageSize::JisB5},
                                            {"B4", QPageSize::JisB4},
                                            {"A3", QPageSize::A3},
                                            {"Letter", QPageSize::Letter},
                                            {"Legal", QPageSize::Legal}}};

// In table order, for the help of --paper and for its error, so that a paper added to kPapers
// shows up in both.
QString PaperList() {
  QStringList names;
  for (const PaperName& p : kPapers) names << QString::fromLatin1(p.Name);
  return names.join(QStringLiteral(", "));
}

// The length is passed along because a string_view need not end in a null character.
QString NameOfFocus(Focus focus) {
  const std::string_view name = FocusName(focus);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// "all, add-to-10, …": the focuses' names in the order a teacher is offered
// them.
QString FocusList() {
  QStringList names;
  for (const Focus f : kOfferedFocuses) names << NameOfFocus(f);
  return names.join(QStringLiteral(", "));
}

// The empty result is for an Id outside kPapers. The reader of --paper takes its Ids from the same
// table, so a paper it has set is found here.
QString NameOfPaper(QPageSize::PageSizeId id) {
  for (const PaperName& p : kPapers) {
    if (p.Id == id) return QString::fromLatin1(p.Name);
  }
  return {};
}

// Readers, for what many options share.

QString ReadNothing(const CommandLineOption&, const QString&, Request&) { return {}; }

// A file name, or the error.
QString ReadFile(const CommandLineOption& self, const QString& value, QString& file) {
  // Stored as typed, before the check: trimming serves only to refuse a name of nothing but
  // blanks, and blanks around a real name are kept. After an error the request already holds the
  // refused name, so the caller has to go by the returned text.
  file = value;
  if (file.trimmed().isEmpty()) return CommandLineMessages::tr("%1 needs the name of a file.").arg(self.Dashed());
  return {};
}

// A fine-tune: a whole number from -kTuneLimit to kTuneLimit (full-width
// digits too, as in the window's fields), or the error.
QString ReadTune(const CommandLineOption& self, const QString& value, int& tune) {
  const std::optional<std::int32_t> n = ParseWholeNumber(value);
  // Both limits are included, and tune is written only when the number passes; text that is no
  // number and a number out of range share the one error below.
  if (n && *n >= -kTuneLimit && *n <= kTuneLimit) {
    tune = *n;
    return {};
  }
  // The four texts go into a single arg() call, which fills all places in one pass. With chained
  // calls, a typed value holding "%3" would itself be filled in by the next one.
  return CommandLineMessages::tr("%1 %2: give a whole number from %3 to %4.")
      .arg(self.Dashed(), value, QString::number(-kTuneLimit), QString::number(kTuneLimit));
}

// Writers, likewise.

QString WritesNothing(const CommandLineOption&, const RestOf&) { return {}; }

// An empty string is how a writer says that the switch is off; RestCommand then leaves it out.
QString Switch(const CommandLineOption& self, bool on) { return on ? self.Dashed() : QString(); }

// The value goes in as it is, so a caller passing the user's own text (a file or folder name)
// sends it through ShellWord first. The result is one string holding two words of the command,
// such as "--sheets 5-12".
QString WithValue(const CommandLineOption& self, const QString& value) { return self.Dashed() + u' ' + value; }

// 0 is the default and is left out; -3 for the glyph size becomes "--glyph-size -3".
QString Tune(const CommandLineOption& self, int tune) {
  return tune != 0 ? WithValue(self, QString::number(tune)) : QString();
}

// The one table. Descriptions are functions: they speak the language chosen
// when they are shown.
std::vector<CommandLineOption> MakeTable() {
  // A row gives its fields in the order CommandLineOption declares them. The lambdas capture
  // nothing, as they must to turn into function pointers, and reach their own row through self.
  // Only rows of the role Action name a last field; the others keep its default, Print. A new row
  // needs its OptionId at the same place in the enum.
  return {
      {OptionId::Pdf,
       Role::Destination,
       {QStringLiteral("pdf")},
       QStringLiteral("FILE"),
       [] { return CommandLineMessages::tr("Save the sheets as one PDF file FILE (written whole or not at all)."); },
       [](const CommandLineOption& self, const QString& value, Request& r) { return ReadFile(self, value, r.PdfFile); },
       [](const CommandLineOption& self, const RestOf& rest) {
         return rest.Request.PdfFile.isEmpty() ? QString() : WithValue(self, ShellWord(rest.Request.PdfFile));
       }},
      {OptionId::PdfEach,
       Role::Destination,
       {QStringLiteral("pdf-each")},
       QStringLiteral("DIR"),
       [] {
         return CommandLineMessages::tr(
             "Save each sheet as a PDF file of its own in the folder DIR, named by the set and the sheet's number "
             "(numoria-482913-01.pdf to numoria-482913-36.pdf), each written whole.");
       },
       [](const CommandLineOption& self, const QString& value, Request& r) {
         r.PdfFolder = value;
         if (r.PdfFolder.trimmed().isEmpty())
           return CommandLineMessages::tr("%1 needs the name of a folder.").arg(self.Dashed());
         // QString() and not {}: the lambda's return type is deduced from its return statements,
         // and bare braces have no type to deduce.
         return QString();
       },
       // The sheets saved before a failure stay saved: the rest goes beside them.
       [](const CommandLineOption& self, const RestOf& rest) {
         return rest.Request.PdfFolder.isEmpty() ? QString() : WithValue(self, ShellWord(rest.Request.PdfFolder));
       }},
      {OptionId::Print,
       Role::Destination,
       {QStringLiteral("print")},
       {},
       [] {
         return CommandLineMessages::tr(
             "Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on "
             "PRINTER instead, like --printer.");
       },
       [](const CommandLineOption&, const QString&, Request& r) {
         // Leaves r.Printer alone, so --print and --printer together give the same request in
         // either order: the name from --printer stays.
         r.ToPrinter = true;
         return QString();
       },
       // The printer printed on, by name (--printer comes back as
       // --print=NAME), unless the sheets went to a file.
       [](const CommandLineOption& self, const RestOf& rest) {
         // The lines below write at least a bare "--print", so without this test the rest of a run
         // saved to a file would also be sent to a printer.
         if (!rest.Request.PdfFile.isEmpty() || !rest.Request.PdfFolder.isEmpty()) return QString();
         // The printer really used goes before the one asked for. When the default printer was
         // used and its name is known, the rest names it, and so goes to the same printer even if
         // the default has changed since.
         const QString printer = rest.Queue.isEmpty() ? rest.Request.Printer : rest.Queue;
         // Option and name go through ShellWord together because they are one word of the command:
         // a queue called Office gives "--print=Office". The equals sign is needed, as --print is
         // declared as a switch and does not take the word after it as a value.
         return ShellWord(printer.isEmpty() ? self.Dashed() : self.Dashed() + u'=' + printer);
       }},
      {OptionId::Printer,
       Role::Destination,
       {QStringLiteral("printer")},
       QStringLiteral("PRINTER"),
       [] { return CommandLineMessages::tr("Print the sheets on the printer PRINTER (see --list-printers)."); },
       [](const CommandLineOption&, const QString& value, Request& r) {
         r.ToPrinter = true;
         r.Printer = value.trimmed();
         // An empty name in the request stands for the default printer, so a blank one has to be
         // refused here or the sheets would quietly go there.
         if (r.Printer.isEmpty())
           return CommandLineMessages::tr("--printer needs the name of a printer (see --list-printers).");
         return QString();
       },
       WritesNothing},
      {OptionId::Text,
       Role::Destination,
       {QStringLiteral("text")},
       {},
       [] {
         return CommandLineMessages::tr(
             "Write the problems and answers of the sheets to standard output as UTF-8 text, one line a problem: "
             "the sheet's label, the problem's number, the problem and its answer, separated by tabs. Not with "
             "--pdf, --pdf-each, --print or an answer key.");
       },
       [](const CommandLineOption&, const QString&, Request& r) {
         // Only notes the wish. That text does not go together with the other destinations is not
         // checked in this reader.
         r.Text = true;
         return QString();
       },
       // Text is written whole to standard output: there is no rest of it.
       WritesNothing},
      {OptionId::Sheets,
       Role::SheetRange,
       {QStringLiteral("sheets")},
       QStringLiteral("N|A-B"),
       [] {
         return CommandLineMessages::tr(
             "How many sheets: N from 1 to 36 (sheets 1 to N of the set), or A-B: sheets A to B of the set. "
             "Default: 1.");
       },
       [](const CommandLineOption&, const QString& value, Request& r) {
         const std::optional<SheetRange> range = ParseSheetRange(value, kSheets);
         if (!range) {
           return CommandLineMessages::tr(
                      "--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B "
                      "from 1 to 36 and A not above B.")
               .arg(value);
         }
         // First counts from 0, as the writer below shows by adding 1 to it.
         r.Settings.FirstSheet = range->First;
         r.Settings.Sheets = range->Count;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         // First 4 and Count 8 give "5-12". The A-B form is used even for a single sheet: First 11
         // and Count 1 give "12-12", since a bare "12" would be read as sheets 1 to 12.
         return WithValue(
             self, QStringLiteral("%1-%2").arg(rest.Sheets.First + 1).arg(rest.Sheets.First + rest.Sheets.Count));
       }},
      {OptionId::Set,
       Role::SetNumber,
       {QStringLiteral("set")},
       QStringLiteral("NUMBER"),
       [] {
         return CommandLineMessages::tr(
             "Deal the set NUMBER (100000 to 999999) again. Default: a new set is dealt, and its number is told.");
       },
       [](const CommandLineOption&, const QString& value, Request& r) {
         const auto n = ParseWholeNumber(value);
         // The request is changed only after the number has passed both tests; there a SetNumber
         // of 0 stands for dealing a new set.
         if (!n || !IsSetNumber(*n)) {
           return CommandLineMessages::tr("--set %1: a set number has six digits, from %2 to %3.")
               .arg(value, QString::number(kFirstSetNumber), QString::number(kLastSetNumber));
         }
         r.Settings.SetNumber = *n;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         // The number of the set that was dealt, not the one in the request: that is 0 when a new
         // set was asked for, and the rest would then come from some other set.
         return WithValue(self, QString::number(rest.SetNumber));
       }},
      {OptionId::Focus,
       Role::SetNumber,
       {QStringLiteral("focus")},
       QStringLiteral("NAME"),
       [] {
         return CommandLineMessages::tr(
                    "Deal a set that practises one unit, NAME being one of %1 (all: the fourteen kinds, one of "
                    "each). Default: all.")
             .arg(FocusList());
       },
       [](const CommandLineOption&, const QString& value, Request& r) {
         // Blanks around the name and capitals do not matter: " Add-To-10 " is looked up as
         // "add-to-10". Errors quote the value as it was typed.
         const std::optional<Focus> focus = FocusFromName(value.trimmed().toLower().toStdString());
         if (!focus) return CommandLineMessages::tr("--focus %1: the focuses are %2.").arg(value, FocusList());
         r.Settings.Focus = *focus;
         return QString();
       },
       // The fourteen-type set is the default: only another focus is named.
       [](const CommandLineOption& self, const RestOf& rest) {
         const Focus focus = rest.Request.Settings.Focus;
         return focus == Focus::All ? QString() : WithValue(self, NameOfFocus(focus));
       }},
      {OptionId::NoAnswers,
       Role::Look,
       {QStringLiteral("no-answers")},
       {},
       [] { return CommandLineMessages::tr("Leave out the answers along the bottom edge of each sheet."); },
       [](const CommandLineOption&, const QString&, Request& r) {
         r.Settings.AnswerStrip = false;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         // The setting says that the strip is there and the option that it is not, hence the
         // negation.
         return Switch(self, !rest.Request.Settings.AnswerStrip);
       }},
      {OptionId::AnswerBoxes,
       Role::Look,
       {QStringLiteral("answer-boxes")},
       {},
       [] { return CommandLineMessages::tr("Draw an answer box beside every problem."); },
       [](const CommandLineOption&, const QString&, Request& r) {
         r.Settings.AnswerBoxes = true;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         return Switch(self, rest.Request.Settings.AnswerBoxes);
       }},
      {OptionId::SheetNumbers,
       Role::Look,
       {QStringLiteral("sheet-numbers")},
       {},
       [] { return CommandLineMessages::tr("Print the set and sheet number (such as 482913-12) on every sheet."); },
       [](const CommandLineOption&, const QString&, Request& r) {
         r.Settings.SheetNumbers = true;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         return Switch(self, rest.Request.Settings.SheetNumbers);
       }},
      {OptionId::GlyphSize,
       Role::Look,
       {QStringLiteral("glyph-size")},
       QStringLiteral("N"),
       [] { return CommandLineMessages::tr("Size fine-tune of the problem digits, from -16 to 16. Default: 0."); },
       [](const CommandLineOption& self, const QString& value, Request& r) {
         return ReadTune(self, value, r.Settings.GlyphTune);
       },
       [](const CommandLineOption& self, const RestOf& rest) { return Tune(self, rest.Request.Settings.GlyphTune); }},
      {OptionId::AnswerSize,
       Role::Look,
       {QStringLiteral("answer-size")},
       QStringLiteral("N"),
       [] { return CommandLineMessages::tr("Size fine-tune of the answer digits, from -16 to 16. Default: 0."); },
       [](const CommandLineOption& self, const QString& value, Request& r) {
         return ReadTune(self, value, r.Settings.AnswerTune);
       },
       [](const CommandLineOption& self, const RestOf& rest) { return Tune(self, rest.Request.Settings.AnswerTune); }},
      {OptionId::AnswerKey,
       Role::KeyDestination,
       {QStringLiteral("answer-key")},
       QStringLiteral("FILE"),
       [] { return CommandLineMessages::tr("Also save the answer key of the same sheets as the PDF file FILE."); },
       [](const CommandLineOption& self, const QString& value, Request& r) {
         return ReadFile(self, value, r.AnswerKeyFile);
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         return rest.Request.AnswerKeyFile.isEmpty() ? QString()
                                                     : WithValue(self, ShellWord(rest.Request.AnswerKeyFile));
       }},
      {OptionId::PrintAnswerKey,
       Role::KeyDestination,
       {QStringLiteral("print-answer-key")},
       {},
       [] {
         return CommandLineMessages::tr(
             "Also print the answer key of the same sheets (on the printer of --print, or the default printer).");
       },
       [](const CommandLineOption&, const QString&, Request& r) {
         r.PrintAnswerKey = true;
         return QString();
       },
       // On the default printer only: a named printer takes the sheets too.
       [](const CommandLineOption& self, const RestOf& rest) {
         const Request& r = rest.Request;
         // A key saved to a file is written by --answer-key, so this switch stays out of that
         // command. For a key on a named printer neither row of the role KeyDestination writes a
         // word, and RestCommand returns an empty command.
         return Switch(self, r.AnswerKeyFile.isEmpty() && r.PrintAnswerKey && r.Printer.isEmpty());
       }},
      {OptionId::Paper,
       Role::Look,
       {QStringLiteral("paper")},
       QStringLiteral("NAME"),
       [] {
         return CommandLineMessages::tr(
                    "The paper: %1 (B5 and B4 are the JIS sizes). Default: the printer's default paper; A4 for a PDF "
                    "file.")
             .arg(PaperList());
       },
       [](const CommandLineOption&, const QString& value, Request& r) {
         const QString name = value.trimmed();
         for (const PaperName& p : kPapers) {
           // Capitals do not matter, and the loop may run on after a match because the names
           // differ from each other.
           if (name.compare(QLatin1String(p.Name), Qt::CaseInsensitive) == 0) r.Paper = p.Id;
         }
         // Tests the request itself, so it counts on Paper being empty beforehand, that is, on the
         // option being read once into a fresh request. RepeatedOption is there to find a --paper
         // given twice.
         if (!r.Paper) return CommandLineMessages::tr("--paper %1: the papers are %2.").arg(value, PaperList());
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) {
         // Comes back in the table's spelling: "--paper b5" is written as "--paper B5".
         return rest.Request.Paper ? WithValue(self, NameOfPaper(*rest.Request.Paper)) : QString();
       }},
      {OptionId::Landscape,
       Role::Look,
       {QStringLiteral("landscape")},
       {},
       [] { return CommandLineMessages::tr("Print across the paper (landscape)."); },
       [](const CommandLineOption&, const QString&, Request& r) {
         r.Landscape = true;
         return QString();
       },
       [](const CommandLineOption& self, const RestOf& rest) { return Switch(self, rest.Request.Landscape); }},
      {OptionId::ListPrinters,
       Role::Action,
       {QStringLiteral("list-printers")},
       {},
       [] {
         return CommandLineMessages::tr(
             "List the names of the printers, one a line, then exit. Nothing is listed when there is no printer.");
       },
       ReadNothing,
       WritesNothing,
       Request::Action::ListPrinters},
      {OptionId::DefaultPrinter,
       Role::Action,
       {QStringLiteral("default-printer")},
       {},
       [] {
         return CommandLineMessages::tr(
             "Show the name of the default printer, then exit. Nothing is shown when there is none.");
       },
       ReadNothing,
       WritesNothing,
       Request::Action::DefaultPrinter},
      {OptionId::ListFocuses,
       Role::Action,
       {QStringLiteral("list-focuses")},
       {},
       [] {
         return CommandLineMessages::tr(
             "List the units --focus takes, one a line in the window's order, then exit: the name, the grade (1 "
             "to 6, empty for all) and the title, separated by tabs.");
       },
       ReadNothing,
       WritesNothing,
       Request::Action::ListFocuses},
      {OptionId::Help,
       Role::Action,
       {QStringLiteral("h"), QStringLiteral("help")},
       {},
       [] { return CommandLineMessages::tr("Show these options, then exit."); },
       ReadNothing,
       WritesNothing,
       Request::Action::Help},
      {OptionId::Version,
       Role::Action,
       {QStringLiteral("version")},
       {},
       [] { return CommandLineMessages::tr("Show the version, then exit."); },
       ReadNothing,
       WritesNothing,
       Request::Action::Version},
  };
}

// Help() is called here, so the help text is fixed in the language in force at this moment;
// translations have to be installed before AddOptions runs. It is the value name that makes Qt
// expect a value: without one the option is a switch.
QCommandLineOption ParserOption(const CommandLineOption& o) {
  return o.ValueName.isEmpty() ? QCommandLineOption(o.Names, o.Help())
                               : QCommandLineOption(o.Names, o.Help(), o.ValueName);
}

}  // namespace

// Built on the first call, which C++ makes safe between threads, and kept until the program ends.
// References and pointers to rows, such as those from Option and RepeatedOption, therefore stay
// valid.
const std::vector<CommandLineOption>& CommandLineOptions() {
  static const std::vector<CommandLineOption> table = [] {
    // The order is checked while the table is being made, but only in builds where Q_ASSERT is
    // active. Elsewhere a misplaced row would go unnoticed and Option would return the wrong one.
    std::vector<CommandLineOption> t = MakeTable();
    // Option(id) finds a row by its place.
    for (std::size_t i = 0; i < t.size(); ++i) Q_ASSERT(static_cast<std::size_t>(t[i].Id) == i);
    return t;
  }();
  return table;
}

// The enum's value is the index: OptionId::Sheets is 5, the sixth row. There is no range check, so
// the id must be one of the enum's own values.
const CommandLineOption& Option(OptionId id) { return CommandLineOptions()[static_cast<std::size_t>(id)]; }

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(CommandLineMessages::tr(
      "Numoria prints arithmetic worksheets. Without options it opens its window; with options it "
      "prints or saves the sheets without a window, and exits."));
  // An option that follows a stray word is still read as an option and not as one more positional
  // argument.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  // Qt lists options in the order they are added, so the table's order is the help's order. Names
  // must be unique over the whole table, as addOption turns down a name already taken.
  for (const CommandLineOption& o : CommandLineOptions()) parser.addOption(ParserOption(o));
}

// The parser must have parsed its arguments already. The search follows the table, not the command
// line: with --text twice and then --pdf twice, it is --pdf that is returned.
const CommandLineOption* RepeatedOption(const QCommandLineParser& parser) {
  // Holds an entry for each time an option was given, under the name that was used.
  const QStringList given = parser.optionNames();
  for (const CommandLineOption& o : CommandLineOptions()) {
    qsizetype times = 0;
    // Adds up all names of one option, so that "-h --help" counts 1 + 1 = 2 and is found as a
    // repeat.
    for (const QString& name : o.Names) times += given.count(name);
    if (times > 1) return &o;
  }
  return nullptr;
}

// Goes through the table once for each role, because the command's order is not the table's:
// --sheets stands before --set there but is written after it. Sheets 5 to 12 of set 482913, saved
// to out.pdf without answers, give "numoria --pdf out.pdf --set 482913 --sheets 5-12
// --no-answers".
QString RestCommand(OptionRole where, const RestOf& rest) {
  QStringList words;
  for (const OptionRole role : {where, Role::SetNumber, Role::SheetRange, Role::Look}) {
    for (const CommandLineOption& o : CommandLineOptions()) {
      if (o.Role != role) continue;
      const QString written = o.Rest(o, rest);
      if (!written.isEmpty()) words << written;
    }
    // Has to be asked right after the first role. The writers of --set and --sheets give words for
    // any run, so later on the list would no longer be empty and a command without a destination
    // would come out.
    if (role == where && words.isEmpty()) return {};
  }
  // The pieces are joined as they are. Quoting is the writers' work, and since a piece may hold an
  // option and its value, quoting here would make one word of the two.
  return (QStringList{QStringLiteral("numoria")} + words).join(u' ');
}

}  // namespace numoria
