// Numoria: arithmetic worksheets for upper primary school.

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/display_check.h"
#include "app/language.h"
#include "cli/command_line.h"
#include "cli/terminal.h"
#include "printing/walk_away/walk_away.h"
#include "render/glyphs.h"
#include "version.h"
#include "window/main_window.h"

namespace {

// "io.github.numoria.Numoria" -> "numoria.github.io"
QString OrganizationDomain(const QString& app_id) {
  QStringList parts = app_id.split(u'.');
  parts.removeLast();
  std::reverse(parts.begin(), parts.end());
  return parts.join(u'.');
}

// With arguments the program works without a window, so it never needs a
// display: Qt's offscreen platform, whatever DISPLAY says (a display that is
// gone, over ssh or from cron, would otherwise end it). Decided before the
// application object exists, which is when Qt picks its platform.
void ChoosePlatform(int argc) {
  if (argc > 1) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// On the command line, standard error carries the program's own words: Qt's
// notes and warnings about its surroundings (no XDG_RUNTIME_DIR over ssh, the
// offscreen platform) stay out of it; its critical errors still go there.
QtMessageHandler g_qt_messages = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) g_qt_messages(type, context, message);
}

// The exit status of whichever front end ran. A thread still asking the
// print service, or handing a sheet over, that the program walked away from
// may hold a printer object of Qt's: Qt is not torn down under it, the
// program ends where it stands.
int EndProgram(int status) {
  if (numoria::WalkAwayThreads::Running() > 0) numoria::Terminal::EndAtOnce(status);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ChoosePlatform(argc);
  if (argc > 1) g_qt_messages = qInstallMessageHandler(QuietQtMessages);
  // The window needs a display: without one the program says so and ends.
  std::optional<numoria::DisplayCheck> display_check(std::in_place, argc <= 1);
  QApplication app(argc, argv);
  display_check.reset();
  QApplication::setApplicationName(QString::fromLatin1(numoria::kAppTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(numoria::kAppVersion));
  QApplication::setOrganizationDomain(OrganizationDomain(QString::fromLatin1(numoria::kAppId)));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(numoria::kAppId));

  // Japanese or English, from the desktop's languages, before any window
  // exists: the window, its dialogs and Qt's own texts all speak it.
  const numoria::Translations translations(numoria::ChooseLocale(QLocale::system().uiLanguages()));

  // The glyph pictures, held for the whole run; the window seeds its random
  // source from the clock, once.
  const numoria::GlyphStore glyphs;

  // Arguments left once Qt took its own (-platform and the like): the
  // command line, which prints or saves and exits.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) {
    static std::atomic<int> stop_signal{0};
    return EndProgram(numoria::RunCommandLineOnTerminal(args, glyphs, stop_signal));
  }

  numoria::MainWindow window(glyphs);
  window.show();
  return EndProgram(QApplication::exec());
}
