// The option table against everything else that names the options: --help,
// the manual page and the bash completion; and the commands for the rest of
// a run, read back by the parser.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "cli/command_line_parser.h"
#include "cli/options.h"

namespace numoria::test {
namespace {

QString ReadText(const char* path) {
  QFile f(QString::fromUtf8(path));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
  return QString::fromUtf8(f.readAll());
}

// Every name of every option, dashed: "-h", "--help", "--pdf", ...
QStringList DashedNames() {
  QStringList names;
  for (const CommandLineOption& o : CommandLineOptions()) {
    for (const QString& name : o.Names) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  return names;
}

QSet<QString> LongNames() {
  QSet<QString> names;
  for (const CommandLineOption& o : CommandLineOptions()) names << o.Dashed();
  return names;
}

// The options a text names: words such as --pdf or -h.
QSet<QString> OptionWords(const QString& text) {
  QSet<QString> words;
  static const QRegularExpression word(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
  return words;
}

TEST(Options, RowsAreInTheOrderOfTheirIds) {
  const std::vector<CommandLineOption>& options = CommandLineOptions();
  for (std::size_t i = 0; i < options.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(options[i].Id), i);
  EXPECT_EQ(Option(OptionId::Version).Dashed(), QStringLiteral("--version"));
}

QString NameOf(Focus focus) {
  return QString::fromLatin1(FocusName(focus).data(), static_cast<qsizetype>(FocusName(focus).size()));
}

// The names --focus takes, in the order a teacher is offered them, are the
// ones the completion offers and the manual page explains; each reads back
// as its focus, in any case, and a command for the rest names a focus only
// when it is not the fourteen-type set.
TEST(Options, EveryFocusIsOfferedAndReadByItsName) {
  QStringList names;
  for (const Focus focus : kOfferedFocuses) names << NameOf(focus);

  const QRegularExpressionMatch offered =
      QRegularExpression(QStringLiteral("--focus\\)\\s+COMPREPLY=\\(\\$\\(compgen -W \\$'([^']*)'"))
          .match(ReadText(NUMORIA_BASH_COMPLETION));
  ASSERT_TRUE(offered.hasMatch()) << "no focus names in the completion";
  EXPECT_EQ(offered.captured(1).split(QStringLiteral("\\n")), names);

  const QString man = ReadText(NUMORIA_MAN_PAGE).replace(QStringLiteral("\\-"), QStringLiteral("-"));
  const qsizetype entry = man.indexOf(QStringLiteral(".BI --focus"));
  ASSERT_GE(entry, 0);
  const QString text = man.mid(entry, man.indexOf(QStringLiteral(".TP"), entry) - entry);
  for (const QString& name : names) {
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("^\\.BR? %1\\b").arg(name), QRegularExpression::MultilineOption)))
        << name.toStdString();
  }

  for (const Focus focus : kFocuses) {
    for (const QString& given : {NameOf(focus), NameOf(focus).toUpper()}) {
      const ParsedCommandLine parsed =
          CommandLineParser::Parse({QStringLiteral("numoria"), QStringLiteral("--pdf"), QStringLiteral("a.pdf"),
                                    QStringLiteral("--focus"), given});
      ASSERT_TRUE(parsed.Request) << given.toStdString() << ": " << parsed.Error.toStdString();
      EXPECT_EQ(parsed.Request->Settings.Focus, focus) << given.toStdString();
      const QString command = RestCommand(OptionRole::Destination, {*parsed.Request, 482913, {0, 1}, {}});
      EXPECT_EQ(command.contains(QStringLiteral("--focus")), focus != Focus::All) << command.toStdString();
    }
  }
}

// Every option has an entry of its own in OPTIONS (".TP", then the line that
// names it), and no entry names an option the program does not have.
TEST(Options, TheManualPageDescribesEveryOption) {
  const QStringList lines = ReadText(NUMORIA_MAN_PAGE).replace(QStringLiteral("\\-"), QStringLiteral("-")).split(u'\n');
  QSet<QString> described;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != QStringLiteral(".TP")) continue;
    const QString item = lines[i + 1];
    if (!item.startsWith(u'.') || !item.contains(u'-')) continue;  // the exit statuses
    described |= OptionWords(item);
  }
  for (const QString& name : DashedNames()) EXPECT_TRUE(described.contains(name)) << name.toStdString();
  for (const QString& name : described) EXPECT_TRUE(DashedNames().contains(name)) << name.toStdString();
}

