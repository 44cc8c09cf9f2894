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

// The pictures of the label from the cursor, each 3 times in a cell width x
// height, one cell width after the other; the cursor is left on the last
// picture.
void StampLabel(Renderer& r, const std::vector<GlyphId>& glyphs, std::int32_t width, std::int32_t height) {
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (i > 0) r.CursorX += width;
    r.StampGlyph(r.Tables().Picture(glyphs[i]), width, height, StampCount::Answer);
  }
}

}  // namespace

std::vector<GlyphId> SheetLabelGlyphs(std::int32_t set_number, int sheet_index, Focus focus) {
  std::vector<GlyphId> glyphs;
  AppendDigits(glyphs, std::max<std::int32_t>(set_number, 0));
  glyphs.push_back(GlyphId::Minus);
  AppendDigits(glyphs, std::max(sheet_index, 0));
  if (focus != Focus::All) {
    glyphs.push_back(GlyphId::Minus);
    AppendDigits(glyphs, FocusNumber(focus));
  }
  return glyphs;
}

void StampSheetLabel(Renderer& r, std::int32_t set_number, int sheet_index, Focus focus) {
  const PageMetrics& m = r.Metrics();
  StampLabel(r, SheetLabelGlyphs(set_number, sheet_index, focus), m.AnswerGlyphWidth, m.AnswerGlyphHeight);
}

void DrawSheetNumber(Renderer& r, std::int32_t set_number, int sheet_index, Focus focus) {
  const PageMetrics& m = r.Metrics();
  // The answer cell at fine-tune 0 from the same page; the glyph fine-tune
  // does not touch it.
  const PageMetrics untuned = ComputePageMetrics(m.PageWidth, m.PageHeight, 0, 0);
  std::int32_t width = m.AnswerGlyphWidth;
  std::int32_t height = m.AnswerGlyphHeight;
  if (width < untuned.AnswerGlyphWidth) {
    width = untuned.AnswerGlyphWidth;
    height = untuned.AnswerGlyphHeight;
  }
  r.CursorX = m.Margin;
  r.CursorY = m.Margin + m.HeaderGlyphHeight - height;
  StampLabel(r, SheetLabelGlyphs(set_number, sheet_index, focus), width, height);
}

}  // namespace numoria
