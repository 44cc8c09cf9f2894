// The command line's text for scripts: --list-focuses, the units one a line,
// and --text, a set's problems and answers one a line, run as the real
// program in both languages and compared with the set dealt here.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "cli/exit_status.h"
#include "printing/run/set_text.h"
#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/problem_text.h"
#include "support/languages.h"
#include "support/program_run.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

constexpr std::int32_t kSet = 482913;

QProcessEnvironment Environment(const QString& language) {
  QProcessEnvironment env = SpeakingEnvironment(QProcessEnvironment::systemEnvironment(), language);
  env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

ProgramOutcome RunNumoria(const QStringList& args, const QString& language = QStringLiteral("en")) {
  return RunExecutable(QStringLiteral(NUMORIA_EXE), args, Environment(language));
}

// The set `number` of `focus`, dealt here.
SheetTable Dealt(std::int32_t number, Focus focus) {
  SeededRandom random(3);
  ProblemStore store(random);
  DealSet(store, number, focus);
  return store.Sheets();
}

// One line a unit, in the window's order, in the language in use.
TEST(ListFocuses, NamesGradeAndTitleOfEveryUnitInThePickersOrder) {
  const char* const japanese =
      "all\t\t14種類\n"
      "add-to-10\t1\tたし算（10まで）\n"
      "subtract-to-10\t1\tひき算（10まで）\n"
      "add-carry\t1\tくり上がりのあるたし算\n"
      "subtract-borrow\t1\tくり下がりのあるひき算\n"
      "times-tables\t2\tかけ算九九\n"
      "column-add-2\t2\t2けたのたし算の筆算\n"
      "column-subtract-2\t2\t2けたのひき算の筆算\n"
      "divide-exact\t3\tわり算（九九）\n"
      "divide-remainder\t3\tあまりのあるわり算\n"
      "column-add-3\t3\t3けたのたし算の筆算\n"
      "column-subtract-3\t3\t3けたのひき算の筆算\n"
      "column-multiply-1\t3\tかけ算の筆算（×1けた）\n"
      "column-multiply-2\t3\tかけ算の筆算（×2けた）\n"
      "decimals\t4\t小数のたし算・ひき算\n"
      "whole-numbers\t4\t整数の計算\n"
      "long-division-1\t4\tわり算の筆算（÷1けた）\n"
      "long-division-2\t4\tわり算の筆算（÷2けた）\n"
      "fraction-sums\t5\t分数のたし算・ひき算\n"
      "fraction-products\t6\t分数のかけ算\n"
      "fraction-quotients\t6\t分数のわり算\n";
  const char* const english =
      "all\t\tAll fourteen kinds\n"
      "add-to-10\t1\tAdding within 10\n"
      "subtract-to-10\t1\tSubtracting within 10\n"
      "add-carry\t1\tAdding with carrying\n"
      "subtract-borrow\t1\tSubtracting with borrowing\n"
      "times-tables\t2\tTimes tables\n"
      "column-add-2\t2\tColumn adding, 2 digits\n"
      "column-subtract-2\t2\tColumn subtracting, 2 digits\n"
      "divide-exact\t3\tDividing by the tables\n"
      "divide-remainder\t3\tDividing with a remainder\n"
      "column-add-3\t3\tColumn adding, 3 digits\n"
      "column-subtract-3\t3\tColumn subtracting, 3 digits\n"
      "column-multiply-1\t3\tColumn multiplying by 1 digit\n"
      "column-multiply-2\t3\tColumn multiplying by 2 digits\n"
      "decimals\t4\tDecimals: + and −\n"
      "whole-numbers\t4\tWhole numbers\n"
      "long-division-1\t4\tLong division by 1 digit\n"
      "long-division-2\t4\tLong division by 2 digits\n"
      "fraction-sums\t5\tFractions: + and −\n"
      "fraction-products\t6\tFractions: ×\n"
      "fraction-quotients\t6\tFractions: ÷\n";
  for (const auto& [language, expected] : {std::pair{"ja", japanese}, std::pair{"en", english}}) {
    SCOPED_TRACE(language);
    const ProgramOutcome o = RunNumoria({QStringLiteral("--list-focuses")}, QString::fromLatin1(language));
    EXPECT_EQ(o.Status, kExitOk) << o;
    EXPECT_EQ(o.Out, QString::fromUtf8(expected)) << o;
    EXPECT_EQ(o.Err, QString()) << o;
  }
  // Every name it lists is one --focus takes, in the order the lines give.
  const QStringList lines = RunNumoria({QStringLiteral("--list-focuses")}).Out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kFocusCount);
  for (int i = 0; i < kFocusCount; ++i) {
    const QStringList fields = lines[i].split(u'\t');
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(FocusFromName(fields[0].toStdString()), kOfferedFocuses[static_cast<std::size_t>(i)]);
  }
}

