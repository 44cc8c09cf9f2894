// The stamping primitive against a recording canvas: the rectangle of each
// cell kind, the number of draws, and the cursor left alone.

#include <gtest/gtest.h>

#include "render/recording_canvas.h"
#include "render/renderer.h"

namespace numoria {
namespace {

// Sizes chosen so that every truncating division shows: 77 / 3 = 25,
// 47 / 3 = 15, 115 / 3 = 38, 161 / 4 = 40, and (4 * 161) / 3 = 214 where
// 4 * (161 / 3) would be 212 and rounding would be 215.
PageMetrics OddMetrics() {
  PageMetrics m;
  m.GlyphWidth = 77;
  m.GlyphHeight = 108;
  m.Pitch = 77;
  m.AnswerGlyphWidth = 47;
  m.AnswerGlyphHeight = 66;
  m.HeaderGlyphWidth = 115;
  m.HeaderGlyphHeight = 161;
  m.BaseGlyphWidth = 76;
  m.BaseGlyphHeight = 106;
  return m;
}

class StampingTest : public ::testing::Test {
 protected:
  RecordingCanvas canvas_;
  GlyphTables tables_;
  Renderer renderer_{canvas_, tables_, OddMetrics()};
  GlyphPicture picture_{GlyphId::Digit7, QImage()};
};

struct CellCase {
  const char* name;
  CellKind cell;
  DeviceRect rect;  // with the cursor at (1000, 2000)
};

// clang-format off
const CellCase kCellCases[] = {
    {"full cell", CellKind::Full, {1000, 2000, 1000 + 77, 2000 + 108}},
    {"narrow cell", CellKind::Narrow, {1000, 2000, 1000 + 25, 2000 + 108}},
    {"answer cell", CellKind::Answer, {1000, 2000, 1000 + 47, 2000 + 66}},
    {"narrow answer cell", CellKind::NarrowAnswer, {1000, 2000, 1000 + 15, 2000 + 66}},
    // The name cell alone starts below the cursor, by a quarter header height,
    // and ends a full header height below it.
    {"name cell", CellKind::Name, {1000, 2000 + 40, 1000 + 345, 2000 + 161}},
    {"header parenthesis cell", CellKind::HeaderParen, {1000, 2000, 1000 + 38, 2000 + 214}},
};
// clang-format on

TEST_F(StampingTest, EachCellKindFillsItsRectangleAtTheCursor) {
  for (const CellCase& c : kCellCases) {
    SCOPED_TRACE(c.name);
    canvas_.Clear();
    renderer_.CursorX = 1000;
    renderer_.CursorY = 2000;
    EXPECT_EQ(renderer_.CellRect(c.cell), c.rect);
    renderer_.StampGlyph(picture_, c.cell, 1);
    ASSERT_EQ(canvas_.Ops().size(), 1u);
    EXPECT_EQ(canvas_.Ops()[0].Rect, c.rect);
  }
}

TEST_F(StampingTest, AStampIsCountIdenticalDrawsIntoOneRectangle) {
  struct CountCase {
    const char* name;
    int count;
  };
  const CountCase counts[] = {{"header", StampCount::Header},
                              {"grid number", StampCount::GridNumber},
                              {"problem glyph", StampCount::Problem},
                              {"answer glyph", StampCount::Answer},
                              {"once", 1}};
  for (const CountCase& k : counts) {
    for (const CellCase& c : kCellCases) {
      SCOPED_TRACE(std::string(k.name) + " in " + c.name);
      canvas_.Clear();
      renderer_.CursorX = -30;  // the cursor may stand anywhere
      renderer_.CursorY = 7;
      renderer_.StampGlyph(picture_, c.cell, k.count);
      ASSERT_EQ(static_cast<int>(canvas_.Ops().size()), k.count);
      const CanvasOp expected{CanvasOp::Kind::Stretch, renderer_.CellRect(c.cell), GlyphId::Digit7, 0, 0};
      for (const CanvasOp& op : canvas_.Ops()) EXPECT_EQ(op, expected);
      EXPECT_EQ(renderer_.CursorX, -30);
      EXPECT_EQ(renderer_.CursorY, 7);
    }
  }
}

}  // namespace
}  // namespace numoria
