#include "types/generation.h"

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/set_number.h"
#include "types/column_deal.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

struct PassEntry {
  void (*rule)(ProblemStore&);
  int replication;  // further blocks after the shuffle; 0 for none
};

// Types 1..14 in pass order.
constexpr PassEntry kPasses[kProblemTypes] = {
    {types::DecimalPlusWhole, 0},
    {types::DecimalMinusWhole, 0},
    {types::CoprimeFractionSum, 0},
    {types::LikeFractionDifference, 5},
    {types::MultipleDenominatorDifference, 8},
    {types::WholeMinusFraction, 0},
    {types::FractionTimesTwoDigit, 0},
    {types::MixedTimesFraction, 0},
    {types::FractionDividedByDigit, 0},
    {types::FractionDividedByFraction, 0},
    {types::QuotientTimesDigit, 5},
    {types::NumberMinusQuotient, 0},
    {types::BracketQuotientMinusDigit, 0},
    {types::QuotientTimesBracketSum, 0},
};

// The units' own types, 15..kLastProblemType, each a list in its rule's
// order, shuffled once and dealt round all fourteen slots.
constexpr void (*kUnitRules[kLastProblemType - kProblemTypes])(ProblemStore&) = {
    types::AddWithin10, types::SubtractWithin10,  types::AddWithCarry,        types::SubtractWithBorrow,
    types::TimesTables, types::DivideByTheTables, types::DivideWithRemainder,
};

// The rule of any type, 1..kLastProblemType.
void RunRule(ProblemStore& store, int type) {
  if (type <= kProblemTypes) {
    kPasses[type - 1].rule(store);
  } else {
    kUnitRules[type - kProblemTypes - 1](store);
  }
}

}  // namespace

// PoolCount is not reset here: every rule appends at least one record, so the
// first append of each type rewrites it.
void GenerateProblems(ProblemStore& store) {
  for (int k = 1; k <= kProblemTypes; ++k) {
    const PassEntry& pass = kPasses[k - 1];
    store.ClearPool();
    store.SetNextIndex(1);
    pass.rule(store);
    store.ShufflePool();
    if (pass.replication > 0) store.ReplicatePool(pass.replication);
    store.DealToSheets(k - 1);
  }
}

void DealSet(ProblemStore& store, std::int32_t set_number, Focus focus) {
  if (IsColumnFocus(focus)) {
    // By position: the list is never written out, and nothing is drawn from
    // the store's source (the deal's own generator is ColumnDeal's).
    const auto list = static_cast<ColumnList>(FocusTypes(focus)[0] - kFirstColumnType);
    const ColumnDeal deal(list, set_number, FocusProblemsPerSheet(focus));
    store.PlaceOnSheets(deal.PerSheet(), [&deal](int sheet, int slot) { return deal.At(sheet, slot); });
    return;
  }
  SetRandom random(set_number);
  const ProblemStore::RandomScope scope(store, random);
  if (focus == Focus::All) {
    GenerateProblems(store);
    return;
  }
  for (int type : FocusTypes(focus)) {
    store.ClearPool();
    store.SetNextIndex(1);
    RunRule(store, type);
    store.ShufflePool();
    store.DealRoundTheSlots(SlotsOfType(focus, type));
  }
}

}  // namespace numoria
