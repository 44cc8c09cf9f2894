// The command line, run as the real program: arguments good and bad, PDF
// files of sheets and of their answer key, no display at all, and a stop
// signal in the middle of a run. Nothing here reaches a print spooler.

#include <gtest/gtest.h>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ostream>

#include "app/command_line.h"
#include "printing/pdf_file_device.h"
#include "printing/print_run.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "support/app_fakes.h"
#include "support/program_run.h"
#include "support/spooler.h"
#include "types/generation.h"
#include "version.h"

namespace numoria::test {
namespace {

constexpr std::int32_t kSet = 482913;

using Outcome = ProgramOutcome;

// The program's environment: no print service, no D-Bus, English unless
// `language` says otherwise; `display` false takes every display away.
QProcessEnvironment Environment(const QString& language = QStringLiteral("en"), bool display = true) {
  QProcessEnvironment env = SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), language);
  env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
  if (display) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(v));
  }
  return env;
}

Outcome RunProgram(const QStringList& args, const QProcessEnvironment& env = Environment()) {
  return RunExecutable(QStringLiteral(NUMORIA_EXE), args, env);
}

struct PdfFacts {
  int Pages = -1;
  QSizeF PageSize;  // points
};

PdfFacts Facts(const QString& file) {
  std::string out;
  PdfFacts f;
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
  QFile::remove(prefix + QStringLiteral(".pgm"));
  const std::string n = std::to_string(page);
  if (RunTool({"pdftoppm", "-r", "50", "-gray", "-f", n, "-l", n, "-singlefile", file.toStdString(),
               prefix.toStdString()}) != 0) {
    return {};
  }
  return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

// ---------------------------------------------------------------------------
// Arguments: what the program says and how it ends. `%D` in an argument is
// the test's scratch folder. A bad argument writes nothing at all.

struct ArgumentCase {
  const char* Name;
  QStringList Args;
  int Status;
  QStringList OutHas;  // regular expressions
  QStringList ErrHas;
};

std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) { return os << c.Name; }

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, EndWithTheirStatusAndWords) {
  const ArgumentCase& c = GetParam();
  QTemporaryDir dir;
  QStringList args;
  for (const QString& a : c.Args) args << QString(a).replace(QStringLiteral("%D"), dir.path());
  const Outcome o = RunProgram(args);
  EXPECT_EQ(o.Status, c.Status) << o;
  // --help wraps its descriptions: they are matched with their lines joined.
  for (const QString& re : c.OutHas) {
    EXPECT_TRUE(QRegularExpression(re).match(o.Out).hasMatch() ||
                QRegularExpression(re).match(o.Out.simplified()).hasMatch())
        << "stdout lacks " << re.toStdString() << "\n"
        << o;
  }
  for (const QString& re : c.ErrHas) {
    EXPECT_TRUE(QRegularExpression(re).match(o.Err).hasMatch()) << "stderr lacks " << re.toStdString() << "\n" << o;
  }
  if (c.Status == kExitOk) {
    EXPECT_EQ(o.Err, QString()) << o;
  } else {
    EXPECT_EQ(o.Out, QString()) << o;
  }
  if (c.Status == kExitBadArguments) {
    EXPECT_EQ(FilesIn(dir.path()), QStringList()) << "a bad argument wrote a file";
  }
}

