#pragma once
// The sheet frame: the name header, the circled numbers of the 7 x 2 problem
// grid and, when asked, an answer box in every grid cell. A sheet of fewer
// problems (a column unit's: 10 or 6) shares the same grid's height among
// fewer, taller rows, still two columns of them.

#include <cstdint>

#include "render/bodies/column_cell.h"
#include "render/renderer.h"

namespace numoria {

inline constexpr int kGridRows = 7;
inline constexpr int kGridColumns = 2;

// The name cell and both parentheses, each stamped 3 times, the name one third
// into the page and the closing parenthesis one GlyphWidth left of the right
// margin.
void DrawSheetHeader(Renderer& r);

// The answer box of the grid cell whose origin is (x, y): a closed rectangle
// measured in base glyph sizes only, drawn as one move and four lines with a
// pen of BarWidth / 2 + 1.
void DrawAnswerBox(Renderer& r, std::int32_t x, std::int32_t y);

// Header, then for row 0..6 and column 0..1 the circled number (stamped 5
// times) and, if answerBoxes, that cell's box right after it.
void DrawSheetFrame(Renderer& r, bool answerBoxes);

// The rows of a sheet of `per_sheet` problems (an even number, 2..14):
// per_sheet / 2, two cells a row.
int GridRows(int per_sheet);
// The height of one of them: RowHeight for the fourteen; otherwise the
// seven rows' height shared among the fewer rows, 7 * RowHeight / rows,
// truncated, so the grid still ends where the seven rows do (or a unit or
// two above).
std::int32_t GridRowHeight(const PageMetrics& m, int per_sheet);

// The room of a column problem in slot `slot` (0..per_sheet-1, row slot / 2,
// column slot % 2) of a sheet of `per_sheet`: from two base glyph widths
// right of the cell's left edge (where the circled number ends at the
// largest glyph fine-tune, and where a body of the fourteen starts at
// fine-tune 0) to one base glyph width before the next cell's left edge (or
// the right margin); from the cell's top edge to the next row's. The glyph
// fine-tune does not move it.
ColumnCell ColumnCellOf(const PageMetrics& m, int per_sheet, int slot);

// The frame of a sheet of `per_sheet` problems in GridRows rows of
// GridRowHeight: header, then the circled numbers 1..per_sheet in slot
// order, each at its cell's top left corner. The fourteen draw exactly as
// DrawSheetFrame, answer boxes and all; a sheet of fewer (a column unit's)
// has no answer boxes, its problem's own room under the rule being where the
// answer goes.
void DrawSheetFrame(Renderer& r, bool answerBoxes, int per_sheet);

}  // namespace numoria
