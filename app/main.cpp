// Numoria: arithmetic worksheets for upper primary school.

#include <QApplication>
#include <algorithm>

#include "app/main_window.h"
#include "app/version.h"
#include "render/glyphs.h"

#ifndef NUMORIA_APP_ID
#define NUMORIA_APP_ID "io.github.numoria.Numoria"
#endif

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
  QApplication::setOrganizationDomain(OrganizationDomain(QStringLiteral(NUMORIA_APP_ID)));
  QGuiApplication::setDesktopFileName(QStringLiteral(NUMORIA_APP_ID));

  // The glyph pictures, held for the whole run; the window seeds its random
  // source from the clock, once.
  const numoria::GlyphStore glyphs;
  numoria::TForm1 window(glyphs);
  window.show();
  return app.exec();
}
