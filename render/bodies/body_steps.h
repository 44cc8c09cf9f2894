#pragma once
// Small helpers shared by the body layouts.

#include <cstdint>

#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria::body {

// GlyphTable indices of the operators and marks a body draws.
inline constexpr int kDecimalMark = 10;
inline constexpr int kPlus = 11;
inline constexpr int kMinus = 12;
inline constexpr int kTimes = 13;
inline constexpr int kDivide = 14;
inline constexpr int kOpenParen = 16;

inline const GlyphPicture& Glyph(const Renderer& r, std::int32_t index) {
  return *r.Tables().GlyphTable[static_cast<std::size_t>(index)];
}

// A problem glyph in a full cell at the cursor.
inline void Stamp(Renderer& r, std::int32_t index) {
  r.StampGlyph(Glyph(r, index), CellKind::Full, StampCount::Problem);
}

// A problem glyph in a narrow cell (decimal mark, parentheses).
inline void StampNarrow(Renderer& r, const GlyphPicture& picture) {
  r.StampGlyph(picture, CellKind::Narrow, StampCount::Problem);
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
  Stamp(r, numerator);
  r.CursorY += GH + 2 * G;
  Stamp(r, denominator);
  r.CursorX -= P / 2;
  r.CursorY -= G;
  Bar(r, 2 * P);
}

// The opening shared by types 7 and 10: a one-digit numerator (field 0) over
// a two-digit denominator (fields 1 and 2) with a bar three pitches long,
// then the operator with its vertical middle on the bar. The numerator's
// cell is centred on the row line Y0. Leaves the cursor on the operator.
inline void DigitOverTwoDigitsThenOperator(Renderer& r, std::int32_t X0, std::int32_t Y0, const TProblem& p,
                                           std::int32_t operatorIndex) {
  const std::int32_t P = r.Metrics().Pitch;
  const std::int32_t GH = r.Metrics().GlyphHeight;
  const std::int32_t G = r.Metrics().FractionGap;
  r.CursorX = X0 + P;
  r.CursorY = Y0 - GH / 2;
  Stamp(r, p[0]);
  r.CursorY += GH + 2 * G;
  r.CursorX -= P / 2;
  Stamp(r, p[1]);
  r.CursorX += P;
  Stamp(r, p[2]);
  r.CursorX -= P + P / 2;
  r.CursorY -= G;
  Bar(r, 3 * P);

  r.CursorY -= GH / 2;
  r.CursorX += 3 * P + P / 2;
  Stamp(r, operatorIndex);
}

}  // namespace numoria::body
