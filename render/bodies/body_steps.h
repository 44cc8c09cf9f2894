#pragma once
// Small helpers shared by the body layouts.

#include <cstdint>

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

}  // namespace numoria::body
