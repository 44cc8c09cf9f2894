#pragma once
// The generation pass: every problem type's rule run in turn over the store.

#include <cstdint>

#include "problems/focus.h"

namespace numoria {

class ProblemStore;

// Types 1..14 in order, each on a cleared pool: its rule appends every
// admissible problem, the pool is shuffled, the short pools of types 4, 5 and
// 11 are replicated, and the first 36 records are dealt to the type's slot of
// the 36 sheets.
void GenerateProblems(ProblemStore& store);

// The class set of `set_number`: the generation pass with every draw (the
// shuffles, the replication shuffles and type 14's choices) taken from
// SetRandom(set_number) instead of the store's own source, which is left as
// it was. The 36 sheets are a function of the number alone, whatever the
// store did before; the pool and the counters end as after any pass.
//
// With another focus, the focus set of `set_number`, a function of the
// number and the focus alone (set_number.h tells how it is dealt): only the
// focus's types are generated, without replication, and their records are
// dealt round the slots that show them, never an equal problem twice on one
// sheet. A unit of its own type (15 and above) fills all fourteen slots
// from its one list. The pool ends holding the focus's
// last type; slot 14 and the counters of the other types are left alone.
//
// A column unit (IsColumnFocus) is dealt by position (types/column_deal.h):
// slots 0..k-1 of the 36 sheets, k = FocusProblemsPerSheet(focus), from its
// list read position by position, never materialised; slots k..13 are
// emptied, and the pool, the counters and the store's source are left
// alone.
void DealSet(ProblemStore& store, std::int32_t set_number, Focus focus = Focus::All);

}  // namespace numoria
