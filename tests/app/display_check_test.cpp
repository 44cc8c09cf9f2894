// The program started for its window where there is no display to show it
// on (over ssh, DISPLAY unset, or naming a display that is not there): it
// says so in the teacher's language, names the display and what works
// without a window, and ends with status 1 instead of Qt's abort.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <chrono>
#include <fstream>
#include <string>

#include "support/program_run.h"

namespace numoria::test {
namespace {

// Whether an X server holds display `number` on this machine: its lock
// file, its socket in /tmp/.X11-unix, or the socket of the same name in the
// abstract namespace, where X servers on Linux listen too (a server in
// another container may have only that one).
bool DisplayTaken(int number) {
  const std::string n = std::to_string(number);
  if (QFileInfo::exists(QString::fromStdString("/tmp/.X" + n + "-lock"))) return true;
  const std::string socket = "/tmp/.X11-unix/X" + n;
  if (QFileInfo::exists(QString::fromStdString(socket))) return true;
  std::ifstream sockets("/proc/net/unix");
  const std::string abstract = " @" + socket;
  for (std::string line; std::getline(sockets, line);) {
    if (line.size() >= abstract.size() && line.compare(line.size() - abstract.size(), abstract.size(), abstract) == 0) {
      return true;
    }
  }
  return false;
}

// A display that no X server has (":4242", or the next one free), so that
// the window cannot open there whatever else runs on the machine; empty if
// none of a thousand is free.
QString AbsentDisplay() {
  for (int number = 4242; number < 5242; ++number) {
    if (!DisplayTaken(number)) return QStringLiteral(":%1").arg(number);
  }
  return {};
}

// The program ends at once without a display; one that opened its window
// after all is stopped well before the suite's own limit.
constexpr std::chrono::seconds kEndsWithin{30};

struct NoDisplayCase {
  const char* Name;
  const char* Lang;
  bool DisplaySet;  // DISPLAY names a display that is not there; else unset
  // What the message must say: that the window cannot open, and which
  // display is missing (%1), in the case's language.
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
  QString display;
  if (c.DisplaySet) {
    display = AbsentDisplay();
    ASSERT_FALSE(display.isEmpty()) << "every display from :4242 to :5241 is taken";
    env.insert(QStringLiteral("DISPLAY"), display);
  }

  const ProgramOutcome o = RunExecutable(QStringLiteral(NUMORIA_EXE), {}, env, kEndsWithin);
  EXPECT_EQ(o.Status, 1) << o;
  for (const QString& said : c.Says) {
    const QString words = c.DisplaySet ? said.arg(display) : said;
    EXPECT_TRUE(o.Err.contains(words)) << words.toStdString() << "\n" << o;
  }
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
                                    false,
                                    {QStringLiteral("ウィンドウを開けません"), QStringLiteral("設定されていません"),
                                     QStringLiteral("DISPLAY も WAYLAND_DISPLAY も")}},
                      NoDisplayCase{"JapaneseDisplayNotThere",
                                    "ja_JP.UTF-8",
                                    true,
                                    {QStringLiteral("ウィンドウを開けません"), QStringLiteral("画面「%1」")}},
                      NoDisplayCase{"EnglishNoDisplaySet",
                                    "en_US.UTF-8",
                                    false,
                                    {QStringLiteral("cannot open its window"), QStringLiteral("no display is set"),
                                     QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY")}},
                      NoDisplayCase{"EnglishDisplayNotThere",
                                    "en_US.UTF-8",
                                    true,
                                    {QStringLiteral("cannot open its window"), QStringLiteral("the display \"%1\"")}}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace numoria::test
