// Whole generation passes: the order of draws, the counters, the deal and its
// replication blocks, and what a pass leaves in the pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "problems/problem_store.h"
#include "support/pools.h"
#include "support/test_random.h"
#include "types/generation.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

using test::Pool;
using test::RecordingRandom;
using test::SameProblems;
using test::ScriptedRandom;

struct PassFacts {
  void (*rule)(ProblemStore&);
  std::int32_t count;
  std::int32_t replication;
};

// Types 1..14: records appended and further blocks replicated.
// clang-format off
const std::array<PassFacts, kProblemTypes> kPasses = {{
    {types::DecimalPlusWhole, 396, 0},
    {types::DecimalMinusWhole, 324, 0},
    {types::CoprimeFractionSum, 254, 0},
    {types::LikeFractionDifference, 7, 5},
    {types::MultipleDenominatorDifference, 4, 8},
    {types::WholeMinusFraction, 152, 0},
    {types::FractionTimesTwoDigit, 2190, 0},
    {types::MixedTimesFraction, 541, 0},
    {types::FractionDividedByDigit, 133, 0},
    {types::FractionDividedByFraction, 327, 0},
    {types::QuotientTimesDigit, 24, 5},
    {types::NumberMinusQuotient, 312, 0},
    {types::BracketQuotientMinusDigit, 5139, 0},
    {types::QuotientTimesBracketSum, 4536, 0},
}};
// clang-format on

// Every problem of the type, as its rule lists them.
Pool Enumerate(int type) { return test::Enumerate(kPasses[static_cast<std::size_t>(type - 1)].rule); }

Pool Dealt(const ProblemStore& store, int type) {
  Pool out;
  for (int s = 0; s < kSheets; ++s) out.push_back(SlotProblem(store.SheetAt(s), type - 1));
  return out;
}

TEST(GenerateProblems, DrawsInPassOrder) {
  SeededRandom seeded(2024);
  RecordingRandom random(seeded);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);

  // Each type's shuffle, once plus once per replicated block, draws PoolCount
  // partners from PoolCount - 1; type 14's rule draws from 10 once per record
  // before its shuffle.
  std::vector<std::int32_t> expected;
  for (int type = 1; type <= kProblemTypes; ++type) {
    const PassFacts& pass = kPasses[static_cast<std::size_t>(type - 1)];
    if (type == 14) expected.insert(expected.end(), 4536, 10);
    for (int shuffle = 0; shuffle <= pass.replication; ++shuffle)
      expected.insert(expected.end(), static_cast<std::size_t>(pass.count), pass.count - 1);
  }
  EXPECT_EQ(random.Requests().size(), expected.size());
  EXPECT_TRUE(random.Requests() == expected);
}

TEST(GenerateProblems, CountersAndIndicesAfterThePass) {
  SeededRandom random(1);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  const std::array<std::int32_t, ProblemStore::kCounterBoxes> expected = {396, 324, 254, 7,  4,   152, 2190,
                                                                          541, 133, 327, 24, 312, 4536};
  EXPECT_EQ(store->Counters(), expected);
  EXPECT_EQ(store->PoolCount(), 4536);
  EXPECT_EQ(store->NextIndex(), 4537);
}

// The pool after a pass holds type 14's records, shuffled; nothing of the
// larger type 13 pass before it is left behind.
TEST(GenerateProblems, LeavesOnlyTheLastTypeInThePool) {
  SeededRandom random(9);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  for (std::int32_t i = 1; i <= 4536; ++i) {
    const Problem& p = store->Record(i);
    ASSERT_GE(p[2], 2) << i;
    for (int f = 7; f < 12; ++f) ASSERT_EQ(p[f], 0) << i;
  }
  for (std::int32_t i = 4537; i <= ProblemStore::kClearedRecords; ++i) ASSERT_EQ(store->Record(i), Problem{}) << i;
}

TEST(GenerateProblems, RerunningARuleLeavesNoStaleFields) {
  SeededRandom random(4);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  store->ClearPool();
  store->SetNextIndex(1);
  types::DecimalPlusWhole(*store);  // 396 records writing fields 0, 1, 2, 6, 7 only
  ASSERT_EQ(store->PoolCount(), 396);
  EXPECT_EQ(Enumerate(1), Pool(&store->Record(1), &store->Record(1) + 396));
  for (std::int32_t i = 397; i <= ProblemStore::kClearedRecords; ++i) ASSERT_EQ(store->Record(i), Problem{}) << i;
}

