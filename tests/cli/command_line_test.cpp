// The command line, run as the real program: arguments good and bad, PDF
// files of sheets and of their answer key, no display at all, and a stop
// signal in the middle of a run. Nothing here reaches a print spooler.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <utility>

#include "cli/command_line.h"
#include "cli/command_line_messages.h"
#include "cli/command_line_parser.h"
#include "cli/options.h"
#include "cli/terminal.h"
#include "printing/pdf/pdf_file_device.h"
#include "printing/run/print_run.h"
#include "printing/run/unit_titles.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "support/app_fakes.h"
#include "support/file_bytes.h"
#include "support/languages.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/spooler.h"
#include "types/generation.h"
#include "version.h"

namespace numoria::test {
namespace {

// The expected texts below spell this number out as 482913, so they must change with it. One test
// also deals `kSet + 1`, so it has to stay below 999999, the highest set number.
constexpr std::int32_t kSet = 482913;

using Outcome = ProgramOutcome;

// The program's environment: no print service, no D-Bus, English unless
// `language` says otherwise; `display` false takes every display away.
QProcessEnvironment Environment(const QString& language = QStringLiteral("en"), bool display = true) {
  // The base is the environment the tests run in, so whatever is not set or removed here reaches
  // the program unchanged.
  QProcessEnvironment env = SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), language);
  // The socket path does not exist, so a connection fails at once and the program reports that the
  // service "is not running". Tests that need a service insert their own address over this one
  // afterwards.
  env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
  if (display) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    // QT_QPA_PLATFORM has to go as well: a value inherited from the test run could name the
    // offscreen platform and hide that the program had no display to open.
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(v));
  }
  return env;
}

Outcome RunProgram(const QStringList& args, const QProcessEnvironment& env = Environment()) {
  // The program runs as a process of its own, so its exit status, its two output streams and its
  // language are seen as a user's shell would see them, untouched by the state of this test
  // process.
  return RunExecutable(QStringLiteral(NUMORIA_EXE), args, env);
}

struct PdfFacts {
  // The value when pdfinfo fails or prints no page count. No expected count is negative, so a
  // missing or broken file fails the comparison instead of passing as empty.
  int Pages = -1;
  QSizeF PageSize;  // points
};

PdfFacts Facts(const QString& file) {
  std::string out;
  PdfFacts f;
  // The numbers come from pdfinfo, a reader independent of the code that wrote the file. A line
  // such as "Pages: 36" gives 36, and "Page size: 612 x 792 pts" gives 612 by 792. When the tool
  // fails, the page size stays an invalid QSizeF.
  if (RunTool({"pdfinfo", file.toStdString()}, {}, &out) != 0) return f;
  const QString text = QString::fromStdString(out);
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
  if (pages.hasMatch()) f.Pages = pages.captured(1).toInt();
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
  if (size.hasMatch()) f.PageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  return f;
}

// Page `page` (1-based) of a PDF as grey pixels at 50 dpi.
QImage Page(const QString& file, int page, const QString& scratch) {
  const QString prefix = QDir(scratch).filePath(QStringLiteral("page"));
  // The picture has the same name for each page asked for. Without removing the old one, a
  // conversion that wrote nothing could pass off the previous page as this one.
  QFile::remove(prefix + QStringLiteral(".pgm"));
  const std::string n = std::to_string(page);
  // With -singlefile pdftoppm adds no page number to the name, so the result is always the prefix
  // plus ".pgm". A failure returns a null image. Two null images compare equal, so a comparison
  // means something only when one side is known not to be null.
  if (RunTool({"pdftoppm", "-r", "50", "-gray", "-f", n, "-l", n, "-singlefile", file.toStdString(),
               prefix.toStdString()}) != 0) {
    return {};
  }
  // QImage's comparison takes the format into account as well as the pixels, so both sides are
  // brought to the same one.
  return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Hidden files are listed too, so a temporary file left behind under a dotted name is noticed. The
// names come sorted, and a folder that does not exist gives an empty list, just as an empty one
// does.
QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

// ---------------------------------------------------------------------------
// Arguments: what the program says and how it ends. `%D` in an argument is
// the test's scratch folder. A bad argument writes nothing at all.

struct ArgumentCase {
  // A case passes when the exit status is equal and every pattern in both lists is found. An empty
  // list asks for nothing by itself; the test adds the rule about which stream must stay silent.
  const char* Name;
  QStringList Args;
  int Status;
  QStringList OutHas;  // regular expressions
  QStringList ErrHas;
};

// GoogleTest prints parameters with this operator when a test is listed or fails; without it the
// output would be a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) { return os << c.Name; }

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, EndWithTheirStatusAndWords) {
  const ArgumentCase& c = GetParam();
  QTemporaryDir dir;
  QStringList args;
  // The copy is needed because replace() changes the string it is called on, and the case is
  // shared and const.
  for (const QString& a : c.Args) args << QString(a).replace(QStringLiteral("%D"), dir.path());
  const Outcome o = RunProgram(args);
  EXPECT_EQ(o.Status, c.Status) << o;
  // --help wraps its descriptions: they are matched with their lines joined.
  for (const QString& re : c.OutHas) {
    // Both forms are tried because the patterns need different things. One with "\n" in it, such
    // as the usage line, can match only the text as printed, while one such as "--sheets
    // <N\|A-B>.*1 to 36.*Default: 1" fails there when the description is wrapped, since "." does
    // not match a line break.
    EXPECT_TRUE(QRegularExpression(re).match(o.Out).hasMatch() ||
                QRegularExpression(re).match(o.Out.simplified()).hasMatch())
        << "stdout lacks " << re.toStdString() << "\n"
        << o;
  }
  for (const QString& re : c.ErrHas) {
    EXPECT_TRUE(QRegularExpression(re).match(o.Err).hasMatch()) << "stderr lacks " << re.toStdString() << "\n" << o;
  }
  // The streams are kept strictly apart: a good run is silent on standard error, and a failed or
  // refused one is silent on standard output, so a script reading the output never takes an error
  // for a result.
  if (c.Status == kExitOk) {
    EXPECT_EQ(o.Err, QString()) << o;
  } else {
    EXPECT_EQ(o.Out, QString()) << o;
  }
  // Only a bad argument promises an empty folder. A run that fails later is not checked for files
  // here.
  if (c.Status == kExitBadArguments) {
    EXPECT_EQ(FilesIn(dir.path()), QStringList()) << "a bad argument wrote a file";
  }
}

// Kept as plain text. The Version case escapes it before building its pattern, or a dot in the
// version would match any character.
const QString kVersion = QString::fromLatin1(kAppVersion);

