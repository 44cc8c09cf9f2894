// Saves a picture of the main window as it starts: numoria-window-shot OUT.png
// It speaks the language the program would (LANG=en_US.UTF-8 for English).

#include <QApplication>
#include <QPixmap>

#include "app/language.h"
#include "app/main_window.h"
#include "render/glyphs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    qWarning("usage: numoria-window-shot OUT.png");
    return 2;
  }
  const numoria::Translations translations(numoria::ChooseLocale(QLocale::system().uiLanguages()));
  const numoria::GlyphStore glyphs;
  numoria::MainWindow window(glyphs);
  window.show();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