// The fourteen-type set, line by line against the records of the deal: the
// sheets of the range in order, each sheet's fourteen problems by number,
// each with the sheet's label.
TEST(Text, WritesTheSetsProblemsAndAnswersLineByLine) {
  const ProgramOutcome o = RunNumoria({QStringLiteral("--text"), QStringLiteral("--set"), QString::number(kSet),
                                       QStringLiteral("--sheets"), QStringLiteral("12-13")});
  ASSERT_EQ(o.Status, kExitOk) << o;
  EXPECT_EQ(o.Err, QString()) << o;
  ASSERT_TRUE(o.Out.endsWith(u'\n'));
  const QStringList lines = o.Out.chopped(1).split(u'\n');
  ASSERT_EQ(lines.size(), 2 * kProblemTypes) << o;
  const SheetTable sheets = Dealt(kSet, Focus::All);
  for (int i = 0; i < lines.size(); ++i) {
    const int sheet = 11 + i / kProblemTypes;
    const int slot = i % kProblemTypes;
    const Problem p = SlotProblem(sheets[static_cast<std::size_t>(sheet)], slot);
    const QStringList fields = lines[i].split(u'\t');
    ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
    EXPECT_EQ(fields[0], QStringLiteral("482913-%1").arg(sheet + 1));
    EXPECT_EQ(fields[1], QString::number(slot + 1));
    EXPECT_EQ(fields[2], ProblemText(slot + 1, p)) << "sheet " << sheet + 1 << " problem " << slot + 1;
    EXPECT_EQ(fields[3], AnswerText(slot + 1, p, QStringLiteral("R"))) << "sheet " << sheet + 1;
  }
  // A problem of each kind as the sheet prints it: the first of sheet 12.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^482913-12\t1\t[0-9]\\.[0-9] \\+ [0-9]\t[0-9]+\\.[0-9]$"))
                  .match(lines[0])
                  .hasMatch())
      << lines[0].toStdString();
  EXPECT_TRUE(lines[12].contains(QStringLiteral(" ÷ (")) && lines[12].contains(QStringLiteral(") − ")))
      << lines[12].toStdString();
}

// A focus set: its label carries the focus's number, its slots its types;
// the language's own words only where the text has words (the remainder).
TEST(Text, AFocusSetIsWrittenWithItsLabelAndInEitherLanguageAlike) {
  const QStringList args{QStringLiteral("--text"),
                         QStringLiteral("--set"),
                         QString::number(kSet),
                         QStringLiteral("--focus"),
                         QStringLiteral("fraction-quotients"),
                         QStringLiteral("--sheets"),
                         QStringLiteral("36")};
  const ProgramOutcome english = RunNumoria(args);
  const ProgramOutcome japanese = RunNumoria(args, QStringLiteral("ja"));
  ASSERT_EQ(english.Status, kExitOk) << english;
  EXPECT_EQ(japanese.Out, english.Out);
  RunSettings settings;
  settings.SetNumber = kSet;
  settings.Focus = Focus::FractionQuotients;
  settings.Sheets = 36;
  {
    const ScopedLanguage language(English());
    EXPECT_EQ(english.Out, SetTextLines(Dealt(kSet, Focus::FractionQuotients), settings).join(u'\n') + u'\n');
  }
  const QStringList lines = english.Out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kSheets * kProblemTypes);
  EXPECT_TRUE(lines.front().startsWith(QStringLiteral("482913-1-4\t1\t"))) << lines.front().toStdString();
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("482913-36-4\t14\t"))) << lines.back().toStdString();
  for (const QString& line : lines) EXPECT_TRUE(line.contains(QStringLiteral(" ÷ "))) << line.toStdString();
}

