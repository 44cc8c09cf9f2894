#pragma once
// A problem, its answer and a sheet's label as text, written as the sheet
// prints them: the operators as on the sheet (× U+00D7, ÷ U+00F7,
// − U+2212, +), a space either side of each; a fraction N/D, a mixed number
// W N/D, a decimal 3.4; brackets tight to what they hold, as in
// 38 ÷ (12 − 4) − 3; every digit the sheet shows, and only those.

#include <QString>
#include <cstdint>

#include "problems/focus.h"
#include "problems/problem.h"

namespace numoria {

// The problem `p`, a record of problem type `type` (1..kLastProblemType), as
// its body draws it, without the equals sign: "3.4 + 5", "2/7 + 1/3",
// "1 2/3 × 3/4", "38 ÷ 5"; a column problem (types 22..29) on one line, as
// it is read out: "47 + 38", "236 × 4", "857 ÷ 6". Empty for a type there
// is not.
QString ProblemText(int type, const Problem& p);

// Its answer as the answer strip and the key draw it: "8.4", "13/21",
// "1 1/4", "42", "98901"; a quotient with a remainder (types 21, 28 and
// 29) "7 R 3", `remainder_word` between the two ("R", or 「あまり」 in
// Japanese), and a remainder of 0 left out ("7").
QString AnswerText(int type, const Problem& p, const QString& remainder_word);

// The label of sheet `sheet_index` (1-based) of the set, as the sheet prints
// it (SheetLabelGlyphs): "482913-12", with a focus "482913-12-4".
QString SheetLabelText(std::int32_t set_number, int sheet_index, Focus focus);

}  // namespace numoria
