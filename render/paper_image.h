#pragma once
// A sheet as it will come out of the printer, as a picture: the whole paper,
// white, with the sheet drawn by DrawSheet inside the paper's printable area.
// The window's miniature and its preview show these pictures.

#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <cstdint>

#include "problems/problem.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"
#include "render/sheet.h"

namespace numoria {

// The resolution the printer draws a sheet at: the application's printer is a
// high-resolution QPrinter, 1200 device pixels to the inch for a CUPS queue
// and a PDF file alike.
inline constexpr int kPrinterDpi = 1200;

// Everything that decides how a sheet looks on paper.
struct SheetSetup {
  QPageLayout Paper;            // size, orientation and printable margins
  std::int32_t GlyphTune = 0;   // -16..16
  std::int32_t AnswerTune = 0;  // -16..16
  SheetOptions Options;
  friend bool operator==(const SheetSetup&, const SheetSetup&) = default;
};

// The printable area in printer pixels, from the paper's top-left corner:
// the area a print job's painter draws in, whose size ComputePageMetrics gets.
QRect PrintableArea(const QPageLayout& paper);
// The whole paper in printer pixels.
QSize PaperPixels(const QPageLayout& paper);

// The metrics a print run computes for this setup.
PageMetrics SetupMetrics(const SheetSetup& setup);

// Maps the sheet's device units (the printable area's, as DrawSheet draws)
// onto a picture of the whole paper `size` pixels large.
QTransform SheetToPicture(const QPageLayout& paper, const QSizeF& size);

// The whole paper as a picture of `size` pixels (the caller keeps the paper's
// proportions): white, the sheet drawn onto a PainterCanvas in the printable
// area. Where a glyph would come out only a few pixels wide, the sheet is
// drawn up to four times larger and then scaled down smoothly, so that
// strokes thinner than a pixel come out grey rather than broken.
QImage DrawPaperImage(const GlyphTables& tables, const SheetSetup& setup, const Sheet& sheet, const QSize& size);

}  // namespace numoria
