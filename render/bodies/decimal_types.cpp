// Types 1 and 2: a.b + c and a.b - c, all five cells on the row's top edge.

#include "render/bodies.h"
#include "render/bodies/body_steps.h"

namespace numoria {
namespace {

void DecimalBody(Renderer& r, const TProblem& p, int column, int op) {
  using namespace body;
  const std::int32_t P = r.Metrics().Pitch;
  r.CursorX = SlotOriginX(r.Metrics(), column);
  r.CursorY = SlotOriginY(r.Metrics(), 0);

  Stamp(r, p[0]);
  r.CursorX += P;
  StampNarrow(r, Glyph(r, kDecimalMark));
  r.CursorX += P / 3;
  Stamp(r, p[1]);
  r.CursorX += P + P / 2;
  Stamp(r, op);
  r.CursorX += P + P / 2;
  Stamp(r, p[2]);
}

}  // namespace

void DrawDecimalPlusWhole(Renderer& r, const TProblem& p) { DecimalBody(r, p, 0, body::kPlus); }

void DrawDecimalMinusWhole(Renderer& r, const TProblem& p) { DecimalBody(r, p, 1, body::kMinus); }

}  // namespace numoria