// Each case gives its name, arguments, status, patterns for standard output and patterns for
// standard error. Where no set is given the number is not known beforehand, so the pattern
// captures it from the heading and asks for it again with \1 in the command to repeat. That
// command spells the sheets out as a range: "--sheets 2" comes back as "--sheets 1-2", and a run
// without --sheets as "1-1". Settings that were given, such as --sheet-numbers or --answer-size
// -3, have to come back too.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    ::testing::Values(
        // --help lists every option with its range and default.
        ArgumentCase{"Help",
                     {"--help"},
                     kExitOk,
                     {"^Usage: numoria \\[options\\]\n",
                      "--pdf <FILE>",
                      "--print ",
                      "--printer <PRINTER>",
                      "--sheets <N\\|A-B>.*1 to 36.*Default: 1",
                      "--set <NUMBER>.*100000 to 999999",
                      "--no-answers",
                      "--answer-boxes",
                      "--sheet-numbers",
                      "--glyph-size <N>.*-16 to 16.*Default: 0",
                      "--answer-size <N>.*-16 to 16.*Default: 0",
                      "--answer-key <FILE>",
                      "--print-answer-key",
                      "--paper <NAME>.*A4, B5, B4, A3, Letter, Legal",
                      "--landscape",
                      "--list-printers",
                      "--version",
                      "--focus <NAME>.*all, add-to-10, subtract-to-10, add-carry, subtract-borrow, times-tables, "
                      "column-add-2, column-subtract-2, divide-exact, divide-remainder, column-add-3, "
                      "column-subtract-3, column-multiply-1, column-multiply-2, decimals, whole-numbers, "
                      "long-division-1, long-division-2, fraction-sums, fraction-products, "
                      "fraction-quotients.*Default: all",
                      "--text ",
                      "--list-focuses"},
                     {}},
        ArgumentCase{
            "Version", {"--version"}, kExitOk, {"^Numoria " + QRegularExpression::escape(kVersion) + "\n$"}, {}},
        // Without a print service: nothing on standard output, the reason on
        // standard error.
        ArgumentCase{"ListWithoutPrintService", {"--list-printers"}, kExitFailed, {}, {"is not running"}},
        ArgumentCase{"DefaultWithoutPrintService", {"--default-printer"}, kExitFailed, {}, {"is not running"}},
        ArgumentCase{"ShortHelp", {"-h"}, kExitOk, {"^Usage: numoria \\[options\\]\n", "-h, --help"}, {}},
        // Good runs: one line a result.
        ArgumentCase{"SheetRangeOfAGivenSet",
                     {"--pdf", "%D/a.pdf", "--set", "482913", "--sheets", "2-4"},
                     kExitOk,
                     {"^Set 482913: sheets 2-4 saved to .*/a\\.pdf\n$"},
                     {}},
        ArgumentCase{"NewSetIsTold", {"--pdf", "%D/a.pdf"}, kExitOk, {"^Set [1-9][0-9]{5}: sheet 1 saved to "}, {}},
        ArgumentCase{"FullWidthDigits",
                     {"--pdf", "%D/a.pdf", "--set", "４８２９１３", "--sheets", "３－５", "--glyph-size", "－３"},
                     kExitOk,
                     {"^Set 482913: sheets 3-5 saved to "},
                     {}},
        ArgumentCase{"SheetsAndKey",
                     {"--pdf", "%D/a.pdf", "--set", "482913", "--sheets", "3", "--answer-key", "%D/k.pdf"},
                     kExitOk,
                     {"^Set 482913: sheets 1-3 saved to .*/a\\.pdf\nSet 482913: the answer key of sheets 1-3 saved "
                      "to .*/k\\.pdf\n$"},
                     {}},
        ArgumentCase{"SheetRangeWithWaveDash",
                     {"--pdf", "%D/a.pdf", "--set", "482913", "--sheets", "3〜5"},
                     kExitOk,
                     {"^Set 482913: sheets 3-5 saved to "},
                     {}},
        ArgumentCase{"SheetRangeWithTilde",
                     {"--pdf", "%D/a.pdf", "--set", "482913", "--sheets", "3~5"},
                     kExitOk,
                     {"^Set 482913: sheets 3-5 saved to "},
                     {}},
        ArgumentCase{"SheetRangeWithFullWidthTilde",
                     {"--pdf", "%D/a.pdf", "--set", "482913", "--sheets", "３～５"},
                     kExitOk,
                     {"^Set 482913: sheets 3-5 saved to "},
                     {}},
        // Printing or saving fails: what happened, what to do in the command
        // line's words, and the command for the same set.
        ArgumentCase{"PrintWithoutPrintService",
                     {"--print", "--sheets", "2", "--sheet-numbers"},
                     kExitFailed,
                     {},
                     {"is not running", "Start the print service",
                      "^Set ([1-9][0-9]{5}), sheets 1-2:\n[\\s\\S]*\n  numoria --print --set \\1 --sheets 1-2 "
                      "--sheet-numbers\n$"}},
        ArgumentCase{
            "PrintAFocusWithoutPrintService",
            {"--print", "--focus", "whole-numbers", "--sheets", "2"},
            kExitFailed,
            {},
            {"^Set ([1-9][0-9]{5}), whole numbers, sheets 1-2:\n[\\s\\S]*\n  numoria --print --set \\1 --focus "
             "whole-numbers --sheets 1-2\n$"}},
        ArgumentCase{"FolderMissing",
                     {"--pdf", "%D/no/such/folder/a.pdf", "--set", "482913", "--answer-size", "-3"},
                     kExitFailed,
                     {},
                     {"cannot be saved there", "Nothing was saved; a file of that name from before is unchanged\\.",
                      "Give --pdf a file in a folder you can save in\\.",
                      "\n  numoria --pdf .*/no/such/folder/a\\.pdf --set 482913 --sheets 1-1 --answer-size -3\n$"}},
        ArgumentCase{"FolderCannotBeMade",
                     {"--pdf-each", "/dev/null/class", "--set", "482913", "--sheets", "3"},
                     kExitFailed,
                     {},
                     {"cannot be saved there", "/dev/null/class/numoria-482913-01\\.pdf",
                      "\n  numoria --pdf-each /dev/null/class --set 482913 --sheets 1-3\n$"}},
        // Bad arguments name themselves and what they allow.
        ArgumentCase{"UnknownOption", {"--pdf", "%D/a.pdf", "--colour"}, kExitBadArguments, {}, {"colour", "--help"}},
        ArgumentCase{"RepeatedOption",
                     {"--pdf", "%D/a.pdf", "--sheets", "3", "--sheets", "36"},
                     kExitBadArguments,
                     {},
                     {"^--sheets is given more than once: give it once\\.\n$"}},
        ArgumentCase{"RepeatedSwitch",
                     {"--pdf", "%D/a.pdf", "--no-answers", "--no-answers"},
                     kExitBadArguments,
                     {},
                     {"^--no-answers is given more than once"}},
        ArgumentCase{"RepeatedPrinter",
                     {"--print=a", "--printer", "b"},
                     kExitBadArguments,
                     {},
                     {"^--printer is given more than once"}},
        ArgumentCase{"NotAnOption", {"sheets.pdf"}, kExitBadArguments, {}, {"\"sheets\\.pdf\" is not an option"}},
        ArgumentCase{"TooManySheets",
                     {"--pdf", "%D/a.pdf", "--sheets", "37"},
                     kExitBadArguments,
                     {},
                     {"--sheets 37: .*from 1 to 36"}},
        ArgumentCase{
            "SheetsNotANumber", {"--pdf", "%D/a.pdf", "--sheets", "many"}, kExitBadArguments, {}, {"--sheets many: "}},
        ArgumentCase{"SheetRangeBackwards",
                     {"--pdf", "%D/a.pdf", "--sheets", "5-3"},
                     kExitBadArguments,
                     {},
                     {"--sheets 5-3: .*A and B from 1 to 36 and A not above B"}},
        ArgumentCase{"SheetRangePastTheSet",
                     {"--pdf", "%D/a.pdf", "--sheets", "30-37"},
                     kExitBadArguments,
                     {},
                     {"--sheets 30-37: "}},
        ArgumentCase{"GlyphSizeTooLarge",
                     {"--pdf", "%D/a.pdf", "--glyph-size", "17"},
                     kExitBadArguments,
                     {},
                     {"--glyph-size 17: give a whole number from -16 to 16\\."}},
        ArgumentCase{"AnswerSizeNotWhole",
                     {"--pdf", "%D/a.pdf", "--answer-size", "1.5"},
                     kExitBadArguments,
                     {},
                     {"--answer-size 1\\.5: give a whole number from -16 to 16\\."}},
        ArgumentCase{"SetNumberTooShort",
                     {"--pdf", "%D/a.pdf", "--set", "12345"},
                     kExitBadArguments,
                     {},
                     {"--set 12345: a set number has six digits, from 100000 to 999999\\."}},
        ArgumentCase{"UnknownPaper",
                     {"--pdf", "%D/a.pdf", "--paper", "A5"},
                     kExitBadArguments,
                     {},
                     {"--paper A5: the papers are A4, B5, B4, A3, Letter, Legal\\."}},
        ArgumentCase{"UnknownFocus",
                     {"--pdf", "%D/a.pdf", "--focus", "fractions"},
                     kExitBadArguments,
                     {},
                     {"^--focus fractions: the focuses are all, add-to-10, subtract-to-10, add-carry, "
                      "subtract-borrow, times-tables, column-add-2, column-subtract-2, divide-exact, "
                      "divide-remainder, column-add-3, column-subtract-3, column-multiply-1, column-multiply-2, "
                      "decimals, whole-numbers, long-division-1, long-division-2, fraction-sums, "
                      "fraction-products, fraction-quotients\\.\n$"}},
        ArgumentCase{"MissingFileName", {"--pdf"}, kExitBadArguments, {}, {"--pdf"}},
        ArgumentCase{"EmptyFileName", {"--pdf", ""}, kExitBadArguments, {}, {"--pdf needs the name of a file\\."}},
        ArgumentCase{"TwoPlacesForTheSheets",
                     {"--pdf", "%D/a.pdf", "--print"},
                     kExitBadArguments,
                     {},
                     {"--pdf and --print \\(or --printer\\) cannot be used together"}},
        ArgumentCase{"OneFileAndOneFileASheet",
                     {"--pdf", "%D/a.pdf", "--pdf-each", "%D/each"},
                     kExitBadArguments,
                     {},
                     {"--pdf-each and --pdf cannot be used together"}},
        ArgumentCase{"OneFileASheetAndAPrinter",
                     {"--pdf-each", "%D/each", "--printer", "lab"},
                     kExitBadArguments,
                     {},
                     {"--pdf-each and --print \\(or --printer\\) cannot be used together"}},
        ArgumentCase{"EmptyFolderName",
                     {"--pdf-each", " "},
                     kExitBadArguments,
                     {},
                     {"--pdf-each needs the name of a folder\\."}},
        ArgumentCase{"TwoPlacesForTheKey",
                     {"--pdf", "%D/a.pdf", "--answer-key", "%D/k.pdf", "--print-answer-key"},
                     kExitBadArguments,
                     {},
                     {"--answer-key and --print-answer-key cannot be used together"}},
        ArgumentCase{"KeyOverTheSheets",
                     {"--pdf", "%D/a.pdf", "--answer-key", "%D/./a.pdf"},
                     kExitBadArguments,
                     {},
                     {"--pdf and --answer-key name the same file"}},
        ArgumentCase{"NothingToDo", {"--sheets", "3"}, kExitBadArguments, {}, {"^Nothing to do: "}}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The edges of every option that takes a number: each bound is taken as
