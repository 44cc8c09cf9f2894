#pragma once
// Small helpers shared by the body layouts.

#include <cstdint>

#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria::body {

// A problem glyph (an operator or a mark) in a full cell at the cursor.
inline void Stamp(Renderer& r, GlyphId glyph) {
  r.StampGlyph(r.Tables().Picture(glyph), CellKind::Full, StampCount::Problem);
}

// The digit d (0..9) in a full cell at the cursor.
inline void StampDigit(Renderer& r, std::int32_t d) {
  r.StampGlyph(r.Tables().Digit(d), CellKind::Full, StampCount::Problem);
}

// A problem glyph in a narrow cell (decimal mark, parentheses).
inline void StampNarrow(Renderer& r, GlyphId glyph) {
  r.StampGlyph(r.Tables().Picture(glyph), CellKind::Narrow, StampCount::Problem);
}

// A fraction bar from the cursor to `length` further right on the same y.
inline void Bar(Renderer& r, std::int32_t length) {
  r.SetPenWidth(r.Metrics().BarWidth);
  r.MoveTo(r.CursorX, r.CursorY);
  r.LineTo(r.CursorX + length, r.CursorY);
}

// A one-digit fraction from the cursor: the numerator at the cursor, the
// denominator GlyphHeight + 2 * FractionGap below it, and the bar two
// pitches long from half a pitch left of the digits, FractionGap above the
// denominator. Leaves the cursor at the bar's left end.
inline void StackedFraction(Renderer& r, std::int32_t numerator, std::int32_t denominator) {
  const std::int32_t P = r.Metrics().Pitch;
  const std::int32_t GH = r.Metrics().GlyphHeight;
  const std::int32_t G = r.Metrics().FractionGap;
  StampDigit(r, numerator);
  r.CursorY += GH + 2 * G;
  StampDigit(r, denominator);
  r.CursorX -= P / 2;
  r.CursorY -= G;
  Bar(r, 2 * P);
}

// The opening shared by types 7 and 10: a one-digit numerator (field 0) over
// a two-digit denominator (fields 1 and 2) with a bar three pitches long,
// then the operator with its vertical middle on the bar. The numerator's
// cell is centred on the row line Y0. Leaves the cursor on the operator.
inline void DigitOverTwoDigitsThenOperator(Renderer& r, std::int32_t X0, std::int32_t Y0, const Problem& p,
                                           GlyphId op) {
  const std::int32_t P = r.Metrics().Pitch;
  const std::int32_t GH = r.Metrics().GlyphHeight;
  const std::int32_t G = r.Metrics().FractionGap;
  r.CursorX = X0 + P;
  r.CursorY = Y0 - GH / 2;
  StampDigit(r, p[0]);
  r.CursorY += GH + 2 * G;
  r.CursorX -= P / 2;
  StampDigit(r, p[1]);
  r.CursorX += P;
  StampDigit(r, p[2]);
  r.CursorX -= P + P / 2;
  r.CursorY -= G;
  Bar(r, 3 * P);

  r.CursorY -= GH / 2;
  r.CursorX += 3 * P + P / 2;
  Stamp(r, op);
}

}  // namespace numoria::body