// A unit's quotients with a remainder: 「7 あまり 3」 in Japanese, "7 R 3" in
// English, every line otherwise alike, and each the sheet's problem.
TEST(Text, ARemainderIsWrittenInTheLanguageInUse) {
  const QStringList args{
      QStringLiteral("--text"),           QStringLiteral("--set"),    QString::number(kSet),  QStringLiteral("--focus"),
      QStringLiteral("divide-remainder"), QStringLiteral("--sheets"), QStringLiteral("12-12")};
  const ProgramOutcome japanese = RunNumoria(args, QStringLiteral("ja"));
  const ProgramOutcome english = RunNumoria(args);
  ASSERT_EQ(japanese.Status, kExitOk) << japanese;
  ASSERT_EQ(english.Status, kExitOk) << english;
  EXPECT_EQ(QString(japanese.Out).replace(QStringLiteral(" あまり "), QStringLiteral(" R ")), english.Out);
  const QStringList lines = japanese.Out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kProblemTypes);
  const SheetTable sheets = Dealt(kSet, Focus::DivideRemainder);
  static const QRegularExpression line(
      QStringLiteral("^482913-12-12\t([0-9]+)\t([0-9]+) ÷ ([2-9])\t([1-9]) あまり ([1-8])$"));
  for (int slot = 0; slot < kProblemTypes; ++slot) {
    const QRegularExpressionMatch m = line.match(lines[slot]);
    ASSERT_TRUE(m.hasMatch()) << lines[slot].toStdString();
    EXPECT_EQ(m.captured(1).toInt(), slot + 1);
    const int a = m.captured(2).toInt();
    const int b = m.captured(3).toInt();
    const int q = m.captured(4).toInt();
    const int r = m.captured(5).toInt();
    EXPECT_EQ(a, b * q + r) << lines[slot].toStdString();
    EXPECT_LT(r, b) << lines[slot].toStdString();
    const Problem p = SlotProblem(sheets[11], slot);
    EXPECT_EQ(p[0], a);
    EXPECT_EQ(p[1], b);
  }
}

// A column unit's set: as many lines a sheet as its sheet has problems (10
// or 6), numbered from 1, each the deal's record in that slot under the
// sheet's label; in Japanese alike but for the remainder's word, and a
// remainder of 0 written without one.
TEST(Text, AColumnUnitsSetHasItsSheetsOwnCountOfLines) {
  struct ColumnCase {
    const char* name;
    Focus focus;
    int per_sheet;
    const char* line;  // every line of its sheet 36
  };
  const ColumnCase cases[] = {
      {"column-add-2", Focus::ColumnAdd2, 10, "^[1-9][0-9] \\+ [1-9][0-9]\t[0-9]{2,3}$"},
      {"column-subtract-2", Focus::ColumnSubtract2, 10, "^[1-9][0-9] − [1-9][0-9]\t[0-9]{1,2}$"},
      {"column-add-3", Focus::ColumnAdd3, 10, "^[1-9][0-9]{2} \\+ [1-9][0-9]{2}\t[0-9]{3,4}$"},
      {"column-subtract-3", Focus::ColumnSubtract3, 10, "^[1-9][0-9]{2} − [1-9][0-9]{2}\t[0-9]{1,3}$"},
      {"column-multiply-1", Focus::ColumnMultiply1, 10, "^[1-9][0-9]{1,2} × [2-9]\t[0-9]{2,4}$"},
      {"column-multiply-2", Focus::ColumnMultiply2, 6, "^[1-9][0-9]{1,2} × [1-9][0-9]\t[0-9]{3,5}$"},
      {"long-division-1", Focus::LongDivision1, 6, "^[1-9][0-9]{1,2} ÷ [2-9]\t[0-9]{1,3}( R [1-8])?$"},
      {"long-division-2", Focus::LongDivision2, 6, "^[1-9][0-9]{1,2} ÷ [1-9][0-9]\t[0-9]{1,2}( R [1-9][0-9]?)?$"},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(FocusProblemsPerSheet(c.focus), c.per_sheet);
    const QStringList args{QStringLiteral("--text"),  QStringLiteral("--set"), QString::number(kSet),
                           QStringLiteral("--focus"), QLatin1String(c.name),   QStringLiteral("--sheets"),
                           QStringLiteral("35-36")};
    const ProgramOutcome english = RunNumoria(args);
    const ProgramOutcome japanese = RunNumoria(args, QStringLiteral("ja"));
    ASSERT_EQ(english.Status, kExitOk) << english;
    ASSERT_EQ(japanese.Status, kExitOk) << japanese;
    EXPECT_EQ(english.Err, QString()) << english;
    EXPECT_EQ(QString(japanese.Out).replace(QStringLiteral(" あまり "), QStringLiteral(" R ")), english.Out);
    const QStringList lines = english.Out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 * c.per_sheet) << english;
    const SheetTable sheets = Dealt(kSet, c.focus);
    const int type = FocusTypes(c.focus).front();
    const QRegularExpression form(QString::fromUtf8(c.line));
    for (int i = 0; i < lines.size(); ++i) {
      const int sheet = 34 + i / c.per_sheet;
      const int slot = i % c.per_sheet;
      const Problem p = SlotProblem(sheets[static_cast<std::size_t>(sheet)], slot);
      const QStringList fields = lines[i].split(u'\t');
      ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
      EXPECT_EQ(fields[0], QStringLiteral("482913-%1-%2").arg(sheet + 1).arg(FocusNumber(c.focus)));
      EXPECT_EQ(fields[1], QString::number(slot + 1));
      EXPECT_EQ(fields[2], ProblemText(type, p)) << lines[i].toStdString();
      EXPECT_EQ(fields[3], AnswerText(type, p, QStringLiteral("R"))) << lines[i].toStdString();
      EXPECT_TRUE(form.match(fields[2] + u'\t' + fields[3]).hasMatch()) << lines[i].toStdString();
      // The answer is the problem's: a long division's quotient and remainder,
      // no remainder's word where it is 0.
      EXPECT_EQ(fields[3].contains(QStringLiteral(" R ")), p[7] != 0) << lines[i].toStdString();
    }
  }
}

