// Saves a picture of the main window as it starts: numoria-window-shot OUT.png

#include <QApplication>
#include <QPixmap>

#include "app/main_window.h"
#include "render/glyphs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    qWarning("usage: numoria-window-shot OUT.png");
    return 2;
  }
  const numoria::GlyphStore glyphs;
  numoria::MainWindow window(glyphs);
  window.show();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
