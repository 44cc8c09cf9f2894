/*
 * Writes the units, or the problems of a set dealt on the spot, as lines ending in '\n' without a
 * flush, which is left to the caller.
 */
#include "cli/text_listing.h"

#include <string_view>

#include "printing/run/set_text.h"
#include "printing/run/unit_titles.h"
#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "types/generation.h"

namespace numoria {

Ending ListFocuses(QTextStream& out) {
  for (const Focus focus : kOfferedFocuses) {
    const std::string_view name = FocusName(focus);
    const int grade = FocusGrade(focus);
    // Grade 0 leaves its field empty but keeps both tabs, so the title stays third.
    out << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) << '\t'
        << (grade > 0 ? QString::number(grade) : QString()) << '\t' << FocusTitle(focus) << '\n';
  }
  return {kExitOk};
}

Ending WriteSetText(const CommandLineRequest& r, QTextStream& out) {
  RunSettings settings = r.Settings;
  // Zero means no number was named; one is chosen before dealing, so DealSet and SetTextLines get
  // the same.
  if (settings.SetNumber == 0) settings.SetNumber = NewSetNumber();
  SeededRandom random;
  ProblemStore store(random);
  DealSet(store, settings.SetNumber, settings.Focus);
  for (const QString& line : SetTextLines(store.Sheets(), settings)) out << line << '\n';
  return {kExitOk};
}

}  // namespace numoria