// itself (read into the request unchanged, and the run saves its file), one
// past each bound is a bad argument (status 2, the option and the value
// named, nothing written); a range of the set's sheets may be one sheet
// (A-A), at either end of the set and inside it.

struct EdgeCase {
  // One value of one option. `Reads` decides the kind of case: with a text the value must be
  // taken, with nullptr it must be refused. `OutHas` is looked at only for a value taken.
  const char* Name;
  OptionId Option;
  const char* Value;
  // For a value taken: what the request holds, as ReadBack tells it, and the
  // run's line on standard output (a regular expression). Empty: refused.
  const char* Reads;
  const char* OutHas;
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.Name; }

// What the request holds for `option`: the fine-tune, the set number, or
// the sheets as "A-B" (1-based).
QString ReadBack(OptionId option, const CommandLineRequest& r) {
  // The parser's result is turned back into the text of the table, so one string comparison serves
  // options that are stored in quite different ways.
  switch (option) {
    case OptionId::GlyphSize: return QString::number(r.Settings.GlyphTune);
    case OptionId::AnswerSize: return QString::number(r.Settings.AnswerTune);
    case OptionId::Set: return QString::number(r.Settings.SetNumber);
    case OptionId::Sheets:
      // The request holds a first sheet counted from 0 and a number of sheets. "5-5" is stored as
      // first sheet 4 and one sheet, and reads back as 5-5; "36" is first sheet 0 and 36 sheets,
      // and reads back as 1-36.
      return QStringLiteral("%1-%2").arg(r.Settings.FirstSheet + 1).arg(r.Settings.FirstSheet + r.Settings.Sheets);
    // The empty text equals no `Reads` in the table, so an edge added for an option without a
    // branch here fails instead of passing unread.
    default: return {};
  }
}

// The command for a case: to a PDF file, of the set 482913 unless the case
// names the set.
QStringList EdgeArgs(const EdgeCase& c, const QString& file) {
  QStringList args{QStringLiteral("--pdf"), file};
  // A case about --set brings the option itself, and giving it twice would be refused as a
  // repeated option, whatever its value.
  if (c.Option != OptionId::Set) args << QStringLiteral("--set") << QString::number(kSet);
  return args << Option(c.Option).Dashed() << QString::fromUtf8(c.Value);
}

// The cases come in both kinds for each option: -16 and 16 are taken, -17 and 17 refused. For
// ranges each end is tried alone: "0-1" is wrong only at its start, "36-37" only at its end, and
// "6-5" has both ends inside the set but in the wrong order.
const EdgeCase kEdges[] = {
    {"GlyphSizeLowest", OptionId::GlyphSize, "-16", "-16", "^Set 482913: sheet 1 saved to "},
    {"GlyphSizeHighest", OptionId::GlyphSize, "16", "16", "^Set 482913: sheet 1 saved to "},
    {"GlyphSizeBelowLowest", OptionId::GlyphSize, "-17", nullptr, nullptr},
    {"GlyphSizeAboveHighest", OptionId::GlyphSize, "17", nullptr, nullptr},
    {"AnswerSizeLowest", OptionId::AnswerSize, "-16", "-16", "^Set 482913: sheet 1 saved to "},
    {"AnswerSizeHighest", OptionId::AnswerSize, "16", "16", "^Set 482913: sheet 1 saved to "},
    {"AnswerSizeBelowLowest", OptionId::AnswerSize, "-17", nullptr, nullptr},
    {"AnswerSizeAboveHighest", OptionId::AnswerSize, "17", nullptr, nullptr},
    {"SetLowest", OptionId::Set, "100000", "100000", "^Set 100000: sheet 1 saved to "},
    {"SetHighest", OptionId::Set, "999999", "999999", "^Set 999999: sheet 1 saved to "},
    {"SetBelowLowest", OptionId::Set, "99999", nullptr, nullptr},
    {"SetAboveHighest", OptionId::Set, "1000000", nullptr, nullptr},
    {"SheetsFewest", OptionId::Sheets, "1", "1-1", "^Set 482913: sheet 1 saved to "},
    {"SheetsMost", OptionId::Sheets, "36", "1-36", "^Set 482913: sheets 1-36 saved to "},
    {"SheetsNone", OptionId::Sheets, "0", nullptr, nullptr},
    {"SheetsMoreThanTheSet", OptionId::Sheets, "37", nullptr, nullptr},
    {"RangeOfTheFirstSheetAlone", OptionId::Sheets, "1-1", "1-1", "^Set 482913: sheet 1 saved to "},
    {"RangeOfOneSheetInside", OptionId::Sheets, "5-5", "5-5", "^Set 482913: sheet 5 saved to "},
    {"RangeOfTheLastSheetAlone", OptionId::Sheets, "36-36", "36-36", "^Set 482913: sheet 36 saved to "},
    {"RangeOfTheWholeSet", OptionId::Sheets, "1-36", "1-36", "^Set 482913: sheets 1-36 saved to "},
    {"RangeFromSheetNone", OptionId::Sheets, "0-1", nullptr, nullptr},
    {"RangePastTheLastSheet", OptionId::Sheets, "36-37", nullptr, nullptr},
    {"RangeEndingBeforeItStarts", OptionId::Sheets, "6-5", nullptr, nullptr},
};

class Edges : public ::testing::TestWithParam<EdgeCase> {};

// Each value goes through twice: once through the parser in this process, to see what was
// understood, and once through the real program, to see what comes of it. A value that was quietly
// pulled into range would pass a check of the status alone.
TEST_P(Edges, BoundsAreTakenAndOnePastThemRefused) {
  const EdgeCase& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.pdf"));
  const QStringList args = EdgeArgs(c, file);
  const bool taken = c.Reads != nullptr;

  // Parse expects the program's name as the first argument, as argv has it, so one is put in
  // front. RunProgram gets the arguments without it.
  const ParsedCommandLine parsed = CommandLineParser::Parse(QStringList{QStringLiteral("numoria")} + args);
  // This has to stop the test on a mismatch: the next step reads the request, which a refused
  // command line does not have.
  ASSERT_EQ(parsed.Request.has_value(), taken) << parsed.Error.toStdString();
  if (taken) {
    EXPECT_EQ(ReadBack(c.Option, *parsed.Request).toStdString(), c.Reads);
  }

  const Outcome o = RunProgram(args);
  if (taken) {
    EXPECT_EQ(o.Status, kExitOk) << o;
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.OutHas)).match(o.Out).hasMatch()) << c.OutHas << "\n" << o;
    EXPECT_TRUE(QFileInfo::exists(file)) << o;
  } else {
    EXPECT_EQ(o.Status, kExitBadArguments) << o;
    // The message must open with the option and the value as they were typed, for example
    // "--sheets 0-1: ". The reason that follows is left to the cases of the argument table.
    const QString named = Option(c.Option).Dashed() + u' ' + QString::fromUtf8(c.Value) + QStringLiteral(": ");
    EXPECT_TRUE(o.Err.startsWith(named)) << named.toStdString() << "\n" << o;
    EXPECT_EQ(o.Out, QString()) << o;
    EXPECT_EQ(FilesIn(dir.path()), QStringList()) << "a bad argument wrote a file";
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, Edges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.Name); });

