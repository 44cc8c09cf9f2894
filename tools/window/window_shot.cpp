// Saves pictures of the main window as it starts, and of its preview window:
//   numoria-window-shot WINDOW.png [PREVIEW.png]
// It speaks the language the program would (LANG=en_US.UTF-8 for English).

#include <QApplication>
#include <QPixmap>

#include "app/language.h"
#include "render/glyphs.h"
#include "window/main_window.h"
#include "window/sheet_miniature.h"
#include "window/sheet_preview_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    qWarning("usage: numoria-window-shot WINDOW.png [PREVIEW.png]");
    return 2;
  }
  const numoria::Translations translations(numoria::ChooseLocale(QLocale::system().uiLanguages()));
  const numoria::GlyphStore glyphs;
  numoria::MainWindow window(glyphs);
  window.show();
  QApplication::processEvents();
  // The miniature draws its sheet just after the window's first paint.
  window.findChild<numoria::SheetMiniature*>()->PaperImage();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
  if (argc < 3) return 0;
  window.onShowPreview();
  auto* preview = window.findChild<numoria::SheetPreviewWindow*>();
  QApplication::processEvents();
  preview->RefreshNow();
  return preview->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
