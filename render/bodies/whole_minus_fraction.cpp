// Type 6: W - a/b, the bar level with the middle of W.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

void DrawWholeMinusFraction(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;

  r.CursorX = SlotOriginX(m, 1);
  r.CursorY = SlotOriginY(m, row);
  StampDigit(r, p[0]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Minus);
  r.CursorY = r.CursorY - G - GH / 2;
  r.CursorX += 2 * P;
  StackedFraction(r, p[1], p[2]);
}

}  // namespace numoria
