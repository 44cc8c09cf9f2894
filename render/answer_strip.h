#pragma once
// The answer strip: the sheet's answers (fourteen, or a column unit's 10 or
// 6) in one row along the bottom margin, each behind its circled number, in
// answer glyphs that the answer fine-tune scales. Every stamp of the strip is
// drawn 3 times.

#include <QLocale>
#include <cstdint>
#include <limits>

#include "problems/focus.h"
#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria {

// The word a remainder answer puts between its quotient and its remainder,
// in the language the sheet is printed in.
enum class RemainderWord : std::uint8_t {
  Amari,  // 7 あまり 3, as the Japanese textbook writes it
  R,      // 7 R 3, as English-speaking schools write it
};
// The word of a program speaking `language`: R in English, あまり in every
// other (the program speaks Japanese unless it speaks English).
RemainderWord RemainderWordOf(const QLocale& language);

// The left edge of answer k (1..14). Answer 2 subtracts the margin once, the
// later ones twice, so answer 2 stands a little right of even spacing.
std::int32_t AnswerColumn(const PageMetrics& m, int k);
// The left edge of answer k (1..count) of a strip of `count` answers: the
// fourteen's AnswerColumn; fewer (a column unit's) stand in `count` equal
// steps of the width inside the margins, the first at the left margin, so
// that the last ends inside the right one: Margin + (k - 1) * ((PageWidth -
// 2 * Margin) / count).
std::int32_t AnswerColumn(const PageMetrics& m, int k, int count);

// The three answer forms. Each draws from the cursor (placed behind the
// circled number) and leaves the cursor where its last step put it.

// Problems 1 and 2: whole part 0..99, the decimal mark, the tenths digit.
void DrawDecimalAnswer(Renderer& r, std::int32_t whole, std::int32_t tenths);
// Problems 3 to 10: whole part 0..99 (not drawn when 0), then the numerator
// over the denominator (1 to 3 digits each, the numerator no longer than the
// denominator) with a bar of pen width BarWidth.
void DrawMixedAnswer(Renderer& r, std::int32_t whole, std::int32_t numerator, std::int32_t denominator);
// Problems 11 to 20 and the column units' sums, differences and products:
// 0..99999 without leading zeros.
void DrawIntegerAnswer(Renderer& r, std::int32_t value);
// Problem 21: the quotient (0..999) in answer cells, as an integer answer;
// then, unless the remainder is 0, the word and the remainder (0..999) in
// answer cells: あまり in a cell 2.4 answer cells wide (12 * aw / 5), as tall
// as an answer cell, an eighth of a cell (aw / 8) before and after it; R in
// one answer cell, a quarter (aw / 4) before and after it. With a one-digit
// quotient and remainder the answer is 4.65 answer cells wide in Japanese
// and 3.5 in English: behind the circled number and its half cell, 6.15 and
// 5, inside the narrowest step of the strip (answer 2 to 3, about 6.4 cells
// at answer fine-tune 0 on every paper).
//
// An answer wider than `room` (a larger answer fine-tune makes it so) is
// drawn in smaller cells, all of one size in the answer cell's proportions,
// each centred on the answer cell's middle, so that it fills `room` and no
// more: cell width aw * room / width, truncated (at least 1), and every step
// of the layout taken with that width. It stays whole and legible rather than
// run into the next answer.
void DrawRemainderAnswer(Renderer& r, std::int32_t quotient, std::int32_t remainder, RemainderWord word,
                         std::int32_t room = std::numeric_limits<std::int32_t>::max());

// The answer of `problem`, a record of problem type `type`, in the form of
// its type, from the cursor: decimal for 1 and 2, mixed number for 3 to 10,
// integer for 11 to 20 and 22 to 27, quotient and remainder for 21 and the
// long divisions, 28 and 29 (its word `word`, in at most `room` across). The
// answer key draws its answers with it.
void DrawAnswerValue(Renderer& r, int type, const Problem& problem, RemainderWord word = RemainderWord::Amari,
                     std::int32_t room = std::numeric_limits<std::int32_t>::max());

// The room an answer's value has on the strip: from behind a circled number
// and its half cell to an eighth of a cell before the next answer's circled
// number, where the two stand closest (answers 2 and 3; answer 14 has one
// step of the strip). Every remainder answer of a strip is given this one
// room, so they all come out in one size.
std::int32_t AnswerRoom(const PageMetrics& m);
// The same on a strip of `count` answers: AnswerRoom for the fourteen, one
// step of the strip less the circled number, its half cell and an eighth of
// a cell for fewer.
std::int32_t AnswerRoom(const PageMetrics& m, int count);

// Answer k (1..14) of the sheet, `problem` of type `type`: the circled
// number k at the answer's column on the strip's top line, then the value in
// its type's form, a remainder answer within AnswerRoom(m).
void DrawAnswer(Renderer& r, int k, int type, const Problem& problem, RemainderWord word = RemainderWord::Amari);
// The same on a strip of `count` answers (AnswerColumn and AnswerRoom of
// `count`).
void DrawAnswer(Renderer& r, int k, int type, const Problem& problem, RemainderWord word, int count);

// Answers 1 to k of the sheet, k = FocusProblemsPerSheet(focus) (14 but for
// a column unit), in order: answer j is slot j - 1's, of type
// SlotType(focus, j - 1).
void DrawAnswerStrip(Renderer& r, const Sheet& sheet, Focus focus = Focus::All,
                     RemainderWord word = RemainderWord::Amari);

}  // namespace numoria
