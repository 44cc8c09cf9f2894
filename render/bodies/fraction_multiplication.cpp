// Types 7 and 8: n/dd x ww and i j/k x l/m, side by side in row 3. Type 8
// starts on the height at which type 7 ends.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

std::int32_t DrawFractionTimesTwoDigit(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t X0 = SlotOriginX(m, 0);
  const std::int32_t Y0 = SlotOriginY(m, row);

  DigitOverTwoDigitsThenOperator(r, X0, Y0, p, GlyphId::Times);
  r.CursorX += P + P / 2;
  StampDigit(r, p[3]);
  r.CursorX += P;
  StampDigit(r, p[4]);
  return r.CursorY;
}

void DrawMixedTimesFraction(Renderer& r, const Problem& p, std::int32_t startY) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;

  r.CursorX = SlotOriginX(m, 1);
  r.CursorY = startY;
  StampDigit(r, p[0]);
  r.CursorY = r.CursorY - GH / 2 - G;
  r.CursorX += P + P / 2;
  StackedFraction(r, p[1], p[2]);

  r.CursorY -= GH / 2;
  r.CursorX += 2 * P + P / 2;
  Stamp(r, GlyphId::Times);
  r.CursorX += 2 * P;
  r.CursorY = r.CursorY - GH / 2 - G;
  StackedFraction(r, p[3], p[4]);
}

}  // namespace numoria
