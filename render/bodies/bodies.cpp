// Slot origins and the problem type to body dispatch; the layouts themselves
// are in render/bodies/<group>.cpp.

#include "render/bodies/bodies.h"

namespace numoria {

// With Margin 50, ColumnWidth 600 and Pitch 20, column 1 starts at 50 + 600 + 40 = 690.
std::int32_t SlotOriginX(const PageMetrics& m, int column) { return m.Margin + m.ColumnWidth * column + 2 * m.Pitch; }

std::int32_t SlotOriginY(const PageMetrics& m, int row) { return m.GridTop + m.RowHeight * row; }

// Bodies that break out of the switch report the cursor's final height. Type 7 returns its own
// value instead, and type 8 alone is handed previousEndY, so the caller must pass type 7's result
// straight on to type 8.
std::int32_t DrawProblemBody(Renderer& r, int type, int row, int column, const Problem& p, std::int32_t previousEndY) {
  switch (type) {
    case 1: DrawDecimalPlusWhole(r, p, row); break;
    case 2: DrawDecimalMinusWhole(r, p, row); break;
    case 3: DrawCoprimeFractionSum(r, p, row); break;
    case 4: DrawLikeFractionDifference(r, p, row); break;
    case 5: DrawMultipleDenominatorDifference(r, p, row); break;
    case 6: DrawWholeMinusFraction(r, p, row); break;
    case 7: return DrawFractionTimesTwoDigit(r, p, row);
    case 8: DrawMixedTimesFraction(r, p, previousEndY); break;
    case 9: DrawFractionDividedByDigit(r, p, row); break;
    case 10: DrawFractionDividedByFraction(r, p, row); break;
    case 11: DrawQuotientTimesDigit(r, p, row); break;
    case 12: DrawNumberMinusQuotient(r, p, row); break;
    case 13: DrawBracketQuotientMinusDigit(r, p, row); break;
    case 14: DrawQuotientTimesBracketSum(r, p, row); break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    // One body serves all seven fact types, so it needs the type, and the column too.
    case 21: DrawFact(r, type, p, row, column); break;
    // Other types draw nothing and return the cursor's height unchanged.
    default: break;
  }
  return r.CursorY;
}

}  // namespace numoria
