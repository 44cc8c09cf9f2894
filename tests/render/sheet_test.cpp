#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "render/answer_strip.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

class WholeSheet : public ::testing::Test {
 protected:
  const std::vector<CanvasOp>& Draw(SheetOptions options, std::int32_t glyphTune = 0) {
    canvas_.Clear();
    metrics_ = ComputePageMetrics(kA4Width, kA4Height, glyphTune, 0);
    DrawSheet(canvas_, glyphs_.Tables(), metrics_, BusySheet(), options);
    return canvas_.Ops();
  }

  static std::size_t Count(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(ops.begin(), ops.end(), [&](const CanvasOp& o) { return o.Op == kind; }));
  }

  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
  PageMetrics metrics_;
};

TEST_F(WholeSheet, WithoutAnswersOrBoxesOnlyFractionBarsAreLines) {
  const std::vector<CanvasOp>& ops = Draw({.AnswerStrip = false, .AnswerBoxes = false});
  // Two bars each for types 3, 4, 5, 8 and 10, one for 6, 7 and 9.
  EXPECT_EQ(Count(ops, CanvasOp::Kind::LineTo), 13u);
  EXPECT_EQ(Count(ops, CanvasOp::Kind::MoveTo), 13u);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].Op == CanvasOp::Kind::PenWidth) {
      EXPECT_EQ(ops[i].X, metrics_.BarWidth);
    }
    if (ops[i].Op == CanvasOp::Kind::LineTo) {
      EXPECT_EQ(ops[i].Y, ops[i - 1].Y) << "bars are horizontal";
    }
  }
  // Header 3 x 3, circled numbers 14 x 5, bodies 20+20+20+20+20+16+24+24+16+24+24+28+44+44.
  EXPECT_EQ(Count(ops, CanvasOp::Kind::Stretch), 9u + 70u + 344u);
  // Nothing reaches the answer line.
  for (const CanvasOp& o : ops) {
    if (o.Op == CanvasOp::Kind::Stretch) {
      EXPECT_LT(o.Rect.Bottom, metrics_.PageHeight - metrics_.Margin);
    }
  }
}

TEST_F(WholeSheet, FrameFirstThenBodiesThenTheStrip) {
  const std::vector<std::string> trace = Trace(Draw({.AnswerStrip = true, .AnswerBoxes = true}));
  // The frame: header, then each circled number with its box.
  ASSERT_GT(trace.size(), 3u + 14u * 7u);
  EXPECT_EQ(trace[0], Stamp(GlyphId::Name, 3, 1653, 369, 342, 120));
  EXPECT_EQ(trace[3 + 13 * 7], Stamp(Circled(14), 5, 2480, 5703, 76, 106));
  EXPECT_EQ(trace[3 + 13 * 7 + 6], Line(2480 + 1922, 5703 + 707));
  // The first body right after the frame: 1.1 + 9 at (482, 825).
  EXPECT_EQ(trace[3 + 14 * 7], Stamp(Digit(1), 4, 482, 825, 76, 106));
  // The strip last: from circled 1 on the answer line to the end, nothing but
  // answer-cell stamps and the mixed answers' bars.
  const auto stripStart = std::find(trace.begin(), trace.end(), Stamp(Circled(1), 3, 330, 6686, 47, 66));
  ASSERT_NE(stripStart, trace.end());
  // The last body stamp (type 14's closing parenthesis) comes just before it.
  EXPECT_NE((stripStart - 1)->find("stamp paren-close x4"), std::string::npos) << *(stripStart - 1);
  std::size_t circled = 0;
  for (auto it = stripStart; it != trace.end(); ++it) {
    if (it->rfind("stamp circled", 0) == 0) ++circled;
    EXPECT_EQ(it->find(" x4 @"), std::string::npos) << "a problem stamp inside the strip: " << *it;
    EXPECT_EQ(it->find(" x5 @"), std::string::npos) << *it;
  }
  EXPECT_EQ(circled, 14u);
  // 14 boxes of 4 lines, 13 body bars, 8 strip bars.
  EXPECT_EQ(Only(trace, "line").size(), 14u * 4u + 13u + 8u);
  // The last bar is that of the widest answer, 3/124 in answer 10 (x0 = 3300 + 70).
  EXPECT_EQ(Only(trace, "line").back(), Line(3370 + 4 * 47, 6719));
}

TEST_F(WholeSheet, MixedTimesFractionFollowsItsNeighbourWithinTheSheet) {
  for (const std::int32_t tune : {0, 1}) {
    const std::vector<std::string> trace = Trace(Draw({.AnswerStrip = false, .AnswerBoxes = false}, tune));
    const std::int32_t gh = metrics_.GlyphHeight;
    const std::int32_t y1 = 825 + 3 * 813 + metrics_.FractionGap + gh - 2 * (gh / 2);
    const std::string whole = Stamp(Digit(4), 4, 330 + 2150 + 2 * metrics_.Pitch, y1, metrics_.GlyphWidth, gh);
    EXPECT_NE(std::find(trace.begin(), trace.end(), whole), trace.end()) << "tune " << tune << ": " << whole;
  }
}

// The sheet through the painter onto an image at 150 dpi, with the real
// pictures: ink where the layout puts it, white where it does not.
TEST(SheetOnImage, InkWhereTheLayoutPutsIt) {
  const GlyphStore store;
  const GlyphTables tables = LoadGlyphTables(store);
  const std::int32_t w = 1240, h = 1754;
  const PageMetrics m = ComputePageMetrics(w, h, 0, 0);
  QImage image(w, h, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawSheet(canvas, tables, m, BusySheet(), {.AnswerStrip = true, .AnswerBoxes = true});
  }
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (dark(x, y)) return true;
    return false;
  };
  // The first fraction bar of problem 3, in its middle.
  const std::int32_t p = m.Pitch, gh = m.GlyphHeight, g = m.FractionGap;
  const std::int32_t x0 = m.Margin + 2 * p, y0 = m.GridTop + m.RowHeight;
  EXPECT_TRUE(dark(x0 + p, y0 - gh / 2 + gh + g));
  // The name and circled number 1 carry ink; the margins none.
  EXPECT_TRUE(inkIn(w / 3, m.Margin, w / 3 + 3 * m.HeaderGlyphWidth, m.Margin + m.HeaderGlyphHeight));
  EXPECT_TRUE(inkIn(m.Margin, m.GridTop, m.Margin + m.GlyphWidth, m.GridTop + m.GlyphHeight));
  EXPECT_FALSE(inkIn(0, 0, w, m.Margin / 2));
  EXPECT_FALSE(inkIn(0, 0, m.Margin / 2, h));
  // The answer box of cell (0, 0): its right edge is a line.
  EXPECT_TRUE(dark(m.Margin + m.ColumnWidth - 3 * m.BaseGlyphWidth, m.GridTop + m.RowHeight - 2 * m.BaseGlyphHeight));
}

}  // namespace
}  // namespace numoria