const QString kVersion = QString::fromLatin1(kAppVersion);

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    ::testing::Values(
        // --help lists every option with its range and default.
        ArgumentCase{"Help",
                     {"--help"},
                     kExitOk,
                     {"^Usage: numoria \\[options\\]\n", "--pdf <FILE>", "--print ", "--printer <PRINTER>",
                      "--sheets <N\\|A-B>.*1 to 36.*Default: 1", "--set <NUMBER>.*100000 to 999999", "--no-answers",
                      "--answer-boxes", "--sheet-numbers", "--glyph-size <N>.*-16 to 16.*Default: 0",
                      "--answer-size <N>.*-16 to 16.*Default: 0", "--answer-key <FILE>", "--print-answer-key",
                      "--paper <NAME>.*A4, B5, B4, A3, Letter, Legal", "--landscape", "--list-printers", "--version"},
                     {}},
        ArgumentCase{
            "Version", {"--version"}, kExitOk, {"^Numoria " + QRegularExpression::escape(kVersion) + "\n$"}, {}},
        ArgumentCase{"ListWithoutPrinters", {"--list-printers"}, kExitOk, {"^There is no printer.\n$"}, {}},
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
        // Printing or saving fails: the window's words.
        ArgumentCase{
            "NoPrinter", {"--print", "--sheets", "2"}, kExitFailed, {}, {"There is no printer to print on\\."}},
        ArgumentCase{"FolderMissing",
                     {"--pdf", "%D/no/such/folder/a.pdf"},
                     kExitFailed,
                     {},
                     {"cannot be saved there", "Nothing was saved; a file of that name from before is unchanged\\."}},
        // Bad arguments name themselves and what they allow.
        ArgumentCase{"UnknownOption", {"--pdf", "%D/a.pdf", "--colour"}, kExitBadArguments, {}, {"colour", "--help"}},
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
        ArgumentCase{"MissingFileName", {"--pdf"}, kExitBadArguments, {}, {"--pdf"}},
        ArgumentCase{"EmptyFileName", {"--pdf", ""}, kExitBadArguments, {}, {"--pdf needs the name of a file\\."}},
        ArgumentCase{"TwoPlacesForTheSheets",
                     {"--pdf", "%D/a.pdf", "--print"},
                     kExitBadArguments,
                     {},
                     {"--pdf and --print \\(or --printer\\) cannot be used together"}},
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

TEST(CommandLine, HelpAndErrorsSpeakJapaneseToo) {
  const Outcome help = RunProgram({QStringLiteral("--help")}, Environment(QStringLiteral("ja")));
  EXPECT_EQ(help.Status, kExitOk) << help;
  EXPECT_TRUE(help.Out.contains(QStringLiteral("--sheets <N|A-B>"))) << help;
  EXPECT_TRUE(help.Out.contains(QStringLiteral("1〜36"))) << help;
  EXPECT_FALSE(help.Out.contains(QStringLiteral("Default:"))) << help;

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
  QPrinter Engine{QPrinter::HighResolution};
  PrintTarget Target;
  InProcessPdf(const QString& file, QPageSize::PageSizeId paper) {
    Engine.setOutputFormat(QPrinter::PdfFormat);
    Target.Destination = PrintTarget::Kind::PdfFile;
    Target.File = file;
    Target.Layout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    Target.PdfEngine = &Engine;
  }
};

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
  ProblemStore store(random);
  DealSet(store, kSet);
  PrintSettings settings;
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
    PdfFileDevice device(sheets_target.Target);
    ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
  }
  {
    PdfFileDevice device(key_target.Target);
    ASSERT_FALSE(PrintAnswerKey(device, Glyphs(), store.Sheets(), settings).Problem);
  }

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
  settings.SetNumber = kSet + 1;
  {
    PdfFileDevice device(key_target.Target);
    ASSERT_FALSE(PrintAnswerKey(device, Glyphs(), store.Sheets(), settings).Problem);
  }
  EXPECT_NE(Page(key_pdf, 1, scratch.path()), Page(expected_key, 1, scratch.path()));
}

TEST(CommandLine, PaperOrientationAndDefaultPaperOfAPdf) {
  QTemporaryDir dir;
  struct Case {
    QStringList Args;
    QSizeF Points;
  };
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
// (see kHoldAfterSheetVariable) until the signal is there.

struct StopCase {
  const char* Name;
  int Signal;
  int Status;
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.Name; }

class StopSignal : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignal, StopsAfterTheSheetInHandTellsWhatWentThroughAndLeavesAWholeFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("class.pdf"));
  QProcessEnvironment env = Environment();
  env.insert(QString::fromLatin1(kHoldAfterSheetVariable), QStringLiteral("5"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(NUMORIA_EXE), {QStringLiteral("--pdf"), file, QStringLiteral("--sheets"), QStringLiteral("36"),
                                        QStringLiteral("--set"), QString::number(kSet)});
  ASSERT_TRUE(p.waitForStarted());
  p.setReadChannel(QProcess::StandardError);
  QByteArray err;
  while (!err.contains("held\n") && p.state() == QProcess::Running) {
    if (!p.waitForReadyRead(60000)) break;
    err += p.readAllStandardError();
  }
  ASSERT_TRUE(err.contains("held\n")) << err.toStdString();
  EXPECT_TRUE(FilesIn(dir.path()).isEmpty()) << "something was written before the run ended";
  ::kill(static_cast<pid_t>(p.processId()), GetParam().Signal);
  ASSERT_TRUE(p.waitForFinished(60000));
  err += p.readAllStandardError();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), GetParam().Status);
  const QString message = QString::fromUtf8(err);
  EXPECT_TRUE(message.contains(QStringLiteral("Set 482913, sheets 1-36:\nSaving was stopped. The file \"%1\" holds "
                                              "the first 5 of the 36 sheets.")
                                   .arg(file)))
      << message.toStdString();
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString());
  // Whole, with the five sheets it says, and nothing else beside it.
  EXPECT_EQ(Facts(file).Pages, 5);
  EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("class.pdf")});
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StopSignal,
                         ::testing::Values(StopCase{"Interrupt", SIGINT, 130}, StopCase{"Terminate", SIGTERM, 143}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace numoria::test
