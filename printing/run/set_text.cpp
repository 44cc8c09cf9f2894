/*
 * Turns the chosen sheets of a set into tab-separated lines, one for each problem slot.
 */
#include "printing/run/set_text.h"

#include <QCoreApplication>

#include "problems/focus.h"
#include "render/problem_text.h"

namespace numoria {

QStringList SetTextLines(const SheetTable& sheets, const RunSettings& settings) {
  const QString remainder =
      QCoreApplication::translate("SetText", "R", "between a quotient and its remainder, as in 7 R 3");
  QStringList lines;
  // The kSheets bound cuts a range that overruns the set: FirstSheet 34 with Sheets 5 gives
  // indexes 34 and 35.
  for (int sheet = settings.FirstSheet; sheet < settings.FirstSheet + settings.Sheets && sheet < kSheets; ++sheet) {
    const QString label = SheetLabelText(settings.SetNumber, sheet + 1, settings.Focus);
    for (int slot = 0; slot < FocusProblemsPerSheet(settings.Focus); ++slot) {
      // The type comes from the focus, not the sheet, so a focus other than the dealt one would
      // mislabel problems.
      const int type = SlotType(settings.Focus, slot);
      const Problem p = SlotProblem(sheets[static_cast<std::size_t>(sheet)], slot);
      lines << QStringList{label, QString::number(slot + 1), ProblemText(type, p), AnswerText(type, p, remainder)}.join(
          u'\t');
    }
  }
  return lines;
}

}  // namespace numoria
