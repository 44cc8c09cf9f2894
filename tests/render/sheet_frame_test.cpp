/*
 * Draws only the sheet's frame on a recording canvas and compares the folded trace with
 * coordinates worked out for A4 at 600 dpi. Expectations index into the trace by position, so they
 * fix the drawing order as well as the geometry: three header entries first, then one group per
 * grid cell. The last tests redraw with other fine-tunes and compare against the untuned trace.
 */
#include <gtest/gtest.h>

#include "render/sheet_frame.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

class SheetFrame : public ::testing::Test {
 protected:
  std::vector<std::string> Draw(bool boxes, std::int32_t glyphTune = 0, std::int32_t answerTune = 0) {
    // The canvas is shared by the draws of one test, so without clearing it a second trace would
    // still begin with the first one's operations.
    canvas_.Clear();
    Renderer r(canvas_, glyphs_.Tables(), ComputePageMetrics(kA4Width, kA4Height, glyphTune, answerTune));
    DrawSheetFrame(r, boxes);
    return Trace(canvas_.Ops());
  }

  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
};

TEST_F(SheetFrame, HeaderOnA4) {
  const std::vector<std::string> trace = Draw(false);
  // Stops the test here if the header is incomplete, since the lines below index the first three
  // entries.
  ASSERT_GE(trace.size(), 3u);
  // Name (1653, 369)-(1995, 489); parentheses (2023, 330)-(2061, 542) and
  // (4554, 330)-(4592, 542); each stamped 3 times.
  EXPECT_EQ(trace[0], Stamp(GlyphId::Name, 3, 1653, 369, 1995 - 1653, 489 - 369));
  EXPECT_EQ(trace[1], Stamp(GlyphId::OpenParen, 3, 2023, 330, 2061 - 2023, 542 - 330));
  EXPECT_EQ(trace[2], Stamp(GlyphId::CloseParen, 3, 4554, 330, 4592 - 4554, 542 - 330));
}

TEST_F(SheetFrame, CircledNumbersInReadingOrderWithoutLines) {
  const std::vector<std::string> trace = Draw(false);
  ASSERT_EQ(trace.size(), 3u + 14u);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 2; ++column) {
      // Numbers run across, then down: row 6, column 1 gives 2 * 6 + 1 + 1 = 14, found at trace
      // index 2 + 14 = 16, after the three header entries.
      const int k = 2 * row + column + 1;
      EXPECT_EQ(trace[static_cast<std::size_t>(2 + k)],
                Stamp(Circled(k), 5, 330 + 2150 * column, 825 + 813 * row, 76, 106))
          << "circled number " << k;
    }
  }
  // Spot checks of the corner cells.
  EXPECT_EQ(trace[3], Stamp(Circled(1), 5, 330, 825, 76, 106));
  EXPECT_EQ(trace[16], Stamp(Circled(14), 5, 2480, 5703, 76, 106));
}

TEST_F(SheetFrame, EachBoxFollowsItsCircledNumber) {
  const std::vector<std::string> trace = Draw(true);
  // With boxes a cell takes seven entries, one stamp and six for the box, so the trace has 3 + 14
  // * 7 = 101.
  ASSERT_EQ(trace.size(), 3u + 14u * (1u + 6u));
  // Cell (0, 0): box x 1720..2252, y 1267..1532, pen 4; one move, four lines.
  const std::vector<std::string> firstCell(trace.begin() + 3, trace.begin() + 10);
  EXPECT_EQ(firstCell,
            (std::vector<std::string>{Stamp(Circled(1), 5, 330, 825, 76, 106), Pen(4), Move(2252, 1532),
                                      Line(2252, 1267), Line(1720, 1267), Line(1720, 1532), Line(2252, 1532)}));
  // Every cell: circled number, then its own box, before the next cell.
  for (int k = 1; k <= 14; ++k) {
    const std::size_t at = 3 + static_cast<std::size_t>(k - 1) * 7;
    const int row = (k - 1) / 2, column = (k - 1) % 2;
    const std::int32_t x = 330 + 2150 * column, y = 825 + 813 * row;
    EXPECT_EQ(trace[at], Stamp(Circled(k), 5, x, y, 76, 106));
    EXPECT_EQ(trace[at + 1], Pen(4));
    // The box starts at its bottom right corner, and the fourth line must return there to close
    // it: 330 + 1922 = 2252 and 825 + 707 = 1532 in the first cell.
    EXPECT_EQ(trace[at + 2], Move(x + 1922, y + 707)) << "cell " << k;
    EXPECT_EQ(trace[at + 6], Line(x + 1922, y + 707)) << "cell " << k;
  }
}

TEST_F(SheetFrame, GlyphTuneMovesOnlyTheClosingParenthesisAndCircledSizes) {
  const std::vector<std::string> plain = Draw(true, 0, 0);
  const std::vector<std::string> tuned = Draw(true, 16, 0);
  ASSERT_EQ(plain.size(), tuned.size());
  EXPECT_EQ(tuned[0], plain[0]);
  EXPECT_EQ(tuned[1], plain[1]);
  // 4960 - 330 - 116: one tuned GlyphWidth left of the right margin.
  EXPECT_EQ(tuned[2], Stamp(GlyphId::CloseParen, 3, 4514, 330, 38, 212));
  // Circled numbers keep their corners and grow; the boxes stay put (pen 10 / 2 + 1).
  EXPECT_EQ(tuned[3], Stamp(Circled(1), 5, 330, 825, 116, 163));
  EXPECT_EQ(tuned[4], Pen(6));
  // Stamps and pen widths differ between the two traces, so only the coordinates of the strokes
  // are compared, across all 14 boxes.
  EXPECT_EQ(Only(tuned, "line"), Only(plain, "line"));
  EXPECT_EQ(Only(tuned, "move"), Only(plain, "move"));
}

TEST_F(SheetFrame, AnswerTuneChangesNothing) {
  // Whole traces are compared at both ends of the tune, so the boxes' pen width and corners must
  // not depend on the answer size either.
  EXPECT_EQ(Draw(true, 0, 16), Draw(true, 0, 0));
  EXPECT_EQ(Draw(true, 0, -16), Draw(true, 0, 0));
}

}  // namespace
}  // namespace numoria
