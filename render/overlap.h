#pragma once
// Where a drawn sheet runs into itself, found from its drawing operations
// alone (what a RecordingCanvas keeps): the rectangle of every picture and
// the stroke of every line. Nothing is measured from pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"
#include "render/recording_canvas.h"

namespace numoria {

// One mark as the eye sees it on the paper.
struct SheetMark {
  enum class Kind {
    Picture,  // one picture in one rectangle, however often it was stamped there
    Line,     // one straight line after a move (a fraction bar)
    Outline,  // lines drawn on from one another after one move (an answer box)
  };
  Kind Shape = Kind::Picture;
  GlyphId Glyph{};          // for a picture (the words of a remainder answer, あまり and R, are pictures too)
  std::size_t FirstOp = 0;  // the operation that began the mark
  // The area the mark covers: a picture's rectangle; one stroke per line; or,
  // for a closed outline (its last line ends where its first began), the
  // whole rectangle around it, inside included, since an answer box is room
  // kept free for the pupil's answer.
  std::vector<DeviceRect> Parts;
  DeviceRect Bounds{};  // around every part
  // For a line, where it was drawn from and to.
  std::int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

// Whether a picture and a line are one shape: long division's 厂, whose
// curved stroke (GlyphId::DivisionBracket, stretched down past the dividend)
// meets the line over the dividend at its top. The line is horizontal and
// one of its ends lies on the top edge of the stroke's rectangle, so the
// line's pen there covers the top of the stroke; that is the join the
// pupil's textbook prints, not a mark running into another.
bool JoinedShape(const SheetMark& picture, const SheetMark& line);

// The area a line from (x0, y0) to (x1, y1) with a pen `width` units wide
// covers. A horizontal or vertical line has flat ends, so it covers exactly
// its length, and the pen's width is centred on it the way the printer fills
// it (y - width / 2 up to y - width / 2 + width for a horizontal line). An end
// where the line joins another line of its outline runs on by half the width,
// so that the corner is covered (a mitre join). A slanted line, which no sheet
// draws, counts as the rectangle around its stroke. A width below 1 draws as 1.
DeviceRect LineStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                      bool joinedAtStart, bool joinedAtEnd);

// The marks of a drawing, in drawing order. A picture stamped again into the
// same rectangle adds no mark; a line drawn on from the previous line, with no
// move or picture between them, belongs to the same outline; the pen width in
// force when a line is drawn is its width.
std::vector<SheetMark> CollectMarks(const std::vector<CanvasOp>& ops);

// Two marks overlap when some part of one and some part of the other have an
// area in common. Marks that only touch (one ends where the other begins) do
// not overlap, the lines of one outline never overlap each other, and
// neither do the two marks of a JoinedShape.
struct MarkOverlap {
  std::size_t First = 0;  // indexes into the marks; First < Second
  std::size_t Second = 0;
  DeviceRect Shared{};  // around every area the two have in common
};

// Every overlapping pair of marks, ordered by First, then Second.
std::vector<MarkOverlap> FindOverlaps(const std::vector<SheetMark>& marks);

// Which parts of a sheet run into each other, and where.
struct SheetOverlaps {
  bool Problems = false;            // problems (or their circled numbers, or the header) run into each other
  bool Answers = false;             // an answer in the strip runs into another answer or into a problem
  bool FramesOverProblems = false;  // a problem, a circled number or an answer reaches into an answer box
  bool FramesOverFrames = false;    // two answer boxes run into each other
  bool SheetNumber = false;         // the sheet's label in the header runs into anything
  std::vector<DeviceRect> Places;   // the shared areas, in the sheet's device units
  bool Any() const { return !Places.empty(); }
};

// Sorts the overlaps of a drawn sheet by the parts of the sheet they are in.
// A digit or minus that ends above the problem grid is part of the sheet's
// label: the header draws only the name and the parentheses, and every
// problem ends below its row's top edge (a fraction in the first row, as a
// focus sheet has them, rises half a glyph above the grid, but no further). An overlap with the label
// counts as the label's, whatever the other mark is.
// A mark belongs to the answer strip when it begins below the problem grid
// (GridTop + 7 rows): the strip's line lies at least half a margin below the
// grid and nothing of the strip rises a fifth of a margin above its line,
// while every problem's marks begin near its row's top edge.
SheetOverlaps FindSheetOverlaps(const std::vector<CanvasOp>& ops, const PageMetrics& metrics);

}  // namespace numoria
