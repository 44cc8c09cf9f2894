// Numoria: arithmetic worksheets for upper primary school.

#include <QApplication>
#include <algorithm>

#include "app/language.h"
#include "app/main_window.h"
#include "render/glyphs.h"
#include "version.h"

namespace {

// "io.github.numoria.Numoria" -> "numoria.github.io"
QString OrganizationDomain(const QString& app_id) {
  QStringList parts = app_id.split(u'.');
  parts.removeLast();
  std::reverse(parts.begin(), parts.end());
  return parts.join(u'.');
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  numoria::MainWindow window(glyphs);
  window.show();
  return app.exec();
}
