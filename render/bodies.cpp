// Slot origins and the problem type to body dispatch; the layouts themselves
// are in render/bodies/<group>.cpp.

#include "render/bodies.h"

namespace numoria {

// Turns a row and column into a slot origin and sends each problem to the layout for its type.
// Each body sets its own cursor from these origins, except that type 8 takes its height from the
// caller.
std::int32_t SlotOriginX(const PageMetrics& m, int column) { return m.Margin + m.ColumnWidth * column + 2 * m.Pitch; }

std::int32_t SlotOriginY(const PageMetrics& m, int row) { return m.GridTop + m.RowHeight * row; }

std::int32_t DrawProblemBody(Renderer& r, int type, const Problem& p, std::int32_t previousEndY) {
  switch (type) {
    case 1: DrawDecimalPlusWhole(r, p); break;
    case 2: DrawDecimalMinusWhole(r, p); break;
    case 3: DrawCoprimeFractionSum(r, p); break;
    case 4: DrawLikeFractionDifference(r, p); break;
    case 5: DrawMultipleDenominatorDifference(r, p); break;
    case 6: DrawWholeMinusFraction(r, p); break;
    case 7: return DrawFractionTimesTwoDigit(r, p);
    // Type 7 must be drawn first and its returned height passed in here, or the two bodies of row
    // 3 lose their common line.
    case 8: DrawMixedTimesFraction(r, p, previousEndY); break;
    case 9: DrawFractionDividedByDigit(r, p); break;
    case 10: DrawFractionDividedByFraction(r, p); break;
    case 11: DrawQuotientTimesDigit(r, p); break;
    case 12: DrawNumberMinusQuotient(r, p); break;
    case 13: DrawBracketQuotientMinusDigit(r, p); break;
    case 14: DrawQuotientTimesBracketSum(r, p); break;
    default: break;
  }
  // For an unknown type nothing has moved the cursor, so its old height comes back.
  return r.CursorY;
}

}  // namespace numoria