TEST(Options, TheBashCompletionOffersEveryOption) {
  const QString script = ReadText(NUMORIA_BASH_COMPLETION);
  // The words offered for "-…": compgen -W $'--pdf\n--print\n…'.
  const QRegularExpressionMatch offered =
      QRegularExpression(
          QStringLiteral("\\[\\[ \\$cur == -\\* \\]\\]; then\\s+COMPREPLY=\\(\\$\\(compgen -W \\$'([^']*)'"))
          .match(script);
  ASSERT_TRUE(offered.hasMatch()) << "no list of options in the completion";
  QSet<QString> words;
  for (QString w : offered.captured(1).replace(QStringLiteral("\\n"), QStringLiteral("\n")).split(u'\n')) {
    if (!w.trimmed().isEmpty()) words << w.trimmed();
  }
  for (const QString& name : LongNames()) EXPECT_TRUE(words.contains(name)) << "not offered: " << name.toStdString();
  for (const QString& word : words) EXPECT_TRUE(LongNames().contains(word)) << "no such option: " << word.toStdString();

  // Every option with a value completes that value (or knowingly offers
  // nothing): it has a case of its own.
  const qsizetype cases_end = script.indexOf(QStringLiteral("esac"));
  ASSERT_GT(cases_end, 0);
  QSet<QString> with_case;
  static const QRegularExpression pattern(QStringLiteral("^\\s*(--[a-z-]+(?: \\| --[a-z-]+)*)\\)"),
                                          QRegularExpression::MultilineOption);
  for (auto it = pattern.globalMatch(script.left(cases_end)); it.hasNext();)
    with_case |= OptionWords(it.next().captured(1));
  for (const CommandLineOption& o : CommandLineOptions()) {
    EXPECT_EQ(with_case.contains(o.Dashed()), !o.ValueName.isEmpty()) << o.Dashed().toStdString();
  }
}

// Each option with its value and its description (wrapped: compared with the
// lines joined).
TEST(Options, HelpListsEveryOption) {
  const QString help = CommandLineParser::HelpText();
  const QString joined = help.simplified();
  for (const CommandLineOption& o : CommandLineOptions()) {
    QStringList names;
    for (const QString& name : o.Names) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString heading = names.join(QStringLiteral(", "));
    if (!o.ValueName.isEmpty()) heading += QStringLiteral(" <%1>").arg(o.ValueName);
    EXPECT_TRUE(help.contains(QStringLiteral("  ") + heading + u' ')) << heading.toStdString() << "\n"
                                                                      << help.toStdString();
    EXPECT_TRUE(joined.contains(o.Help().simplified())) << o.Help().toStdString();
  }
}

// A command for the rest of a run, read back by the parser, asks for the
// same as the run, on the rest of its sheets.
struct RestCase {
  const char* Name;
  QStringList Args;
  OptionRole Where;
};

std::ostream& operator<<(std::ostream& os, const RestCase& c) { return os << c.Name; }

class RestCommands : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestCommands, ReadBackAsTheSameRequestForTheRestOfTheSheets) {
  const RestCase& c = GetParam();
  const ParsedCommandLine parsed = CommandLineParser::Parse(QStringList{QStringLiteral("numoria")} + c.Args);
  ASSERT_TRUE(parsed.Request) << parsed.Error.toStdString();
  const CommandLineRequest& run = *parsed.Request;
  const SheetRange rest{12, 24};
  const QString command = RestCommand(c.Where, {run, 482913, rest, {}});
  ASSERT_TRUE(command.startsWith(QStringLiteral("numoria "))) << command.toStdString();
  const ParsedCommandLine again = CommandLineParser::Parse(command.split(u' '));
  ASSERT_TRUE(again.Request) << command.toStdString() << ": " << again.Error.toStdString();
  const CommandLineRequest& r = *again.Request;