// Every option of the table that takes a number has both its bounds, and one
// past each, among the edges above.
TEST(CommandLine, EveryNumberOptionHasItsEdgesPinned) {
  for (const CommandLineOption& o : CommandLineOptions()) {
    // Options that take numbers are recognised by the placeholder shown in the help: "N",
    // "NUMBER", or a text beginning with "N|" such as "N|A-B". A new option with one of these
    // names is covered without a change here, while one with another placeholder would be passed
    // over.
    if (o.ValueName != QStringLiteral("N") && o.ValueName != QStringLiteral("NUMBER") &&
        !o.ValueName.startsWith(QStringLiteral("N|"))) {
      continue;
    }
    int taken = 0;
    int refused = 0;
    for (const EdgeCase& c : kEdges) {
      if (c.Option != o.Id) continue;
      // One edge adds to one of the two counters. For --set that makes two taken and two refused;
      // --sheets has more of both because of its ranges, which is why the checks ask for at least
      // two.
      ++(c.Reads != nullptr ? taken : refused);
    }
    EXPECT_GE(taken, 2) << o.Dashed().toStdString();
    EXPECT_GE(refused, 2) << o.Dashed().toStdString();
  }
}

TEST(CommandLine, HelpAndErrorsSpeakJapaneseToo) {
  const Outcome help = RunProgram({QStringLiteral("--help")}, Environment(QStringLiteral("ja")));
  EXPECT_EQ(help.Status, kExitOk) << help;
  // Option names and placeholders stay the same in both languages. The range written with the
  // Japanese dash and the missing word "Default:" show that the descriptions around them were
  // translated.
  EXPECT_TRUE(help.Out.contains(QStringLiteral("--sheets <N|A-B>"))) << help;
  EXPECT_TRUE(help.Out.contains(QStringLiteral("1〜36"))) << help;
  EXPECT_FALSE(help.Out.contains(QStringLiteral("Default:"))) << help;

  // No print service can be reached here, yet the expected status is the one for bad arguments:
  // the value is refused before any attempt to print.
  const Outcome bad = RunProgram({QStringLiteral("--print"), QStringLiteral("--glyph-size"), QStringLiteral("20")},
                                 Environment(QStringLiteral("ja")));
  EXPECT_EQ(bad.Status, kExitBadArguments) << bad;
  EXPECT_TRUE(bad.Err.startsWith(QStringLiteral("--glyph-size 20: "))) << bad;
  EXPECT_TRUE(bad.Err.contains(QStringLiteral("-16〜16"))) << bad;
}

// ---------------------------------------------------------------------------
// What the files hold.

// The target a PDF file of the program's has: `paper` in portrait with the
// margins of Qt's PDF output, at 1200 dpi.
struct InProcessPdf {
  // The target holds a pointer to this member. A QPrinter cannot be copied, so neither can the
  // struct, and the pointer stays good as long as the object lives. A device made from `Target`
  // must not outlive it. Several devices may be made from it one after another; each writes to the
  // same file name.
  QPrinter Engine{QPrinter::HighResolution};
  PrintTarget Target;
  InProcessPdf(const QString& file, QPageSize::PageSizeId paper) {
    Engine.setOutputFormat(QPrinter::PdfFormat);
    Target.Destination = PrintTarget::Kind::PdfFile;
    Target.File = file;
    // The margins are in points and decide the printable area from which the sheets are laid out.
    // They have to agree with those the program uses, or the page pictures would differ
    // everywhere.
    Target.Layout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    Target.PdfEngine = &Engine;
  }
};

// The file written by the program is compared with one made in this process from the same set
// number and settings. The two sides share the drawing code, so what is tested is the way from the
// arguments to the run: the range, the paper, the numbers and boxes, and the problems dealt for
// the set.
TEST(CommandLine, PdfAndAnswerKeyHoldTheRangeOfTheSetOnJisB5) {
  QTemporaryDir dir;
  const QString sheets_pdf = dir.filePath(QStringLiteral("sheets.pdf"));
  const QString key_pdf = dir.filePath(QStringLiteral("key.pdf"));
  const Outcome o =
      RunProgram({QStringLiteral("--pdf"), sheets_pdf, QStringLiteral("--answer-key"), key_pdf, QStringLiteral("--set"),
                  QString::number(kSet), QStringLiteral("--sheets"), QStringLiteral("4-12"), QStringLiteral("--paper"),
                  QStringLiteral("b5"), QStringLiteral("--sheet-numbers"), QStringLiteral("--answer-boxes")});
  ASSERT_EQ(o.Status, kExitOk) << o;

  // The same sheets and key, made in this process from the set dealt here.
  SeededRandom random(7);
  // The seed is only needed to build the store. DealSet then puts the problems of the set in it,
  // and these must not depend on the seed, since the program in its own process has to arrive at
  // the same ones.
  ProblemStore store(random);
  DealSet(store, kSet);
  RunSettings settings;
  // "4-12" is nine sheets, both ends included (12 - 4 + 1), and its first sheet is number 3 when
  // counted from 0.
  settings.Sheets = 9;
  settings.FirstSheet = 3;
  settings.SetNumber = kSet;
  settings.SheetNumbers = true;
  settings.AnswerBoxes = true;
  const QString expected_sheets = dir.filePath(QStringLiteral("expected-sheets.pdf"));
  const QString expected_key = dir.filePath(QStringLiteral("expected-key.pdf"));
  InProcessPdf sheets_target(expected_sheets, QPageSize::JisB5);
  InProcessPdf key_target(expected_key, QPageSize::JisB5);
  {
    // The device lives only in this block, so it is gone before any tool opens its file.
    PdfFileDevice device(sheets_target.Target);
    ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
  }
  {
    PdfFileDevice device(key_target.Target);
    ASSERT_FALSE(PrintAnswerKey(device, Glyphs(), store.Sheets(), settings).Problem);
  }

  // The number of key pages is worked out from the printable area and the count of sheets instead
  // of being written down, so a change of the key's layout does not need a new number here. The
  // two zeros are the fine-tunes, which the command does not give.
  const QSize printable = sheets_target.Target.PrintableSize();
  const int key_pages = AnswerKeyPages(ComputePageMetrics(printable.width(), printable.height(), 0, 0), 9);
  const PdfFacts sheets = Facts(sheets_pdf);
  const PdfFacts key = Facts(key_pdf);
  EXPECT_EQ(sheets.Pages, 9);
  EXPECT_EQ(key.Pages, key_pages);
  for (const QSizeF& size : {sheets.PageSize, key.PageSize}) {
    // JIS B5, 182 x 257 mm (515.9 x 728.5 points; Qt rounds to whole points).
    EXPECT_NEAR(size.width(), 515.9, 0.6);
    EXPECT_NEAR(size.height(), 728.5, 0.6);
  }

  QTemporaryDir scratch;
  // The first and last sheet are sheets 4 and 12 of the set, the key's pages
  // its answers.
  for (int page : {1, 9}) {
    // Comparing both ends of the range would show a range that starts at the wrong sheet as well
    // as one that has the right start but runs on wrongly.
    const QImage got = Page(sheets_pdf, page, scratch.path());
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got, Page(expected_sheets, page, scratch.path())) << "sheet page " << page;
  }
  for (int page = 1; page <= key_pages; ++page) {
    const QImage got = Page(key_pdf, page, scratch.path());
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got, Page(expected_key, page, scratch.path())) << "key page " << page;
  }
  // Another set's key is another picture: the comparison sees the answers.
  DealSet(store, kSet + 1);
  // The new key is written over the expected file of the old one, so this step must come after the
  // comparisons that need the old one.
  settings.SetNumber = kSet + 1;
  {
    PdfFileDevice device(key_target.Target);
    ASSERT_FALSE(PrintAnswerKey(device, Glyphs(), store.Sheets(), settings).Problem);
  }
  EXPECT_NE(Page(key_pdf, 1, scratch.path()), Page(expected_key, 1, scratch.path()));
}

// The reports name the set's unit in the language in use: in Japanese in
// Japanese, for a good run and a failed one alike.
TEST(CommandLine, ReportsNameTheUnitInTheLanguageInUse) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.pdf"));
  // The same options serve all three runs, so the differences between the reports come only from
  // the language and from the place to save.
  const QStringList unit{QStringLiteral("--set"),    QString::number(kSet),
                         QStringLiteral("--focus"),  QStringLiteral("fraction-quotients"),
                         QStringLiteral("--sheets"), QStringLiteral("2-3")};
  const Outcome saved =
      RunProgram(QStringList{QStringLiteral("--pdf"), file} + unit, Environment(QStringLiteral("ja")));
  ASSERT_EQ(saved.Status, kExitOk) << saved;
  EXPECT_EQ(saved.Out, QStringLiteral("セット 482913・分数のわり算: 2〜3 枚目のシートを %1 に保存しました\n").arg(file))
      << saved;
  // The folder does not exist, so the run fails after its arguments have been accepted. That gives
  // the heading of a failed run, which also names the unit and the sheets.
  const QString nowhere = QStringLiteral("/nonexistent/a.pdf");
  const Outcome failed =
      RunProgram(QStringList{QStringLiteral("--pdf"), nowhere} + unit, Environment(QStringLiteral("ja")));
  EXPECT_EQ(failed.Status, kExitFailed) << failed;
  // Only the heading is compared. What follows it, the reason and the advice, is pinned by other
  // tests.
  EXPECT_TRUE(failed.Err.startsWith(QStringLiteral("セット 482913・分数のわり算、2〜3 枚目のシート:\n"))) << failed;
  const Outcome english = RunProgram(QStringList{QStringLiteral("--pdf"), nowhere} + unit);
  EXPECT_TRUE(english.Err.startsWith(QStringLiteral("Set 482913, fractions ÷, sheets 2-3:\n"))) << english;
}

