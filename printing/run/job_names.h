#pragma once
// The names of a run's print jobs, whichever way they are printed.

#include <QString>
#include <cstdint>

#include "problems/focus.h"

namespace numoria {

// The name of the job of sheet `sheet` (0-based) of `count`, of the class
// set `set_number` (none when 0): "Numoria worksheet 3 of 12, set 482913".
// A set of one unit's focus adds the unit's words (FocusInSentence): "Numoria
// worksheet 12 of 36, set 482913, fractions ÷", 「Numoria 算数プリント 12/36
// セット 482913 分数のわり算」; the fourteen-type set's names are as they
// always were.
QString SheetJobName(int sheet, int count, std::int32_t set_number = 0, Focus focus = Focus::All);
// The name of the job of the answer key of sheets first_sheet..last_sheet
// (0-based, inclusive) of the class set `set_number` (none when 0):
// "Numoria answer key, set 482913, sheets 1-12"; a focus's words after it as
// for the sheets.
QString AnswerKeyJobName(std::int32_t set_number, int first_sheet, int last_sheet, Focus focus = Focus::All);

// `name`, and for one unit's focus its words after it, in the language in
// use ("…, fractions ÷", 「… 分数のわり算」).
QString WithFocusWords(QString name, Focus focus);

}  // namespace numoria