  RunSettings expected = run.Settings;
  expected.SetNumber = 482913;
  expected.FirstSheet = rest.First;
  expected.Sheets = rest.Count;
  EXPECT_EQ(r.Settings, expected) << command.toStdString();
  EXPECT_EQ(r.Paper, run.Paper) << command.toStdString();
  EXPECT_EQ(r.Landscape, run.Landscape) << command.toStdString();
  if (c.Where == OptionRole::Destination) {
    EXPECT_EQ(r.PdfFile, run.PdfFile) << command.toStdString();
    EXPECT_EQ(r.PdfFolder, run.PdfFolder) << command.toStdString();
    EXPECT_EQ(r.ToPrinter, run.ToPrinter) << command.toStdString();
    EXPECT_EQ(r.Printer, run.Printer) << command.toStdString();
    EXPECT_FALSE(r.PrintAnswerKey || !r.AnswerKeyFile.isEmpty()) << "the key is a command of its own";
  } else {
    EXPECT_EQ(r.AnswerKeyFile, run.AnswerKeyFile) << command.toStdString();
    EXPECT_EQ(r.PrintAnswerKey, run.PrintAnswerKey) << command.toStdString();
    EXPECT_FALSE(r.ToPrinter || !r.PdfFile.isEmpty() || !r.PdfFolder.isEmpty())
        << "the sheets are a command of their own";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, RestCommands,
    ::testing::Values(
        RestCase{"PdfWithEveryLook",
                 {"--pdf", "/tmp/class.pdf", "--sheets", "36", "--no-answers", "--answer-boxes", "--sheet-numbers",
                  "--glyph-size", "-3", "--answer-size", "16", "--paper", "b4", "--landscape"},
                 OptionRole::Destination},
        RestCase{"DefaultPrinter", {"--print", "--sheets", "20-36"}, OptionRole::Destination},
        RestCase{"OneFileASheet",
                 {"--pdf-each", "/tmp/class-5b", "--sheets", "36", "--sheet-numbers"},
                 OptionRole::Destination},
        RestCase{"KeyBesideOneFileASheet",
                 {"--pdf-each", "/tmp/class", "--answer-key", "/tmp/class/key.pdf"},
                 OptionRole::KeyDestination},
        RestCase{"NamedPrinter", {"--printer", "lab", "--answer-size", "2"}, OptionRole::Destination},
        RestCase{"NamedPrinterAsPrintEquals", {"--print=lab", "--sheet-numbers"}, OptionRole::Destination},
        RestCase{"FocusSet",
                 {"--pdf", "/tmp/a.pdf", "--focus", "fraction-quotients", "--sheet-numbers"},
                 OptionRole::Destination},
        RestCase{"FocusKey", {"--print", "--focus", "decimals", "--print-answer-key"}, OptionRole::KeyDestination},
        RestCase{"KeyFile",
                 {"--pdf", "/tmp/a.pdf", "--answer-key", "/tmp/k.pdf", "--paper", "Letter"},
                 OptionRole::KeyDestination},
        RestCase{"KeyOnTheDefaultPrinter", {"--print-answer-key", "--no-answers"}, OptionRole::KeyDestination}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.Name); });

// With no key asked for there is no command for it; with the key on a named
// printer neither (that printer takes the sheets' command).
TEST(Options, NoKeyCommandWhereNoKeyGoesAlone) {
  for (const QStringList& args :
       {QStringList{"numoria", "--pdf", "a.pdf"}, QStringList{"numoria", "--printer", "lab", "--print-answer-key"}}) {
    const ParsedCommandLine parsed = CommandLineParser::Parse(args);
    ASSERT_TRUE(parsed.Request) << parsed.Error.toStdString();
    EXPECT_EQ(RestCommand(OptionRole::KeyDestination, {*parsed.Request, 482913, {0, 1}, {}}), QString())
        << args.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace numoria::test