// Every focus by its name: the run names the set with the focus's words (the
// fourteen-type set as always), and the file holds that focus's sheets of
// the set, as a run in this process prints them.
TEST(CommandLine, FocusDealsThatFocusSet) {
  QTemporaryDir dir;
  QTemporaryDir scratch;
  SeededRandom random(7);
  ProblemStore store(random);
  // The loop runs over the program's own list of focuses, so a focus added there is tested here
  // without a new case. The store is used again and dealt anew in each round.
  for (const Focus focus : kFocuses) {
    // The length is passed along, so the conversion does not depend on a terminating zero after
    // the name.
    const QString name = QString::fromLatin1(FocusName(focus).data(), static_cast<qsizetype>(FocusName(focus).size()));
    SCOPED_TRACE(name.toStdString());
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    const Outcome o = RunProgram({QStringLiteral("--pdf"), file, QStringLiteral("--set"), QString::number(kSet),
                                  QStringLiteral("--focus"), name, QStringLiteral("--sheets"), QStringLiteral("2-3")});
    ASSERT_EQ(o.Status, kExitOk) << o;
    // The unit's words in the program's language, English here.
    const QString words = [focus] {
      // The language is switched only while the words are fetched; when the lambda returns, the
      // test process speaks its former language again.
      const ScopedLanguage speaking(English());
      return FocusInSentence(focus);
    }();
    // The set of all types is named by its number alone. Another focus adds its words after a
    // comma, as in "482913, fractions ÷", and the same text is expected both in the report and in
    // the title of the PDF.
    const QString set =
        focus == Focus::All ? QString::number(kSet) : QString::number(kSet) + QStringLiteral(", ") + words;
    EXPECT_EQ(o.Out, QStringLiteral("Set %1: sheets 2-3 saved to %2\n").arg(set, file)) << o;

    DealSet(store, kSet, focus);
    RunSettings settings;
    settings.Sheets = 2;
    settings.FirstSheet = 1;
    settings.SetNumber = kSet;
    settings.Focus = focus;
    const QString expected = dir.filePath(QStringLiteral("expected.pdf"));
    InProcessPdf target(expected, QPageSize::A4);
    {
      // In the program's language, English here: a remainder answer reads 7 R 3.
      const ScopedLanguage speaking(English());
      // The language has to be in force while the sheets are drawn, because words inside an answer
      // follow it. In another language the pictures of a unit with remainders would differ from
      // the program's.
      PdfFileDevice device(target.Target);
      ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
    }
    EXPECT_EQ(Facts(file).Pages, 2);
    std::string info;
    // UTF-8 is asked for because a title can hold characters outside ASCII, such as "÷". The title
    // is escaped before it goes into the pattern, since signs in a focus's words could have a
    // meaning there, and the multiline option lets "^" find the start of the title's line within
    // the whole listing.
    ASSERT_EQ(RunTool({"pdfinfo", "-enc", "UTF-8", file.toStdString()}, {}, &info), 0);
    const QString title = QStringLiteral("Numoria worksheets, set %1").arg(set);
    EXPECT_TRUE(QString::fromUtf8(info).contains(
        QRegularExpression(QStringLiteral("^Title:\\s*%1\\n").arg(QRegularExpression::escape(title)),
                           QRegularExpression::MultilineOption)))
        << info;
    for (int page : {1, 2}) {
      const QImage got = Page(file, page, scratch.path());
      ASSERT_FALSE(got.isNull());
      EXPECT_EQ(got, Page(expected, page, scratch.path())) << "page " << page;
    }
    // The fourteen-type sheet of the same number is another picture.
    if (focus != Focus::All) {
      // This shows that the pictures can tell one focus from another: had the program ignored
      // --focus, the equal pages above would not be followed by a different one here. It
      // overwrites both the store and expected.pdf, which the next round makes anew.
      DealSet(store, kSet);
      settings.Focus = Focus::All;
      {
        PdfFileDevice device(target.Target);
        ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
      }
      EXPECT_NE(Page(file, 1, scratch.path()), Page(expected, 1, scratch.path()));
    }
  }
}

// One file a sheet, in a folder made for them: the pages of --pdf for the
// same set and settings, one each, with the key beside them.
TEST(CommandLine, PdfEachSavesEverySheetAsAFileOfItsOwn) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("class 5b"));
  const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
  // The key is to be saved in the same folder, which nobody has made yet when the command starts;
  // the run has to create it before either kind of file can be written.
  const QString key = QDir(folder).filePath(QStringLiteral("key.pdf"));
  const QStringList look{
      QStringLiteral("--set"),   QString::number(kSet), QStringLiteral("--sheets"),       QStringLiteral("36"),
      QStringLiteral("--paper"), QStringLiteral("b5"),  QStringLiteral("--sheet-numbers")};
  const Outcome each =
      RunProgram(QStringList{QStringLiteral("--pdf-each"), folder, QStringLiteral("--answer-key"), key} + look);
  ASSERT_EQ(each.Status, kExitOk) << each;
  EXPECT_TRUE(each.Out.contains(folder)) << each;
  ASSERT_EQ(RunProgram(QStringList{QStringLiteral("--pdf"), whole} + look).Status, kExitOk);

  QStringList expected;
  for (int k = 1; k <= 36; ++k)
    expected << QStringLiteral("numoria-%1-%2.pdf").arg(kSet).arg(k, 2, 10, QLatin1Char('0'));
  // The list is sorted because FilesIn returns sorted names: "key.pdf" comes before "numoria-...".
  // Two-digit numbers keep the sheets in their order, with 02 before 10. Comparing the whole list
  // also rules out any extra file.
  expected << QStringLiteral("key.pdf");
  expected.sort();
  EXPECT_EQ(FilesIn(folder), expected);
  QTemporaryDir scratch;
  for (int k = 1; k <= 36; ++k) {
    SCOPED_TRACE(k);
    const QString file =
        QDir(folder).filePath(QStringLiteral("numoria-%1-%2.pdf").arg(kSet).arg(k, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Facts(file).Pages, 1);
    // Each file has its page count checked, while pictures are compared only for the first sheet,
    // one from the middle and the last. Sheet k alone in its file must look like page k of the
    // single PDF.
    if (k == 1 || k == 17 || k == 36) {
      const QImage got = Page(file, 1, scratch.path());
      ASSERT_FALSE(got.isNull());
      EXPECT_EQ(got, Page(whole, k, scratch.path()));
    }
  }
  EXPECT_GT(Facts(key).Pages, 1);
}

