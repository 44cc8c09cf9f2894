/*
 * Deals a focus's sheets the first time one is asked for and answers later requests from the kept
 * table, so a returned reference stays good while the table lives.
 */
#include "window/sample_sheets.h"

#include <algorithm>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "types/generation.h"

namespace numoria {

const Sheet& SampleSheets::At(Focus focus, int index) {
  std::unique_ptr<SheetTable>& sheets = sheets_[static_cast<std::size_t>(FocusNumber(focus))];
  if (!sheets) {
    SeededRandom random(kSeed);
    auto store = std::make_unique<ProblemStore>(random);
    if (focus == Focus::All) {
      GenerateProblems(*store);
    } else {
      DealSet(*store, kFocusSet, focus);
    }
    sheets = std::make_unique<SheetTable>(store->Sheets());
  }
  // An index outside 0..35 gives the nearest sheet: 40 gives sheet 35.
  return (*sheets)[static_cast<std::size_t>(std::clamp(index, 0, kSheets - 1))];
}

}  // namespace numoria
