#pragma once
// The answer strip: the fourteen answers in one row along the bottom margin,
// each behind its circled number, in answer glyphs that the answer fine-tune
// scales. Every stamp of the strip is drawn 3 times.

#include <cstdint>

#include "problems/focus.h"
#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria {

// The left edge of answer k (1..14). Answer 2 subtracts the margin once, the
// later ones twice, so answer 2 stands a little right of even spacing.
std::int32_t AnswerColumn(const PageMetrics& m, int k);

// The three answer forms. Each draws from the cursor (placed behind the
// circled number) and leaves the cursor where its last step put it.

// Problems 1 and 2: whole part 0..99, the decimal mark, the tenths digit.
void DrawDecimalAnswer(Renderer& r, std::int32_t whole, std::int32_t tenths);
// Problems 3 to 10: whole part 0..99 (not drawn when 0), then the numerator
// over the denominator (1 to 3 digits each, the numerator no longer than the
// denominator) with a bar of pen width BarWidth.
void DrawMixedAnswer(Renderer& r, std::int32_t whole, std::int32_t numerator, std::int32_t denominator);
// Problems 11 to 14: 0..999 without leading zeros.
void DrawIntegerAnswer(Renderer& r, std::int32_t value);

// The answer of `problem`, a record of problem type `type`, in the form of
// its type, from the cursor: decimal for 1 and 2, mixed number for 3 to 10,
// integer for 11 to 14. The answer key draws its answers with it.
void DrawAnswerValue(Renderer& r, int type, const Problem& problem);

// Answer k (1..14) of the sheet, `problem` of type `type`: the circled
// number k at the answer's column on the strip's top line, then the value in
// its type's form.
void DrawAnswer(Renderer& r, int k, int type, const Problem& problem);

// Answers 1 to 14 of the sheet, in order: answer k is slot k - 1's, of type
// SlotType(focus, k - 1).
void DrawAnswerStrip(Renderer& r, const Sheet& sheet, Focus focus = Focus::All);

}  // namespace numoria