// A column unit's class set, one file a sheet, with its key, in Japanese:
// each file the sheet as a run in this process draws it (six long divisions,
// their answers with 「あまり」), titled with the sheet's job name, which names
// the unit; the key the set's answers, six a sheet.
TEST(CommandLine, PdfEachSavesAColumnUnitsSetAndItsKey) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("4-2"));
  const QString key = QDir(folder).filePath(QStringLiteral("key.pdf"));
  const Outcome each =
      RunProgram({QStringLiteral("--pdf-each"), folder, QStringLiteral("--answer-key"), key, QStringLiteral("--set"),
                  QString::number(kSet), QStringLiteral("--focus"), QStringLiteral("long-division-1"),
                  QStringLiteral("--sheets"), QStringLiteral("36"), QStringLiteral("--sheet-numbers")},
                 Environment(QStringLiteral("ja")));
  ASSERT_EQ(each.Status, kExitOk) << each;
  EXPECT_TRUE(each.Out.startsWith(QStringLiteral("セット 482913・わり算の筆算（÷1けた）"))) << each;
  QStringList expected;
  for (int k = 1; k <= 36; ++k)
    expected << QStringLiteral("numoria-%1-%2.pdf").arg(kSet).arg(k, 2, 10, QLatin1Char('0'));
  expected << QStringLiteral("key.pdf");
  expected.sort();
  EXPECT_EQ(FilesIn(folder), expected);

  SeededRandom random(7);
  ProblemStore store(random);
  DealSet(store, kSet, Focus::LongDivision1);
  RunSettings settings;
  // The first sheet is left at its default, so the run covers sheets 1 to 36 and page k of the
  // expected file belongs to file number k.
  settings.Sheets = 36;
  settings.SetNumber = kSet;
  settings.SheetNumbers = true;
  settings.Focus = Focus::LongDivision1;
  const QString expected_sheets = dir.filePath(QStringLiteral("expected-sheets.pdf"));
  const QString expected_key = dir.filePath(QStringLiteral("expected-key.pdf"));
  InProcessPdf sheets_target(expected_sheets, QPageSize::A4);
  InProcessPdf key_target(expected_key, QPageSize::A4);
  {
    // One scope covers both devices: the words in the answers, on the sheets as well as on the
    // key, have to be drawn in the language the program was started in.
    const ScopedLanguage speaking(Japanese());
    PdfFileDevice sheets_device(sheets_target.Target);
    ASSERT_FALSE(PrintRun(sheets_device, Glyphs(), store.Sheets(), settings).Problem);
    PdfFileDevice key_device(key_target.Target);
    ASSERT_FALSE(PrintAnswerKey(key_device, Glyphs(), store.Sheets(), settings).Problem);
  }
  QTemporaryDir scratch;
  for (int k : {1, 12, 36}) {
    SCOPED_TRACE(k);
    const QString file =
        QDir(folder).filePath(QStringLiteral("numoria-%1-%2.pdf").arg(kSet).arg(k, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Facts(file).Pages, 1);
    const QImage got = Page(file, 1, scratch.path());
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got, Page(expected_sheets, k, scratch.path()));
    std::string info;
    ASSERT_EQ(RunTool({"pdfinfo", "-enc", "UTF-8", file.toStdString()}, {}, &info), 0);
    // The sheet's number in the title is not padded, "1/36" and not "01/36", unlike the number in
    // the file name. The line break at the end of the expected text makes sure that nothing
    // follows the name of the unit.
    EXPECT_TRUE(QString::fromUtf8(info).contains(
        QStringLiteral("Numoria 算数プリント %1/36 セット 482913 わり算の筆算（÷1けた）\n").arg(k)))
        << info;
  }
  const int key_pages = Facts(expected_key).Pages;
  // Facts gives -1 for a file it cannot read. Stopping here keeps the loop below from running zero
  // times and passing without having compared a page.
  ASSERT_GE(key_pages, 1);
  EXPECT_EQ(Facts(key).Pages, key_pages);
  for (int page = 1; page <= key_pages; ++page) {
    EXPECT_EQ(Page(key, page, scratch.path()), Page(expected_key, page, scratch.path())) << "key page " << page;
  }
}

TEST(CommandLine, PaperOrientationAndDefaultPaperOfAPdf) {
  QTemporaryDir dir;
  struct Case {
    QStringList Args;
    QSizeF Points;
  };
  // The expected sizes follow from the paper at 72 points to the inch: A4 is 210 x 297 mm, which
  // gives 595.3 x 841.9, and A3 is 420 x 297 mm when turned, which gives 1190.6 x 841.9. The
  // tolerance of half a point leaves room for rounding to whole points. The cases share one file
  // name, so each run also replaces the file of the one before.
  for (const Case& c :
       {Case{{}, {595.3, 841.9}},  // A4 by default
        Case{{QStringLiteral("--paper"), QStringLiteral("Letter")}, {612, 792}},
        Case{{QStringLiteral("--paper"), QStringLiteral("A3"), QStringLiteral("--landscape")}, {1190.6, 841.9}},
        Case{{QStringLiteral("--landscape")}, {841.9, 595.3}}}) {
    const QString file = dir.filePath(QStringLiteral("a.pdf"));
    const Outcome o = RunProgram(QStringList{QStringLiteral("--pdf"), file} + c.Args);
    ASSERT_EQ(o.Status, kExitOk) << o;
    const PdfFacts f = Facts(file);
    EXPECT_EQ(f.Pages, 1);
    EXPECT_NEAR(f.PageSize.width(), c.Points.width(), 0.5) << c.Args.join(u' ').toStdString();
    EXPECT_NEAR(f.PageSize.height(), c.Points.height(), 0.5) << c.Args.join(u' ').toStdString();
  }
}

TEST(CommandLine, WorksWithNoDisplayAtAll) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.pdf"));
  const Outcome o = RunProgram({QStringLiteral("--pdf"), file, QStringLiteral("--sheets"), QStringLiteral("2")},
                               Environment(QStringLiteral("en"), /*display=*/false));
  ASSERT_EQ(o.Status, kExitOk) << o;
  EXPECT_EQ(Facts(file).Pages, 2);
}

// ---------------------------------------------------------------------------
// A stop signal in the middle of a 36-sheet run: the run holds after sheet 5
// (see support/hold_after_sheet.h) until the signal is there.

struct StopCase {
  const char* Name;
  int Signal;
  // The status follows the shell's custom of 128 plus the signal's number: 130 for SIGINT, which
  // is 2, and 143 for SIGTERM, which is 15.
  int Status;
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.Name; }

class StopSignal : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignal, LeavesAnEarlierFileAsItWasAndTellsWhatIsLeft) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("class.pdf"));
  // The class's 36 sheets from before.
  ASSERT_EQ(RunProgram({QStringLiteral("--pdf"), file, QStringLiteral("--sheets"), QStringLiteral("36")}).Status,
            kExitOk);
  // The old contents are kept as bytes, because the new run would also give 36 pages; a page count
  // could not show that the file had been replaced.
  const QByteArray before = Contents(file);
  ASSERT_EQ(Facts(file).Pages, 36);

  QProcess p;
  // This is the build of the program that can hold, not the one the other tests run. StartHeld
  // returns what has come on standard error so far, and an empty result means that the hold was
  // never reached. Later output is appended to it, so the checks see the whole text.
  QByteArray err = StartHeld(p, QStringLiteral(NUMORIA_TEST_PROGRAM),
                             {QStringLiteral("--pdf"), file, QStringLiteral("--sheets"), QStringLiteral("36"),
                              QStringLiteral("--set"), QString::number(kSet), QStringLiteral("--no-answers")},
                             Environment(), 5);
  ASSERT_FALSE(err.isEmpty()) << "the program did not hold";
  ::kill(static_cast<pid_t>(p.processId()), GetParam().Signal);
  ASSERT_TRUE(p.waitForFinished(60000));
  err += p.readAllStandardError();
  // A normal exit shows that the program caught the signal and ended by itself. Killed by the
  // signal, it could have told nothing.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), GetParam().Status);
  const QString message = QString::fromUtf8(err);
  EXPECT_TRUE(message.contains(QStringLiteral("Set 482913, sheets 1-36:\nStopped. Nothing was saved: \"%1\" is as it "
                                              "was before (5 of the 36 sheets were ready).\n")
                                   .arg(file)))
      << message.toStdString();
  // Nothing was saved, so the command to repeat covers the whole range again. It names the set and
  // keeps --no-answers, so running it gives the same sheets that were interrupted.
  EXPECT_TRUE(
      message.endsWith(QStringLiteral("\n  numoria --pdf %1 --set 482913 --sheets 1-36 --no-answers\n").arg(file)))
      << message.toStdString();
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString());
  // The file from before, byte for byte, and nothing beside it.
  EXPECT_EQ(Contents(file), before);
  // FilesIn lists hidden files as well, so a half-written temporary file would show up here.
  EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("class.pdf")});
}

// One file a sheet: the sheets saved stay, and the rest goes beside them.
TEST_P(StopSignal, KeepsTheSheetsSavedOneFileASheetAndTellsTheRest) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("class"));
  QProcess p;
  QByteArray err = StartHeld(p, QStringLiteral(NUMORIA_TEST_PROGRAM),
                             {QStringLiteral("--pdf-each"), folder, QStringLiteral("--sheets"), QStringLiteral("36"),
                              QStringLiteral("--set"), QString::number(kSet)},
                             Environment(), 5);
  ASSERT_FALSE(err.isEmpty()) << "the program did not hold";
  ::kill(static_cast<pid_t>(p.processId()), GetParam().Signal);
  ASSERT_TRUE(p.waitForFinished(60000));
  err += p.readAllStandardError();
  EXPECT_EQ(p.exitCode(), GetParam().Status);
  const QStringList saved = FilesIn(folder);
  // The run holds after sheet 5, so at least five files must be there. The exact number is read
  // from the folder and not fixed, and it must stay below 36, or the run would not have been
  // interrupted at all.
  ASSERT_GE(saved.size(), 5);
  ASSERT_LT(saved.size(), 36);
  for (int k = 1; k <= saved.size(); ++k) {
    EXPECT_EQ(saved[k - 1], QStringLiteral("numoria-%1-%2.pdf").arg(kSet).arg(k, 2, 10, QLatin1Char('0')));
    // A file of one page shows that the stop left no half-written sheet under a final name.
    // Together with the names, which must run from 01 without a gap, this is what allows the rest
    // to be given as one range.
    EXPECT_EQ(Facts(QDir(folder).filePath(saved[k - 1])).Pages, 1) << k;
  }
  const QString message = QString::fromUtf8(err);
  EXPECT_TRUE(
      message.contains(QStringLiteral("Stopped. The files of the first %1 of the 36 sheets are saved in \"%2\".")
                           .arg(saved.size())
                           .arg(folder)))
      << message.toStdString();
  // The repeat begins right after the last file saved: with 5 files in the folder the command has
  // to end in "--sheets 6-36".
  EXPECT_TRUE(message.endsWith(
      QStringLiteral("\n  numoria --pdf-each %1 --set 482913 --sheets %2-36\n").arg(folder).arg(saved.size() + 1)))
      << message.toStdString();
}

