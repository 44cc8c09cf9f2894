// The program's command line for the tests: as app/main.cpp runs it, with
// the hold of tests/support/hold_after_sheet.h. The program itself reads no
// variable of the tests.

#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/language.h"
#include "cli/command_line.h"
#include "printing/walk_away/process_end.h"
#include "printing/walk_away/walk_away.h"
#include "render/glyphs.h"
#include "support/hold_after_sheet.h"
#include "version.h"

namespace {

QtMessageHandler g_qt_messages = nullptr;

// As the program: Qt's notes stay off standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) g_qt_messages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  g_qt_messages = qInstallMessageHandler(QuietQtMessages);
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(numoria::kAppTitle));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(numoria::kAppVersion));
  const numoria::Translations translations(numoria::ChooseLocale(QLocale::system().uiLanguages()));
  const numoria::GlyphStore glyphs;

  static std::atomic<int> stop_signal{0};
  numoria::CommandLineServices services;
  bool held = false;
  const int hold_after = qEnvironmentVariableIntValue(numoria::test::kHoldAfterSheetVariable, &held);
  if (held) {
    services.AfterSheet = [hold_after](int done) {
      if (done != hold_after) return;
      std::fputs("held\n", stderr);
      std::fflush(stderr);
      // Polled: the signal handler only stores the number.
      while (stop_signal.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
  }
  const int status = numoria::RunCommandLineOnTerminal(QCoreApplication::arguments(), glyphs, stop_signal, services);
  if (numoria::WalkAwayThreads::Running() > 0) numoria::EndProcessAtOnce(status);
  return status;
}
