#include "window/sample_sheets.h"

#include <algorithm>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "types/generation.h"

namespace numoria {

const Sheet& SampleSheets::At(int index) {
  if (!sheets_) {
    SeededRandom random(kSeed);
    auto store = std::make_unique<ProblemStore>(random);
    GenerateProblems(*store);
    sheets_ = std::make_unique<SheetTable>(store->Sheets());
  }
  return (*sheets_)[static_cast<std::size_t>(std::clamp(index, 0, kSheets - 1))];
}

}  // namespace numoria
