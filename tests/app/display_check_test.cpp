// The program started for its window where there is no display to show it
// on (over ssh, DISPLAY unset, or naming a display that is not there): it
// says so in the teacher's language, names the display and what works
// without a window, and ends with status 1 instead of Qt's abort.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>

#include "support/program_run.h"

namespace numoria::test {
namespace {

struct NoDisplayCase {
  const char* Name;
  const char* Lang;
  const char* Display;  // nullptr: DISPLAY unset
  // What the message must say: that the window cannot open, and which
  // display is missing, in the case's language.
  QStringList Says;
};

std::ostream& operator<<(std::ostream& os, const NoDisplayCase& c) { return os << c.Name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysSoInTheTeachersLanguageAndEndsWithStatusOne) {
  const NoDisplayCase& c = GetParam();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_SESSION_TYPE"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.Lang));
  if (c.Display != nullptr) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.Display));

  const ProgramOutcome o = RunExecutable(QStringLiteral(NUMORIA_EXE), {}, env);
  EXPECT_EQ(o.Status, 1) << o;
  for (const QString& words : c.Says) EXPECT_TRUE(o.Err.contains(words)) << words.toStdString() << "\n" << o;
  // What works without a window.
  for (const char* option : {"--pdf", "--print", "--help"}) {
    EXPECT_TRUE(o.Err.contains(QString::fromLatin1(option))) << option << "\n" << o;
  }
  // Nothing of Qt's own words about the platform plugin.
  for (const char* qt : {"Reinstalling", "platform plugin", "could not connect", "qt.qpa"}) {
    EXPECT_FALSE(o.Err.contains(QString::fromLatin1(qt))) << qt << "\n" << o;
  }
  EXPECT_TRUE(o.Out.isEmpty()) << o;
}

INSTANTIATE_TEST_SUITE_P(
    , NoDisplay,
    ::testing::Values(NoDisplayCase{"JapaneseNoDisplaySet",
                                    "ja_JP.UTF-8",
                                    nullptr,
                                    {QStringLiteral("ウィンドウを開けません"), QStringLiteral("設定されていません"),
                                     QStringLiteral("DISPLAY も WAYLAND_DISPLAY も")}},
                      NoDisplayCase{"JapaneseDisplayNotThere",
                                    "ja_JP.UTF-8",
                                    ":99",
                                    {QStringLiteral("ウィンドウを開けません"), QStringLiteral("画面「:99」")}},
                      NoDisplayCase{"EnglishNoDisplaySet",
                                    "en_US.UTF-8",
                                    nullptr,
                                    {QStringLiteral("cannot open its window"), QStringLiteral("no display is set"),
                                     QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY")}},
                      NoDisplayCase{"EnglishDisplayNotThere",
                                    "en_US.UTF-8",
                                    ":99",
                                    {QStringLiteral("cannot open its window"), QStringLiteral("the display \":99\"")}}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace numoria::test
