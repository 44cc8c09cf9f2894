// The sheet as a picture of the whole paper: where the printable area, and so
// the sheet, lands on it.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <algorithm>
#include <cstdint>

#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

// Letter landscape with a different margin on every side, in points
// (1/72 inch): left half an inch, top a quarter, right an eighth, bottom
// three eighths.
QPageLayout UnevenLetter() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 18, 9, 27),
                     QPageLayout::Point);
}

// A4 portrait with 10 points on every side.
QPageLayout MainPaperA4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

TEST(PaperImage, ThePrintableAreaIsThePrintersAt1200Dpi) {
  const QPageLayout paper = UnevenLetter();
  // 11 x 8.5 inches at 1200 pixels to the inch.
  EXPECT_EQ(PaperPixels(paper), QSize(13200, 10200));
  const QRect area = PrintableArea(paper);
  EXPECT_EQ(area, QRect(600, 300, 13200 - 600 - 150, 10200 - 300 - 450));
  const PageMetrics m = SetupMetrics({paper, 5, -3, {}});
  EXPECT_EQ(m, ComputePageMetrics(area.width(), area.height(), 5, -3));
}

TEST(PaperImage, TheInkStandsWhereTheDrawingOperationsPutIt) {
  // The stand-in glyphs fill their whole cells with grey, so the ink of the
  // picture ends where the recorded cells and strokes end.
  FakeGlyphs glyphs;
  for (const SheetSetup& setup :
       {SheetSetup{UnevenLetter(), 0, 0, {true, true}}, SheetSetup{MainPaperA4(), 16, -16, {false, false}}}) {
    const QSize size = PaperPixels(setup.Paper) / 10;
    const QImage picture = DrawPaperImage(glyphs.Tables(), setup, BusySheet(), size);
    ASSERT_EQ(picture.size(), size);

    RecordingCanvas canvas;
    DrawSheet(canvas, glyphs.Tables(), SetupMetrics(setup), BusySheet(), setup.Options);
    DeviceRect drawn{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const SheetMark& mark : CollectMarks(canvas.Ops())) {
      drawn = {std::min(drawn.Left, mark.Bounds.Left), std::min(drawn.Top, mark.Bounds.Top),
               std::max(drawn.Right, mark.Bounds.Right), std::max(drawn.Bottom, mark.Bounds.Bottom)};
    }
    // The printable area sits on the paper at its margins; the picture is a
    // tenth of the paper's printer pixels.
    const QPoint at = PrintableArea(setup.Paper).topLeft();
    const QRectF expected(QPointF((at.x() + drawn.Left) / 10.0, (at.y() + drawn.Top) / 10.0),
                          QPointF((at.x() + drawn.Right) / 10.0, (at.y() + drawn.Bottom) / 10.0));

    QRect ink;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        if (qGray(picture.pixel(x, y)) < 250) ink |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_NEAR(ink.left(), expected.left(), 1.5);
    EXPECT_NEAR(ink.top(), expected.top(), 1.5);
    EXPECT_NEAR(ink.right() + 1, expected.right(), 1.5);
    EXPECT_NEAR(ink.bottom() + 1, expected.bottom(), 1.5);
  }
}

}  // namespace
}  // namespace numoria
