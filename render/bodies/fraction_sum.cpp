// Type 3, a/b + c/d, and the two-fraction body it shares with types 4 and 5.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

// The caller must set the cursor to the slot origin first, since every move here is relative. With
// GH 20, G 4 and y 100, the numerators' tops stand at 90, the denominators' at 118, the operator's
// at 104 and both bars at 114.
void FractionPairBody(Renderer& r, std::int32_t firstNumerator, std::int32_t firstDenominator,
                      std::int32_t secondNumerator, std::int32_t secondDenominator, GlyphId op) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;

  r.CursorX += P / 2;
  r.CursorY -= GH / 2;
  StackedFraction(r, firstNumerator, firstDenominator);

  r.CursorY -= GH / 2;
  r.CursorX += 2 * P + P / 2;
  Stamp(r, op);

  // Undoes the drop of GH/2 + G from numerator to operator, so the second fraction lines up with
  // the first.
  r.CursorY -= G + GH / 2;
  r.CursorX += 2 * P;
  StackedFraction(r, secondNumerator, secondDenominator);
}

void DrawCoprimeFractionSum(Renderer& r, const Problem& p, int row) {
  r.CursorX = SlotOriginX(r.Metrics(), 0);
  r.CursorY = SlotOriginY(r.Metrics(), row);
  FractionPairBody(r, p[0], p[1], p[2], p[3], GlyphId::Plus);
}

}  // namespace numoria
