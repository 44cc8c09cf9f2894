#pragma once
// The problem bodies: how each problem type draws its problem in its grid
// cell: the fourteen of the review sheet, and the units' own (15 and above).
// Every glyph of a body is stamped 4 times; every fraction bar is a line of
// pen width BarWidth, the pen width set before each line. The layouts move
// the pen cursor by sums and differences of the metrics, each move kept as
// written so that the truncations accumulate the same way.
//
// A body of the review's types stands in the column its type has on the
// fourteen-type sheet (type k in column (k - 1) % 2) and in the row it is
// given: the row of the slot it fills, (k - 1) / 2 on the fourteen-type
// sheet. A unit's own type fills both columns, so its body stands in the
// column it is given, its slot's. A body's slot origin is
// two pitches right of its cell's left edge, on the cell's top edge. The
// rows noted below are the fourteen-type sheet's.

#include <cstdint>

#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria {

// Slot origin of the grid cell (row, column): Margin + ColumnWidth * column +
// 2 * Pitch across, GridTop + RowHeight * row down.
std::int32_t SlotOriginX(const PageMetrics& m, int column);
std::int32_t SlotOriginY(const PageMetrics& m, int row);

// Two single-digit fractions with an operator between: numerator over
// denominator over a bar two pitches long, each numerator centred on the row
// line. Starts from the cursor (the slot origin) and leaves it at the left end
// of the second bar. Types 3, 4 and 5.
void FractionPairBody(Renderer& r, std::int32_t firstNumerator, std::int32_t firstDenominator,
                      std::int32_t secondNumerator, std::int32_t secondDenominator, GlyphId op);

// render/bodies/decimal_types.cpp: a.b + c and a.b - c (row 0)
void DrawDecimalPlusWhole(Renderer& r, const Problem& p, int row);   // type 1
void DrawDecimalMinusWhole(Renderer& r, const Problem& p, int row);  // type 2
// render/bodies/fraction_sum.cpp: a/b + c/d (row 1, left)
void DrawCoprimeFractionSum(Renderer& r, const Problem& p, int row);  // type 3
// render/bodies/fraction_differences.cpp: a/b - c/b and a/b - c/d
void DrawLikeFractionDifference(Renderer& r, const Problem& p, int row);         // type 4
void DrawMultipleDenominatorDifference(Renderer& r, const Problem& p, int row);  // type 5
// render/bodies/whole_minus_fraction.cpp: W - a/b (row 2, right)
void DrawWholeMinusFraction(Renderer& r, const Problem& p, int row);  // type 6
// render/bodies/fraction_multiplication.cpp: n/dd x ww and i j/k x l/m (row 3).
// Type 7 returns the height at which it ends (the top of its last cells);
// type 8 starts on that height rather than on its row's line.
std::int32_t DrawFractionTimesTwoDigit(Renderer& r, const Problem& p, int row);   // type 7
void DrawMixedTimesFraction(Renderer& r, const Problem& p, std::int32_t startY);  // type 8
// render/bodies/fraction_division.cpp: a/b ÷ c and n/dd ÷ l/m (row 4)
void DrawFractionDividedByDigit(Renderer& r, const Problem& p, int row);     // type 9
void DrawFractionDividedByFraction(Renderer& r, const Problem& p, int row);  // type 10
// render/bodies/integer_plain.cpp: N ÷ k × l and A − B ÷ m (row 5)
void DrawQuotientTimesDigit(Renderer& r, const Problem& p, int row);   // type 11
void DrawNumberMinusQuotient(Renderer& r, const Problem& p, int row);  // type 12
// render/bodies/integer_brackets.cpp: A ÷ (B − m) − n and P ÷ k × (i + j) (row 6)
void DrawBracketQuotientMinusDigit(Renderer& r, const Problem& p, int row);  // type 13
void DrawQuotientTimesBracketSum(Renderer& r, const Problem& p, int row);    // type 14
// render/bodies/facts.cpp: a + b =, a − b =, a × b =, a ÷ b = (types 15 to
// 21; field 0 is a, field 1 b, each of one to three digits), all cells on
// the row's top edge: a's digits one pitch apart from the slot origin, then
// the operator, b and the equals sign, each a pitch and a half after the
// cell before.
void DrawFact(Renderer& r, int type, const Problem& p, int row, int column);

// The body of problem type `type` (1..kLastProblemType) in grid row `row`
// (0..6); `column` (0 or 1) is the slot's column, which only the units' own
// types follow. The bodies are drawn in slot order, each receiving the
// height at which the one before it ended (`previousEndY`) and returning its
// own: type 8 continues where type 7 ended (which every focus puts just
// before it, in the same row), every other body places itself and ignores
// what it receives.
std::int32_t DrawProblemBody(Renderer& r, int type, int row, int column, const Problem& p, std::int32_t previousEndY);
// The same in the type's own cell on the fourteen-type sheet: row
// (type - 1) / 2, column (type - 1) % 2.
inline std::int32_t DrawProblemBody(Renderer& r, int type, const Problem& p, std::int32_t previousEndY) {
  return DrawProblemBody(r, type, (type - 1) / 2, (type - 1) % 2, p, previousEndY);
}

}  // namespace numoria
