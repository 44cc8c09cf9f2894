// Types 9 and 10: a/b ÷ c and n/dd ÷ l/m, side by side in row 4.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

void DrawFractionDividedByDigit(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t X0 = SlotOriginX(m, 0);
  const std::int32_t Y0 = SlotOriginY(m, row);

  // Half a pitch in, because StackedFraction starts its bar that far left of the digits; the bar
  // then begins at X0.
  r.CursorX = X0 + P / 2;
  r.CursorY = Y0 - GH / 2;
  StackedFraction(r, p[0], p[1]);

  // From the bar's left end, going up half a glyph centres the operator on the bar; 2P spans the
  // bar and P/2 is the gap after it.
  r.CursorY -= GH / 2;
  r.CursorX += 2 * P + P / 2;
  Stamp(r, GlyphId::Divide);
  r.CursorX += P + P / 2;
  StampDigit(r, p[2]);
}

void DrawFractionDividedByFraction(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;
  const std::int32_t X0 = SlotOriginX(m, 1);
  const std::int32_t Y0 = SlotOriginY(m, row);

  DigitOverTwoDigitsThenOperator(r, X0, Y0, p, GlyphId::Divide);
  r.CursorX += 2 * P;
  // The operator's top is GH/2 above the bar, so this puts the numerator's top GH + G above it and
  // both bars come out level.
  r.CursorY = r.CursorY - GH / 2 - G;
  StackedFraction(r, p[3], p[4]);
}

}  // namespace numoria
