#include "render/sheet_label.h"

#include <algorithm>

namespace numoria {
namespace {

// The digits of v >= 0, most significant first, without leading zeros.
void AppendDigits(std::vector<GlyphId>& out, std::int32_t v) {
  const std::size_t first = out.size();
  do {
    out.push_back(static_cast<GlyphId>(static_cast<int>(GlyphId::Digit0) + v % 10));
    v /= 10;
  } while (v > 0);
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace

std::vector<GlyphId> SheetLabelGlyphs(std::int32_t set_number, int sheet_index) {
  std::vector<GlyphId> glyphs;
  AppendDigits(glyphs, std::max<std::int32_t>(set_number, 0));
  glyphs.push_back(GlyphId::Minus);
  AppendDigits(glyphs, std::max(sheet_index, 0));
  return glyphs;
}

void StampSheetLabel(Renderer& r, std::int32_t set_number, int sheet_index) {
  const std::int32_t aw = r.Metrics().AnswerGlyphWidth;
  const std::vector<GlyphId> glyphs = SheetLabelGlyphs(set_number, sheet_index);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (i > 0) r.CursorX += aw;
    r.StampGlyph(r.Tables().Picture(glyphs[i]), CellKind::Answer, StampCount::Answer);
  }
}

void DrawSheetNumber(Renderer& r, std::int32_t set_number, int sheet_index) {
  const PageMetrics& m = r.Metrics();
  r.CursorX = m.Margin;
  r.CursorY = m.Margin + m.HeaderGlyphHeight - m.AnswerGlyphHeight;
  StampSheetLabel(r, set_number, sheet_index);
}

}  // namespace numoria