TEST(GenerateProblems, DealsDifferentRecordsOfEveryLargeType) {
  SeededRandom random(77);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  for (int type = 1; type <= 13; ++type) {
    if (kPasses[static_cast<std::size_t>(type - 1)].replication > 0) continue;
    SCOPED_TRACE(type);
    const Pool all = Enumerate(type);
    const Pool dealt = Dealt(*store, type);
    std::set<std::array<std::int32_t, 12>> distinct;
    for (const Problem& p : dealt) {
      distinct.insert(p.Field);
      EXPECT_NE(std::find(all.begin(), all.end(), p), all.end());
    }
    EXPECT_EQ(distinct.size(), 36u);
  }
  // Type 14's records depend on the draws; each is still a whole problem.
  for (const Problem& p : Dealt(*store, 14)) {
    EXPECT_GE(p[2], 2);
    EXPECT_EQ((100 * p[5] + 10 * p[0] + p[1]) % p[2], 0);
  }
  // Integers 12..19 of every slot and the whole of slot 14 stay 0.
  for (int s = 0; s < kSheets; ++s)
    for (int k = 0; k < kSlotsPerSheet; ++k)
      for (int f = (k == 14 ? 0 : 12); f < kIntsPerSlot; ++f) EXPECT_EQ(store->SheetAt(s)[k][f], 0);
}

// Under real draws the short types come out in whole runs: type 4 in runs of
// seven with sheet 36 one more of them, type 5 in runs of four, type 11 with
// all 24 once and then twelve different ones again.
TEST(GenerateProblems, ShortTypesAreDealtInWholeRuns) {
  SeededRandom random(31);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  struct Runs {
    int type;
    int length;
    int full_runs;
  };
  for (const Runs r : {Runs{4, 7, 5}, Runs{5, 4, 9}, Runs{11, 24, 1}}) {
    SCOPED_TRACE(r.type);
    const Pool all = Enumerate(r.type);
    const Pool dealt = Dealt(*store, r.type);
    for (int run = 0; run < r.full_runs; ++run)
      EXPECT_TRUE(SameProblems(Pool(dealt.begin() + run * r.length, dealt.begin() + run * r.length + r.length), all))
          << "run " << run;
    const Pool rest(dealt.begin() + r.full_runs * r.length, dealt.end());
    std::set<std::array<std::int32_t, 12>> distinct;
    for (const Problem& p : rest) {
      distinct.insert(p.Field);
      EXPECT_NE(std::find(all.begin(), all.end(), p), all.end());
    }
    EXPECT_EQ(distinct.size(), rest.size());
  }
}

// With every draw at 0 a shuffle turns the pool one place to the right, so
// the deal shows exactly which block each sheet comes from: records 1..P in
// the order of the last shuffle (R + 1 turns), block b in the order of b turns.
TEST(GenerateProblems, ReplicationBlocksInDealOrder) {
  ScriptedRandom random(test::Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  for (int type : {4, 5, 11}) {
    SCOPED_TRACE(type);
    const Pool listed = Enumerate(type);
    const int p = static_cast<int>(listed.size());
    const int r = kPasses[static_cast<std::size_t>(type - 1)].replication;
    auto turned = [&](int turns, int position) {
      return listed[static_cast<std::size_t>(((position - turns) % p + p) % p)];
    };
    const Pool dealt = Dealt(*store, type);
    for (int s = 0; s < kSheets; ++s) {
      const int block = s / p, position = s % p;
      EXPECT_EQ(dealt[static_cast<std::size_t>(s)], turned(block == 0 ? r + 1 : block, position)) << "sheet " << s;
    }
  }
  // Sheet 36 of type 4 is the first record of the sixth block.
  const Pool type4 = Enumerate(4);
  EXPECT_EQ(SlotProblem(store->SheetAt(35), 3), type4[2]);
}

TEST(GenerateProblems, SeedsDecideTheDeal) {
  auto table = [](std::uint32_t seed) {
    SeededRandom random(seed);
    auto store = std::make_unique<ProblemStore>(random);
    GenerateProblems(*store);
    return store->Sheets();
  };
  const SheetTable first = table(100);
  EXPECT_EQ(first, table(100));
  EXPECT_NE(first, table(101));
}

// A second pass on the same store replaces the whole deal and ends in the
// same state as a first pass.
TEST(GenerateProblems, SecondPassReplacesTheDeal) {
  SeededRandom random(55);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  const SheetTable first = store->Sheets();
  GenerateProblems(*store);
  EXPECT_NE(store->Sheets(), first);
  EXPECT_EQ(store->PoolCount(), 4536);
  EXPECT_EQ(store->NextIndex(), 4537);
  EXPECT_EQ(store->Counter(13), 4536);
  for (std::int32_t i = 4537; i <= 6000; ++i) ASSERT_EQ(store->Record(i), Problem{}) << i;
}

}  // namespace
}  // namespace numoria
