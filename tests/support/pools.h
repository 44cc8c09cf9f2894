#pragma once
// Lists of problem records, for tests of the store and the rules.

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "problems/problem.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"

namespace numoria::test {

using Pool = std::vector<Problem>;
using Rule = void (*)(ProblemStore&);

// Records 1..PoolCount after running one rule alone on an empty pool; the
// rule's draws (type 14's) come from `random`, or are all 0.
Pool Enumerate(Rule rule, RandomSource& random);
Pool Enumerate(Rule rule);

// Records first..last of the store's pool.
Pool Records(const ProblemStore& store, std::int32_t first, std::int32_t last);

// Whether two lists hold the same records, in any order.
bool SameProblems(Pool a, Pool b);

// The rules of the fourteen problem types, type k's at k - 1.
extern const Rule kTypeRules[kProblemTypes];
// The rule of any problem type with a rule over the pool, 1..kFirstColumnType
// - 1 (a column unit's list is read by position, types/column_lists.h).
Rule RuleOfType(int type);

// Every problem (its twelve fields) that type `type` (1..kFirstColumnType - 1) may deal: the
// records its rule lists; for type 14, whose rule draws, every candidate in
// both of its forms (with its first dividend, draws below 7, and with its
// second, draws of 7 to 9).
std::set<std::array<std::int32_t, 12>> ProblemsOfType(int type);

}  // namespace numoria::test
