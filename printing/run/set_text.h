#pragma once
// A class set as text, one line a problem, for a teacher who reads with a
// screen reader or copies a set into a quiz.

#include <QString>
#include <QStringList>

#include "printing/run/run_settings.h"
#include "problems/problem.h"

namespace numoria {

// The problems of sheets settings.FirstSheet .. + settings.Sheets - 1 of
// `sheets` (the set settings.SetNumber of settings.Focus, dealt), sheet by
// sheet and in each sheet by number, one line each, its fields separated by
// tabs: the sheet's label as the sheet prints it, the problem's number (1 to
// FocusProblemsPerSheet: 14, or 10 or 6 for a column unit), the problem and
// its answer as printed (render/problem_text.h), the remainder's word in the
// language in use:
//   482913-12-12<TAB>5<TAB>38 ÷ 5<TAB>7 あまり 3
QStringList SetTextLines(const SheetTable& sheets, const RunSettings& settings);

}  // namespace numoria
