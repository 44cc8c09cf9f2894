// Types 11 and 12: N ÷ k × l and A − B ÷ m, all cells on the row's top edge.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

// Each field is a single digit, as Digit accepts only 0 to 9; p[0] and p[1] are the dividend's
// tens and units, and a zero in p[0] is stamped too.
void DrawQuotientTimesDigit(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), 0);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  StampDigit(r, p[0]);
  r.CursorX += P;
  StampDigit(r, p[1]);
  // Steps beside an operator are half a pitch wider than those inside a number: with P 20 the six
  // cells start 0, 20, 50, 80, 110 and 140 from the origin.
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Divide);
  r.CursorX += P + P / 2;
  StampDigit(r, p[2]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Times);
  r.CursorX += P + P / 2;
  StampDigit(r, p[3]);
}

void DrawNumberMinusQuotient(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), 1);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  StampDigit(r, p[0]);
  r.CursorX += P;
  StampDigit(r, p[1]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Minus);
  r.CursorX += P + P / 2;
  // Fields 2 and 3 together form the two-digit dividend, hence the single pitch between them.
  StampDigit(r, p[2]);
  r.CursorX += P;
  StampDigit(r, p[3]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Divide);
  r.CursorX += P + P / 2;
  StampDigit(r, p[4]);
}

}  // namespace numoria
