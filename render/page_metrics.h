#pragma once
// Page metrics: every position and size on a sheet, in device units of the
// printable area, from the page size and the two fine-tunes.

#include <cstdint>

namespace numoria {

struct PageMetrics {
  std::int32_t PageWidth = 0, PageHeight = 0;
  std::int32_t Margin = 0, GridTop = 0, RowHeight = 0, ColumnWidth = 0;
  std::int32_t BaseGlyphWidth = 0, BaseGlyphHeight = 0;
  std::int32_t HeaderGlyphWidth = 0, HeaderGlyphHeight = 0;
  std::int32_t GlyphWidth = 0, GlyphHeight = 0;
  std::int32_t Pitch = 0;
  std::int32_t AnswerGlyphWidth = 0, AnswerGlyphHeight = 0;
  std::int32_t FractionGap = 0, BarWidth = 0;
  friend bool operator==(const PageMetrics&, const PageMetrics&) = default;
};

// glyphTune and answerTune are -16..16. Integer arithmetic truncating toward
// zero, products before divisions, in the fixed order of the steps.
PageMetrics ComputePageMetrics(std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t glyphTune,
                               std::int32_t answerTune);

}  // namespace numoria
