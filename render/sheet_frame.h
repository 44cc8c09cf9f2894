#pragma once
// The sheet frame: the name header, the circled numbers of the 7 x 2 problem
// grid and, when asked, an answer box in every grid cell.

#include <cstdint>

#include "render/renderer.h"

namespace numoria {

inline constexpr int kGridRows = 7;
inline constexpr int kGridColumns = 2;

// The name cell and both parentheses, each stamped 3 times, the name one third
// into the page and the closing parenthesis one GlyphWidth left of the right
// margin.
void DrawSheetHeader(Renderer& r);

// The answer box of the grid cell whose origin is (x, y): a closed rectangle
// measured in base glyph sizes only, drawn as one move and four lines with a
// pen of BarWidth / 2 + 1.
void DrawAnswerBox(Renderer& r, std::int32_t x, std::int32_t y);

// Header, then for row 0..6 and column 0..1 the circled number (stamped 5
// times) and, if answerBoxes, that cell's box right after it.
void DrawSheetFrame(Renderer& r, bool answerBoxes);

}  // namespace numoria
