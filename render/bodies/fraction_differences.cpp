// Types 4 and 5: a/b - c/b and a/b - c/d, both through FractionPairBody.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

void DrawLikeFractionDifference(Renderer& r, const Problem& p, int row) {
  r.CursorX = SlotOriginX(r.Metrics(), 1);
  r.CursorY = SlotOriginY(r.Metrics(), row);
  FractionPairBody(r, p[0], p[1], p[2], p[3], GlyphId::Minus);
}

void DrawMultipleDenominatorDifference(Renderer& r, const Problem& p, int row) {
  r.CursorX = SlotOriginX(r.Metrics(), 0);
  r.CursorY = SlotOriginY(r.Metrics(), row);
  FractionPairBody(r, p[0], p[1], p[2], p[3], GlyphId::Minus);
}

}  // namespace numoria
