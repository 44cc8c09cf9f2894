// Types 1 and 2: a.b + c and a.b - c, all five cells on the row's top edge
// (row 0 on the fourteen-type sheet).

#include "render/bodies/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {
namespace {

void DecimalBody(Renderer& r, const Problem& p, int column, int row, GlyphId op) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), column);
  r.CursorY = SlotOriginY(r.Metrics(), row);

  StampDigit(r, p[0]);
  r.CursorX += P;
  StampNarrow(r, GlyphId::DecimalMark);
  r.CursorX += P / 3;
  StampDigit(r, p[1]);
  r.CursorX += P + P / 2;
  Stamp(r, op);
  r.CursorX += P + P / 2;
  StampDigit(r, p[2]);
}

}  // namespace

void DrawDecimalPlusWhole(Renderer& r, const Problem& p, int row) { DecimalBody(r, p, 0, row, GlyphId::Plus); }

void DrawDecimalMinusWhole(Renderer& r, const Problem& p, int row) { DecimalBody(r, p, 1, row, GlyphId::Minus); }

}  // namespace numoria
