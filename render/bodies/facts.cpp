// Types 15 to 21: the facts of grades 1 to 3 in a row, as the textbook
// writes them: 7 + 5 =, 13 − 8 =, 6 × 7 =, 56 ÷ 8 =, 38 ÷ 5 =. All cells
// stand on the row's top edge, as the integer types' do; a two-digit number
// takes two digit cells, one pitch apart.

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {
namespace {

// The digits of v (0..999) from the cursor, one pitch apart, without
// leading zeros; the cursor ends on the last digit.
void StampNumber(Renderer& r, std::int32_t v) {
  const std::int32_t P = r.Metrics().Pitch;
  if (v >= 100) {
    body::StampDigit(r, v / 100);
    r.CursorX += P;
  }
  if (v >= 10) {
    body::StampDigit(r, (v / 10) % 10);
    r.CursorX += P;
  }
  body::StampDigit(r, v % 10);
}

GlyphId OperatorOf(int type) {
  switch (type) {
    case 15:
    case 17: return GlyphId::Plus;
    case 16:
    case 18: return GlyphId::Minus;
    case 19: return GlyphId::Times;
    default: return GlyphId::Divide;
  }
}

}  // namespace

void DrawFact(Renderer& r, int type, const Problem& p, int row, int column) {
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), column);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  StampNumber(r, p[0]);
  r.CursorX += P + P / 2;
  body::Stamp(r, OperatorOf(type));
  r.CursorX += P + P / 2;
  StampNumber(r, p[1]);
  r.CursorX += P + P / 2;
  body::Stamp(r, GlyphId::Equals);
}

}  // namespace numoria
