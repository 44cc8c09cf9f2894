// numoria_first_paint: the program's start as the user sees it, once per
// process: milliseconds from main() to the window's first paint and, where
// the window has the miniature, to the paint that shows its sheet. Builds the
// window as main.cpp does. Run it several times and take the median, e.g.
//   for i in $(seq 15); do DISPLAY=:55 build/bench/numoria_first_paint; done

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "render/glyphs.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the time of the window's first paint and of the miniature's second
// (its first shows a blank paper; the next one the sheet), then quits.
class PaintWatch : public QObject {
 public:
  PaintWatch(Clock::time_point start, QWidget* window, QWidget* miniature)
      : start_(start), window_(window), miniature_(miniature) {}
  double WindowMs = -1;
  double SheetMs = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const double now = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (watched == window_ && WindowMs < 0) WindowMs = now;
    if (watched == miniature_ && ++miniaturePaints_ == 2) SheetMs = now;
    if (WindowMs >= 0 && (miniature_ == nullptr || SheetMs >= 0)) QTimer::singleShot(0, qApp, &QApplication::quit);
    return false;
  }

 private:
  Clock::time_point start_;
  QWidget* window_;
  QWidget* miniature_;
  int miniaturePaints_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  QApplication app(argc, argv);
  const numoria::GlyphStore glyphs;
  numoria::MainWindow window(glyphs);
  QWidget* miniature = window.findChild<QWidget*>(QStringLiteral("sheetMiniature"));
  PaintWatch watch(start, &window, miniature);
  window.installEventFilter(&watch);
  if (miniature) miniature->installEventFilter(&watch);
  window.show();
  QTimer::singleShot(10000, &app, &QApplication::quit);
  app.exec();
  std::printf("first paint %.1f ms", watch.WindowMs);
  if (miniature) std::printf(", sheet shown %.1f ms", watch.SheetMs);
  std::printf("\n");
  return watch.WindowMs >= 0 ? 0 : 1;
}
