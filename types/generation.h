#pragma once
// The generation pass: every problem type's rule run in turn over the store.

namespace numoria {

class ProblemStore;

// Types 1..14 in order, each on a cleared pool: its rule appends every
// admissible problem, the pool is shuffled, the short pools of types 4, 5 and
// 11 are replicated, and the first 36 records are dealt to the type's slot of
// the 36 sheets.
void GenerateProblems(ProblemStore& store);

}  // namespace numoria
