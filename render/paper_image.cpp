#include "render/paper_image.h"

#include <QPainter>

#include "render/painter_canvas.h"

namespace numoria {
namespace {

// A glyph drawn fewer pixels wide than this is drawn larger first: the
// pictures are 101 pixels wide with strokes of about a tenth of that, and
// a picture shrunk by more than a few times in one step loses strokes.
constexpr double kSharpGlyphPixels = 24.0;
constexpr int kMostEnlargement = 4;
// The larger drawing is kept below this many pixels (64 MB).
constexpr qint64 kMostDrawnPixels = 16'000'000;

}  // namespace

QRect PrintableArea(const QPageLayout& paper) { return paper.paintRectPixels(kPrinterDpi); }

QSize PaperPixels(const QPageLayout& paper) { return paper.fullRectPixels(kPrinterDpi).size(); }

PageMetrics SetupMetrics(const SheetSetup& setup) {
  const QRect area = PrintableArea(setup.Paper);
  return ComputePageMetrics(area.width(), area.height(), setup.GlyphTune, setup.AnswerTune);
}

QTransform SheetToPicture(const QPageLayout& paper, const QSizeF& size) {
  const QSize full = PaperPixels(paper);
  const QRect area = PrintableArea(paper);
  QTransform t;
  if (full.isEmpty()) return t;
  t.scale(size.width() / full.width(), size.height() / full.height());
  t.translate(area.left(), area.top());
  return t;
}

QImage DrawPaperImage(const GlyphTables& tables, const SheetSetup& setup, const Sheet& sheet, const QSize& size) {
  if (size.isEmpty()) return {};
  const QSize full = PaperPixels(setup.Paper);
  const PageMetrics metrics = SetupMetrics(setup);

  int enlargement = 1;
  if (!full.isEmpty()) {
    const double glyphPixels = metrics.GlyphWidth * (static_cast<double>(size.width()) / full.width());
    while (enlargement < kMostEnlargement && glyphPixels * enlargement < kSharpGlyphPixels) ++enlargement;
  }
  while (enlargement > 1 && qint64{size.width()} * enlargement * size.height() * enlargement > kMostDrawnPixels) {
    --enlargement;
  }

  QImage drawn(size * enlargement, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  if (!full.isEmpty()) {
    QPainter painter(&drawn);
    painter.setTransform(SheetToPicture(setup.Paper, QSizeF(drawn.size())));
    PainterCanvas canvas(painter);
    DrawSheet(canvas, tables, metrics, sheet, setup.Options);
  }
  if (enlargement == 1) return drawn;
  return drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace numoria
