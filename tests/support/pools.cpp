/*
 * Runs listing rules on a fresh ProblemStore and hands back the records they leave in its pool.
 * ProblemsOfType finds a type's rule with RuleOfType, runs it through Enumerate and keeps the
 * distinct field arrays. The scripted draws it uses make its listings repeatable.
 */
#include "support/pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/test_random.h"
#include "types/listing_rules.h"

namespace numoria::test {

Pool Enumerate(Rule rule, RandomSource& random) {
  auto store = std::make_unique<ProblemStore>(random);
  store->ClearPool();
  store->SetNextIndex(1);
  rule(*store);
  // Indices start at 1, so a rule that lists 5 records must leave NextIndex at 6.
  EXPECT_EQ(store->NextIndex(), store->PoolCount() + 1);
  return Records(*store, 1, store->PoolCount());
}

Pool Enumerate(Rule rule) {
  ScriptedRandom random(Lowest());
  return Enumerate(rule, random);
}

Pool Records(const ProblemStore& store, std::int32_t first, std::int32_t last) {
  Pool out;
  for (std::int32_t i = first; i <= last; ++i) out.push_back(store.Record(i));
  return out;
}

bool SameProblems(Pool a, Pool b) {
  // The sorts work on the by-value copies; a record listed twice in one pool and once in the other
  // makes the two unequal.
  auto less = [](const Problem& x, const Problem& y) { return x.Field < y.Field; };
  std::sort(a.begin(), a.end(), less);
  std::sort(b.begin(), b.end(), less);
  return a == b;
}

const Rule kTypeRules[kProblemTypes] = {
    types::DecimalPlusWhole,
    types::DecimalMinusWhole,
    types::CoprimeFractionSum,
    types::LikeFractionDifference,
    types::MultipleDenominatorDifference,
    types::WholeMinusFraction,
    types::FractionTimesTwoDigit,
    types::MixedTimesFraction,
    types::FractionDividedByDigit,
    types::FractionDividedByFraction,
    types::QuotientTimesDigit,
    types::NumberMinusQuotient,
    types::BracketQuotientMinusDigit,
    types::QuotientTimesBracketSum,
};

Rule RuleOfType(int type) {
  constexpr Rule kUnitRules[kFirstColumnType - 1 - kProblemTypes] = {
      types::AddWithin10, types::SubtractWithin10,  types::AddWithCarry,        types::SubtractWithBorrow,
      types::TimesTables, types::DivideByTheTables, types::DivideWithRemainder,
  };
  // Types count from 1: type 14 takes kTypeRules[13], and type 15 takes kUnitRules[0],
  // AddWithin10.
  return type <= kProblemTypes ? kTypeRules[type - 1] : kUnitRules[type - kProblemTypes - 1];
}

std::set<std::array<std::int32_t, 12>> ProblemsOfType(int type) {
  std::set<std::array<std::int32_t, 12>> listed;
  const Rule rule = RuleOfType(type);
  if (type != 14) {
    for (const Problem& p : Enumerate(rule)) listed.insert(p.Field);
    return listed;
  }
  // Type 14's list depends on its draws, so its rule runs once with the lowest and once with the
  // highest; the set merges what both runs list.
  ScriptedRandom low(Lowest()), high(Highest());
  for (const Pool& forms : {Enumerate(rule, low), Enumerate(rule, high)})
    for (const Problem& p : forms) listed.insert(p.Field);
  return listed;
}

}  // namespace numoria::test