TEST_P(StopSignal, WritesNoNewFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("class.pdf"));
  QProcess p;
  // The hold comes after the first of three sheets, so both the sheets and the key are still to be
  // saved. Neither may leave anything in the folder.
  QByteArray err = StartHeld(p, QStringLiteral(NUMORIA_TEST_PROGRAM),
                             {QStringLiteral("--pdf"), file, QStringLiteral("--sheets"), QStringLiteral("3"),
                              QStringLiteral("--answer-key"), dir.filePath(QStringLiteral("key.pdf"))},
                             Environment(), 1);
  ASSERT_FALSE(err.isEmpty()) << "the program did not hold";
  ::kill(static_cast<pid_t>(p.processId()), GetParam().Signal);
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), GetParam().Status);
  EXPECT_EQ(FilesIn(dir.path()), QStringList()) << "a stopped command wrote a file";
}

// Each of the three tests above runs once for either signal. The messages are expected to be the
// same, and only the exit status tells the signals apart.
INSTANTIATE_TEST_SUITE_P(CommandLine, StopSignal,
                         ::testing::Values(StopCase{"Interrupt", SIGINT, 130}, StopCase{"Terminate", SIGTERM, 143}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// A Unix command: no display needed, no print service for a file, stop
// signals during waits, output that cannot be written, progress on a
// terminal.

TEST(CommandLine, AStaleDisplayIsNoMatter) {
  QTemporaryDir dir;
  QProcessEnvironment env = Environment(QStringLiteral("en"), /*display=*/false);
  // A display that is named but cannot be reached differs from none at all: a program that tried
  // to open it would fail at the start. With QT_QPA_PLATFORM removed, nothing in the environment
  // chooses a platform that works without one.
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":55"));  // no X server there
  const QString file = dir.filePath(QStringLiteral("a.pdf"));
  const Outcome o = RunProgram({QStringLiteral("--pdf"), file}, env);
  EXPECT_EQ(o.Status, kExitOk) << o;
  EXPECT_EQ(Facts(file).Pages, 1);
}

TEST(CommandLine, SavingFilesNeverAsksThePrintService) {
  const SilentService service;
  QTemporaryDir dir;
  QProcessEnvironment env = Environment();
  // The address leads to a service that accepts connections and counts them. With the nonexistent
  // socket of the usual environment an attempt to connect would go unnoticed.
  env.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(service.Address()));
  for (const QStringList& args :
       {QStringList{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")), QStringLiteral("--sheets"),
                    QStringLiteral("2"), QStringLiteral("--answer-key"), dir.filePath(QStringLiteral("k.pdf"))},
        QStringList{QStringLiteral("--answer-key"), dir.filePath(QStringLiteral("k2.pdf")), QStringLiteral("--paper"),
                    QStringLiteral("B4")}}) {
    const Outcome o = RunProgram(args, env);
    EXPECT_EQ(o.Status, kExitOk) << o;
  }
  EXPECT_EQ(service.Connections(), 0) << "a run that saves files connected to the print service";
}

struct WaitCase {
  // The command must be one that has to ask the print service, since the test waits for its
  // connection before it sends the signal.
  const char* Name;
  QStringList Args;
  int Signal;
  int Status;
  const char* Says;  // on standard error
};

std::ostream& operator<<(std::ostream& os, const WaitCase& c) { return os << c.Name; }

class StopDuringAWait : public ::testing::TestWithParam<WaitCase> {};

// The print service takes the connection and never answers; the signal comes
// once the program is waiting for it. The program ends long before the
// reply limit (30 s) would have ended the wait.
TEST_P(StopDuringAWait, EndsWithinASecondWithTheSignalsStatus) {
  const WaitCase& c = GetParam();
  const SilentService service;
  QProcessEnvironment env = Environment();
  env.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(service.Address()));
  QProcess p;
  p.setProcessEnvironment(ForTheProgram(env));
  p.start(QStringLiteral(NUMORIA_EXE), c.Args);
  ASSERT_TRUE(p.waitForStarted());
  // Waiting on the service: it has taken the program's connection.
  for (int i = 0; i < 6000 && service.Connections() == 0 && p.state() == QProcess::Running; ++i) {
    // The loop before the signal waits 6000 times 10 ms, about a minute, and ends early if the
    // program connects or exits. A signal sent sooner could hit the program while it is still
    // starting and would say nothing about the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(service.Connections(), 0) << p.readAllStandardError().toStdString();
  // The time is taken from just before the signal, so a slow start of the program does not count.
  const auto signalled = std::chrono::steady_clock::now();
  ::kill(static_cast<pid_t>(p.processId()), c.Signal);
  ASSERT_TRUE(p.waitForFinished(60000));
  const auto took = std::chrono::steady_clock::now() - signalled;
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), c.Status);
  // Ten seconds allow for a busy machine and are still well below the reply limit, so a program
  // that ends in time was woken by the signal and not by the limit.
  EXPECT_LT(took, std::chrono::seconds(10)) << "the wait was not cut short";
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_TRUE(err.contains(QString::fromUtf8(c.Says))) << err.toStdString();
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString());
}

// The two questions about printers concern no sheets and say only that they were stopped. The two
// print commands are stopped before there is a printer to send to, so their count is 0 of the
// sheets asked for.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, StopDuringAWait,
    ::testing::Values(WaitCase{"ListingPrinters", {"--list-printers"}, SIGINT, 130, "Stopped."},
                      WaitCase{"AskingTheDefault", {"--default-printer"}, SIGTERM, 143, "Stopped."},
                      WaitCase{"MakingThePrinter",
                               {"--print", "--set", "482913", "--sheets", "3"},
                               SIGINT,
                               130,
                               "Set 482913, sheets 1-3:\nStopped. Sheets handed to the print queue: 0 of 3."},
                      WaitCase{"MakingANamedPrinter",
                               {"--print=classroom", "--sheets", "2"},
                               SIGTERM,
                               143,
                               "Stopped. Sheets handed to the print queue: 0 of 2."}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.Name); });

struct ListCase {
  const char* Name;
  const char* Option;
  // The two print paths ask the service in different ways, so each needs its own proof that an
  // unanswered question ends in the right message.
  bool Engine;  // through Qt's print engine (NUMORIA_PRINT_ENGINE=qt), else over libcups
  bool Silent;  // a service that takes the connection and never answers, else none at all
  const char* Says;
};

std::ostream& operator<<(std::ostream& os, const ListCase& c) { return os << c.Name; }

class PrinterListsWithoutAnAnswer : public ::testing::TestWithParam<ListCase> {};

// Either print path tells "no print service" and "a service that does not
// answer" from "no printer", and gives up at the reply limit (30 s).
TEST_P(PrinterListsWithoutAnAnswer, FailWithTheReasonWithinTheAnswerLimit) {
  const ListCase& c = GetParam();
  const SilentService service;
  QProcessEnvironment env = Environment();
  // Without this line the address stays the nonexistent socket of Environment(), which stands for
  // no service at all. The silent service is created in either case but is then not used.
  if (c.Silent) env.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(service.Address()));
  if (c.Engine) env.insert(QStringLiteral("NUMORIA_PRINT_ENGINE"), QStringLiteral("qt"));
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = RunProgram({QString::fromLatin1(c.Option)}, env);
  // A silent service may take up the whole reply limit of 30 s, plus 10 s for starting and for a
  // busy machine. Without a service there is nothing to wait for, so 10 s must be enough.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(c.Silent ? 40 : 10)) << o;
  EXPECT_EQ(o.Status, kExitFailed) << o;
  EXPECT_TRUE(o.Err.contains(QString::fromLatin1(c.Says))) << o;
  // "There is no" begins the message for a computer without printers. It would be wrong here,
  // where nobody knows which printers there are.
  EXPECT_FALSE(o.Err.contains(QStringLiteral("There is no"))) << o;
  EXPECT_EQ(o.Out, QString()) << o;
  if (c.Silent) {
    // The message alone would not show that the address was used; the connection proves that the
    // program reached the service and then gave up on it.
    EXPECT_GT(service.Connections(), 0) << "the service was never asked";
  }
}