// Without --set a new set is dealt, as for a PDF file: its number is in
// every label, and that number deals the same lines again.
TEST(Text, WithoutASetNumberDealsANewSet) {
  const ProgramOutcome o = RunNumoria({QStringLiteral("--text"), QStringLiteral("--sheets"), QStringLiteral("2")});
  ASSERT_EQ(o.Status, kExitOk) << o;
  const QRegularExpressionMatch label = QRegularExpression(QStringLiteral("^([1-9][0-9]{5})-1\t1\t")).match(o.Out);
  ASSERT_TRUE(label.hasMatch()) << o;
  const std::int32_t set = label.captured(1).toInt();
  RunSettings settings;
  settings.SetNumber = set;
  settings.Sheets = 2;
  const ScopedLanguage language(English());
  EXPECT_EQ(o.Out, SetTextLines(Dealt(set, Focus::All), settings).join(u'\n') + u'\n');
}

// --text writes to standard output alone: with anything else that says
// where the sheets or the key go it is a wrong argument, and nothing is
// written; a focus it does not know is one too.
TEST(Text, GoesNowhereElse) {
  const std::pair<QStringList, const char*> cases[] = {
      {{QStringLiteral("--pdf"), QStringLiteral("a.pdf")}, "--pdf"},
      {{QStringLiteral("--pdf-each"), QStringLiteral("sheets")}, "--pdf-each"},
      {{QStringLiteral("--print")}, "--print"},
      {{QStringLiteral("--print=lab")}, "--print"},
      {{QStringLiteral("--printer"), QStringLiteral("lab")}, "--printer"},
      {{QStringLiteral("--answer-key"), QStringLiteral("key.pdf")}, "--answer-key"},
      {{QStringLiteral("--print-answer-key")}, "--print-answer-key"},
  };
  for (const auto& [more, named] : cases) {
    SCOPED_TRACE(more.join(u' ').toStdString());
    const ProgramOutcome o = RunNumoria(QStringList{QStringLiteral("--text")} + more);
    EXPECT_EQ(o.Status, kExitBadArguments) << o;
    EXPECT_EQ(o.Out, QString()) << o;
    EXPECT_TRUE(o.Err.startsWith(QStringLiteral("--text and %1 cannot be used together").arg(QLatin1String(named))))
        << o;
  }
  const ProgramOutcome japanese =
      RunNumoria({QStringLiteral("--pdf"), QStringLiteral("a.pdf"), QStringLiteral("--text")}, QStringLiteral("ja"));
  EXPECT_EQ(japanese.Status, kExitBadArguments);
  EXPECT_TRUE(japanese.Err.startsWith(QStringLiteral("--text と --pdf は一緒に使えません"))) << japanese;
  const ProgramOutcome focus =
      RunNumoria({QStringLiteral("--text"), QStringLiteral("--focus"), QStringLiteral("fractions")});
  EXPECT_EQ(focus.Status, kExitBadArguments) << focus;
  EXPECT_EQ(focus.Out, QString());
  EXPECT_TRUE(focus.Err.startsWith(QStringLiteral("--focus fractions: the focuses are all, add-to-10,"))) << focus;
}

// A standard output that cannot be written fails, as for --list-printers.
TEST(Text, AFullStandardOutputFails) {
  for (const QStringList& args :
       {QStringList{QStringLiteral("--text"), QStringLiteral("--sheets"), QStringLiteral("36")},
        QStringList{QStringLiteral("--list-focuses")}}) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    QProcess p;
    p.setProcessEnvironment(ForTheProgram(Environment(QStringLiteral("en"))));
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(NUMORIA_EXE), args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), kExitFailed);
    EXPECT_TRUE(p.readAllStandardError().contains("Standard output could not be written"));
  }
}

}  // namespace
}  // namespace numoria::test
