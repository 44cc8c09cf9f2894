#include "render/page_metrics.h"

namespace numoria {

PageMetrics ComputePageMetrics(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t glyphTune,
                               std::int32_t answerTune) {
  PageMetrics m;
  // Everything up to the untuned answer width is taken before the fine-tunes.
  m.PageWidth = pageWidth;
  m.PageHeight = pageHeight;
  m.Margin = m.PageWidth / 15;
  m.GridTop = 2 * m.Margin + m.Margin / 2;
  m.RowHeight = (m.PageHeight - 4 * m.Margin) / 7;
  m.ColumnWidth = (m.PageWidth - 2 * m.Margin) / 2;
  m.BaseGlyphWidth = m.ColumnWidth / 28;
  m.BaseGlyphHeight = (142 * m.BaseGlyphWidth) / 101;
  m.HeaderGlyphWidth = m.BaseGlyphWidth / 2 + m.BaseGlyphWidth;
  m.HeaderGlyphHeight = m.BaseGlyphHeight / 2 + m.BaseGlyphHeight;
  const std::int32_t untunedAnswerWidth = m.BaseGlyphWidth / 2 + m.BaseGlyphWidth / 8;

  // One glyph step is a thirtieth of the base width, one answer step a
  // twenty-eighth of the untuned answer width; heights follow in 142:101.
  m.GlyphWidth = m.BaseGlyphWidth + (glyphTune * m.BaseGlyphWidth) / 30;
  m.GlyphHeight = (142 * m.GlyphWidth) / 101;
  m.AnswerGlyphWidth = untunedAnswerWidth + (answerTune * untunedAnswerWidth) / 28;
  m.AnswerGlyphHeight = (142 * m.AnswerGlyphWidth) / 101;

  m.FractionGap = m.GlyphHeight / 10;
  m.Pitch = m.GlyphWidth;
  m.BarWidth = m.GlyphHeight / 16;
  return m;
}

}  // namespace numoria
