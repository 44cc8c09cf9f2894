/*
 * Builds a rectangle from the cursor and the metrics, then has the canvas draw one picture into it
 * repeatedly. The cursor is read but not moved, so callers position it before each stamp.
 */
#include "render/renderer.h"

namespace numoria {

DeviceRect Renderer::CellRect(CellKind cell) const {
  const std::int32_t x = CursorX;
  const std::int32_t y = CursorY;
  switch (cell) {
    case CellKind::Full: return {x, y, x + m_.GlyphWidth, y + m_.GlyphHeight};
    case CellKind::Narrow: return {x, y, x + m_.GlyphWidth / 3, y + m_.GlyphHeight};
    case CellKind::Answer: return {x, y, x + m_.AnswerGlyphWidth, y + m_.AnswerGlyphHeight};
    case CellKind::NarrowAnswer: return {x, y, x + m_.AnswerGlyphWidth / 3, y + m_.AnswerGlyphHeight};
    case CellKind::Name:
      // Only the top edge is lowered: a HeaderGlyphHeight of 100 gives y + 25 to y + 100.
      return {x, y + m_.HeaderGlyphHeight / 4, x + 3 * m_.HeaderGlyphWidth, y + m_.HeaderGlyphHeight};
    case CellKind::HeaderParen: return {x, y, x + m_.HeaderGlyphWidth / 3, y + (4 * m_.HeaderGlyphHeight) / 3};
  }
  // Reached only for a value outside the enumerators, giving an empty rectangle.
  return {x, y, x, y};
}

void Renderer::StampGlyph(const GlyphPicture& picture, CellKind cell, int count) {
  const DeviceRect rect = CellRect(cell);
  for (int i = 0; i < count; ++i) canvas_.StretchDraw(rect, picture);
}

void Renderer::StampGlyph(const GlyphPicture& picture, std::int32_t width, std::int32_t height, int count) {
  const DeviceRect rect{CursorX, CursorY, CursorX + width, CursorY + height};
  for (int i = 0; i < count; ++i) canvas_.StretchDraw(rect, picture);
}

}  // namespace numoria
