#pragma once
// The sheet renderer: metrics, pen cursor and the stamping primitive.

#include <cstdint>

#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"

namespace numoria {

// The cells a stamp can fill (sizes from the metrics, divisions truncating).
enum class CellKind {
  Full,          // GlyphWidth x GlyphHeight
  Narrow,        // GlyphWidth / 3 x GlyphHeight
  Answer,        // AnswerGlyphWidth x AnswerGlyphHeight
  NarrowAnswer,  // AnswerGlyphWidth / 3 x AnswerGlyphHeight
  Name,          // 3 * HeaderGlyphWidth x (HeaderGlyphHeight - HeaderGlyphHeight / 4), top offset HeaderGlyphHeight / 4
  HeaderParen,   // HeaderGlyphWidth / 3 x (4 * HeaderGlyphHeight) / 3
};

// How often each kind of mark is stamped into its one rectangle.
namespace StampCount {
inline constexpr int Header = 3;
inline constexpr int GridNumber = 5;
inline constexpr int Problem = 4;
inline constexpr int Answer = 3;
}  // namespace StampCount

// Draws onto one canvas with fixed metrics and tables. The pen cursor
// (CursorX, CursorY) is the top-left corner of the next stamp; layouts set it
// absolutely or move it by sums and differences of the metrics.
class Renderer {
 public:
  Renderer(Canvas& canvas, const GlyphTables& tables, const PageMetrics& metrics)
      : canvas_(canvas), tables_(tables), m_(metrics) {}

  std::int32_t CursorX = 0;
  std::int32_t CursorY = 0;

  const PageMetrics& Metrics() const { return m_; }
  const GlyphTables& Tables() const { return tables_; }

  // A renderer over the same canvas and tables with other metrics (a body
  // drawn at a size of its own); its cursor starts at the origin.
  Renderer WithMetrics(const PageMetrics& metrics) { return Renderer(canvas_, tables_, metrics); }

  // The rectangle a stamp of this cell kind fills at the cursor.
  DeviceRect CellRect(CellKind cell) const;
  // Draws the picture `count` times into the one cell rectangle at the cursor.
  // The cursor is not changed.
  void StampGlyph(const GlyphPicture& picture, CellKind cell, int count);
  // The same into a cell `width` x `height` at the cursor, for a mark whose
  // cell no CellKind names (the sheet's label).
  void StampGlyph(const GlyphPicture& picture, std::int32_t width, std::int32_t height, int count);

  // A fraction bar or box edge: pen width first, then the line.
  void SetPenWidth(std::int32_t w) { canvas_.SetPenWidth(w); }
  void MoveTo(std::int32_t x, std::int32_t y) { canvas_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) { canvas_.LineTo(x, y); }

 private:
  Canvas& canvas_;
  const GlyphTables& tables_;
  PageMetrics m_;
};

}  // namespace numoria
