// Numoria: arithmetic worksheets for primary school.

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "app/display_check.h"
#include "app/language.h"
#include "cli/command_line.h"
#include "printing/walk_away/process_end.h"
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
void ChooseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

// On the command line, standard error carries the program's own words: Qt's
// notes and warnings about its surroundings (no XDG_RUNTIME_DIR over ssh, the
// offscreen platform) stay out of it; its critical errors still go there.
QtMessageHandler g_qt_messages = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) g_qt_messages(type, context, message);
}

// The program's names, for either application object.
void NameTheProgram() {
  QCoreApplication::setApplicationName(QString::fromLatin1(numoria::kAppTitle));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(numoria::kAppVersion));
  QCoreApplication::setOrganizationDomain(OrganizationDomain(QString::fromLatin1(numoria::kAppId)));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(numoria::kAppId));
}

// Japanese or English, from the desktop's languages, before any window
// exists: the window, its dialogs and Qt's own texts all speak it.
QLocale ProgramLocale() { return numoria::ChooseLocale(QLocale::system().uiLanguages()); }

// The exit status of whichever front end ran. A thread still asking the
// print service, or handing a sheet over, that the program walked away from
// may hold a printer object of Qt's: Qt is not torn down under it, the
// program ends where it stands.
int EndProgram(int status) {
  if (numoria::WalkAwayThreads::Running() > 0) numoria::EndProcessAtOnce(status);
  return status;
}

// The window, under a QApplication; `check_display` when the window is all
// the program was started for.
int RunWindow(int argc, char** argv, bool check_display) {
  // The window needs a display: without one the program says so and ends.
  std::optional<numoria::DisplayCheck> display_check(std::in_place, check_display);
  QApplication app(argc, argv);
  display_check.reset();
  NameTheProgram();
  const numoria::Translations translations(ProgramLocale());
  // The glyph pictures, held for the whole run; the window seeds its random
  // source from the clock, once.
  const numoria::GlyphStore glyphs;
  numoria::MainWindow window(glyphs);
  window.show();
  return EndProgram(QApplication::exec());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc <= 1) return RunWindow(argc, argv, /*check_display=*/true);

  // With arguments, the command line, which has no widgets: a QGuiApplication
  // (a widget made by mistake ends the program at once, in the tests too).
  ChooseOffscreenPlatform();
  g_qt_messages = qInstallMessageHandler(QuietQtMessages);
  // Qt takes its own arguments (-platform and the like) out of argv; the
  // window, should they be all there is, is started with every one of them.
  std::vector<char*> all_arguments(argv, argv + argc + 1);
  const int all_count = argc;
  {
    QGuiApplication app(argc, argv);
    NameTheProgram();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
      const numoria::Translations translations(ProgramLocale());
      const numoria::GlyphStore glyphs;
      static std::atomic<int> stop_signal{0};
      return EndProgram(numoria::RunCommandLineOnTerminal(args, glyphs, stop_signal));
    }
  }
  // Only Qt's own arguments: the window, under them.
  return RunWindow(all_count, all_arguments.data(), /*check_display=*/false);
}