// The path over libcups appears only with the silent service, because its cases without any
// service are in the table of arguments above.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, PrinterListsWithoutAnAnswer,
    ::testing::Values(ListCase{"EngineListNoService", "--list-printers", true, false, "is not running"},
                      ListCase{"EngineDefaultNoService", "--default-printer", true, false, "is not running"},
                      ListCase{"EngineListSilentService", "--list-printers", true, true, "does not answer"},
                      ListCase{"EngineDefaultSilentService", "--default-printer", true, true, "does not answer"},
                      ListCase{"CupsListSilentService", "--list-printers", false, true, "does not answer"},
                      ListCase{"CupsDefaultSilentService", "--default-printer", false, true, "does not answer"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.Name); });

// The first stop signal is the program's to handle; the second one ends it
// there and then.
TEST(CommandLine, ASecondStopSignalFindsTheDefaultAction) {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    std::atomic<int> flag{0};
    // The handlers go into this test process itself and must be in place before the signal is
    // raised, or its default action would end the whole test run. They are installed anew for each
    // signal because the one just raised has gone back to the default.
    Terminal::InstallStopHandlers(flag);
    ::raise(signal_number);
    EXPECT_EQ(flag.load(), signal_number);
    // Called without a new action, sigaction changes nothing and only reports the present one.
    // SIG_DFL there means that a second signal would end the process at once, even if the program
    // never got round to looking at the flag.
    struct sigaction now {};
    ::sigaction(signal_number, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << signal_number;
  }
}

TEST(CommandLine, AFailedWriteToStandardOutputFails) {
  QTemporaryDir dir;
  QProcess p;
  p.setProcessEnvironment(ForTheProgram(Environment()));
  // On Linux each write to /dev/full fails as if the disk were full. The PDF can still be saved;
  // what fails is the line that reports it, and the status has to say so, because a script would
  // otherwise take the missing output for success.
  p.setStandardOutputFile(QStringLiteral("/dev/full"));
  p.start(QStringLiteral(NUMORIA_EXE), {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), kExitFailed);
  EXPECT_TRUE(p.readAllStandardError().contains("Standard output could not be written"));
  // --list-printers and --version write nothing but what they are for.
  QProcess version;
  version.setProcessEnvironment(ForTheProgram(Environment()));
  version.setStandardOutputFile(QStringLiteral("/dev/full"));
  // This command makes no file, so its text is the only result and its loss is the only thing that
  // can fail.
  version.start(QStringLiteral(NUMORIA_EXE), {QStringLiteral("--version")});
  ASSERT_TRUE(version.waitForFinished(60000));
  EXPECT_EQ(version.exitCode(), kExitFailed);
}

// On a terminal, standard error shows one progress line that rewrites
// itself, cleared before the result; elsewhere nothing (the table above
// expects an empty standard error from every good run).
TEST(CommandLine, ShowsProgressOnATerminalOnly) {
  int master = -1;
  int slave = -1;
  char name[256] = {};
  // A pseudo-terminal gives the program a standard error that is a real terminal, while the test
  // reads from the other end what would be shown. The name is needed because QProcess opens
  // standard error as a file by its path.
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  QTemporaryDir dir;
  QProcess p;
  p.setProcessEnvironment(ForTheProgram(Environment()));
  p.setStandardErrorFile(QString::fromLocal8Bit(name));
  p.start(QStringLiteral(NUMORIA_EXE), {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")),
                                        QStringLiteral("--sheets"), QStringLiteral("3")});
  ASSERT_TRUE(p.waitForFinished(60000));
  ::close(slave);
  EXPECT_EQ(p.exitCode(), kExitOk);
  QByteArray shown;
  char buffer[4096];
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  // Reading starts after the program has ended and the test's own end of the terminal is closed.
  // Since the descriptor does not block, the loop takes what is left and stops at the end or at an
  // error, without waiting for more.
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, n);
  ::close(master);
  const QString text = QString::fromUtf8(shown);
  for (int sheet = 1; sheet <= 3; ++sheet) {
    // Each step begins with a carriage return, which takes the cursor back to the start of the
    // line so that the new text covers the old.
    EXPECT_TRUE(text.contains(QStringLiteral("\rSaving sheet %1 of 3…").arg(sheet))) << text.toStdString();
  }
  // Cleared at the end: the last thing on the line is blank.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("\r +\r$")).match(text).hasMatch()) << text.toStdString();
  // A line break would leave the old progress standing above the result, so the whole run has to
  // stay on the one line.
  EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
}

// ---------------------------------------------------------------------------
// The command line's advice, failure by failure: its own options, never the
// window's controls; in English and Japanese.

struct AdviceCase {
  // The texts are fragments of the advice. Wording around them may change, but the option or the
  // step that they name has to stay in both languages.
  const char* Name;
  PrintProblem::Kind Kind;
  const char* English;   // a part of the advice
  const char* Japanese;  // the same part in Japanese
};

std::ostream& operator<<(std::ostream& os, const AdviceCase& c) { return os << c.Name; }

class CommandLineAdvice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(CommandLineAdvice, NamesTheCommandLinesOptionsInTheUsersLanguage) {
  const AdviceCase& c = GetParam();
  RunResult result;
  // The result is filled in by hand, so advice can be checked for failures that are hard to bring
  // about, such as a full disk or a lack of memory.
  result.Requested = 36;
  result.HandedOver = 12;
  result.Problem = {c.Kind, QStringLiteral("classroom"), {}};
  // Both languages are checked within one case, each against its own fragment. The scope in the
  // loop ends one language before the next one begins.
  for (const auto& [language, part] : {std::pair{English(), c.English}, std::pair{Japanese(), c.Japanese}}) {
    const ScopedLanguage speaking(language);
    // The option given here is the one the advice must name when a file could not be saved, as in
    // "Give --answer-key a file in a folder". A failure of the key is then not answered with
    // advice about the file of the sheets.
    const QString advice = CommandLineMessages::Advice(result, QStringLiteral("--answer-key"));
    EXPECT_TRUE(advice.contains(QString::fromUtf8(part))) << advice.toStdString();
    // These two words belong to the messages of the window. The comparison respects capitals, so
    // an ordinary "go" in a sentence does not count.
    for (const char* window_word : {"printersetup", "GO"}) {
      EXPECT_FALSE(advice.contains(QString::fromLatin1(window_word))) << advice.toStdString();
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandLineAdvice,
    ::testing::Values(
        AdviceCase{"NoPrinter", PrintProblem::Kind::NoPrinter, "--printer (see --list-printers), or save the sheets with --pdf FILE", "--pdf FILE でシートを保存"},
        AdviceCase{"ServiceNotRunning", PrintProblem::Kind::ServiceNotRunning, "Start the print service", "印刷サービスを起動"},
        AdviceCase{"ServiceNotReplying", PrintProblem::Kind::ServiceNotReplying, "Wait a little", "しばらく待って"},
        AdviceCase{"QueueGone", PrintProblem::Kind::QueueGone, "Name another printer with --printer", "--printer で別のプリンター"},
        AdviceCase{"QueueNotAccepting", PrintProblem::Kind::QueueNotAccepting, "name another printer with --printer", "--printer で別のプリンター"},
        AdviceCase{"NotAllowed", PrintProblem::Kind::NotAllowed, "name another printer with --printer", "--printer で別のプリンター"},
        AdviceCase{"JobRefused", PrintProblem::Kind::JobRefused, "name another printer with --printer", "--printer で別のプリンター"},
        AdviceCase{"HttpError", PrintProblem::Kind::HttpError, "name another printer with --printer", "--printer で別のプリンター"},
        AdviceCase{"FileNotWritable", PrintProblem::Kind::FileNotWritable, "Give --answer-key a file in a folder", "--answer-key に、保存できるフォルダー"},
        AdviceCase{"DiskFull", PrintProblem::Kind::DiskFull, "give --answer-key a file on another disk", "--answer-key に別のディスク"},
        AdviceCase{"FileWriteFailed", PrintProblem::Kind::FileWriteFailed, "Give --answer-key a file in another place", "--answer-key に別の場所"},
        AdviceCase{"OutOfMemory", PrintProblem::Kind::OutOfMemory, "Close other programs", "ほかのプログラムを閉じて"},
        AdviceCase{"InternalError", PrintProblem::Kind::InternalError, "tell the makers of Numoria", "Numoria の作者"}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

}  // namespace
}  // namespace numoria::test
