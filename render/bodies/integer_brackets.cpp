// Types 13 and 14: A ÷ (B − m) − n and P ÷ k × (i + j), all cells on the
// row's top edge, the parentheses in narrow cells.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {

void DrawBracketQuotientMinusDigit(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), 0);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  StampDigit(r, p[0]);
  r.CursorX += P;
  StampDigit(r, p[1]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Divide);
  r.CursorX += P + P / 2;
  StampNarrow(r, GlyphId::OpenParen);
  r.CursorX += 2 * (P / 3);
  StampDigit(r, p[2]);
  r.CursorX += P;
  StampDigit(r, p[3]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Minus);
  r.CursorX += P + P / 2;
  StampDigit(r, p[4]);
  r.CursorX += P + P / 3;
  StampNarrow(r, GlyphId::CloseParen);
  r.CursorX += P / 3;
  r.CursorX += P / 2;
  Stamp(r, GlyphId::Minus);
  r.CursorX += P + P / 2;
  StampDigit(r, p[5]);
}

void DrawQuotientTimesBracketSum(Renderer& r, const Problem& p, int row) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), 1);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  // The dividend without leading zeros: hundreds in field 5, tens in field 0.
  if (p[5] > 0) {
    StampDigit(r, p[5]);
    r.CursorX += P;
  }
  if (p[0] > 0 || p[5] > 0) {
    StampDigit(r, p[0]);
    r.CursorX += P;
  }
  StampDigit(r, p[1]);
  r.CursorX += P + P / 2 + P / 7;
  Stamp(r, GlyphId::Divide);
  r.CursorX += P + P / 2 + P / 7;
  StampDigit(r, p[2]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Times);
  r.CursorX += P + 2 * (P / 4);
  StampNarrow(r, GlyphId::OpenParen);
  r.CursorX += 2 * (P / 3);
  StampDigit(r, p[3]);
  r.CursorX += P + P / 2;
  Stamp(r, GlyphId::Plus);
  r.CursorX += P + P / 2;
  StampDigit(r, p[4]);
  r.CursorX += P + P / 3;
  StampNarrow(r, GlyphId::CloseParen);
}

}  // namespace numoria
