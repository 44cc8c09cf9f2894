#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "problems/problem_store.h"
#include "support/pools.h"
#include "support/test_random.h"

namespace numoria {
namespace {

using test::Fixed;
using test::Highest;
using test::Lowest;
using test::RecordingRandom;
using test::Records;
using test::SameProblems;
using test::ScriptedRandom;

// A record that carries its tag in every field, so moves and copies show.
Problem Tagged(std::int32_t tag) {
  Problem p;
  // Tag 3 gives 300 to 311. For tags from 1 up no field is zero, so a tagged record differs from
  // an empty one in every field, and two tags never share a value.
  for (int f = 0; f < 12; ++f) p[f] = tag * 100 + f;
  return p;
}

// The expected pool after a plain fill: tags 1 to count in order, matching records 1 to count
// because pool indices start at 1.
std::vector<Problem> Tags(std::int32_t count) {
  std::vector<Problem> out;
  for (std::int32_t t = 1; t <= count; ++t) out.push_back(Tagged(t));
  return out;
}

// A store with records tagged 1..count appended as type 1.
class FilledStore : public ::testing::Test {
 protected:
  void Fill(ProblemStore& store, std::int32_t count) {
    store.ClearPool();
    // ClearPool leaves the indices alone, so without this a second Fill on the same store would
    // append behind the first one's records.
    store.SetNextIndex(1);
    for (std::int32_t t = 1; t <= count; ++t) store.AppendProblem(1, Tagged(t));
  }
};

TEST(AppendProblem, WritesAtNextIndexAndSetsTheTypesCounter) {
  struct Case {
    int type;
    int box;
  };
  // Type 14 has no counter of its own and shares box 13, hence the pair {14, 13}.
  for (const Case c : {Case{1, 1}, Case{7, 7}, Case{13, 13}, Case{14, 13}}) {
    SCOPED_TRACE(c.type);
    ScriptedRandom random(Lowest());
    auto store = std::make_unique<ProblemStore>(random);
    store->SetNextIndex(1);
    store->AppendProblem(c.type, Tagged(1));
    store->AppendProblem(c.type, Tagged(2));
    store->AppendProblem(c.type, Tagged(3));
    EXPECT_EQ(store->PoolCount(), 3);
    EXPECT_EQ(store->NextIndex(), 4);
    EXPECT_EQ(Records(*store, 1, 3), Tags(3));
    // Walks all the boxes, so an append that also touched another type's counter would show up.
    for (int box = 1; box <= ProblemStore::kCounterBoxes; ++box)
      EXPECT_EQ(store->Counter(box), box == c.box ? 3 : 0) << "box " << box;
  }
}

TEST(AppendProblem, PoolCountFollowsTheIndexItWroteAt) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  // Starting at 50 tells an index from a tally: a single append leaves PoolCount and the type's
  // counter at 50, not 1.
  store->SetNextIndex(50);
  store->AppendProblem(2, Tagged(9));
  EXPECT_EQ(store->PoolCount(), 50);
  EXPECT_EQ(store->NextIndex(), 51);
  EXPECT_EQ(store->Record(50), Tagged(9));
  EXPECT_EQ(store->Counter(2), 50);
}

using ShufflePool = FilledStore;

TEST_F(ShufflePool, EmptyPoolDrawsNothing) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  // A new store has a pool count of 0, so the shuffle has no record to find a partner for.
  store->ShufflePool();
  EXPECT_TRUE(random.Requests().empty());
}

TEST_F(ShufflePool, PoolOfOneDrawsOnceFromNothingAndStays) {
  SeededRandom seeded(7);
  RecordingRandom random(seeded);
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 1);
  store->ShufflePool();
  // The braces make a list holding one request for range 0, not an empty list: P - 1 is 0 for a
  // pool of one, yet the draw is still made. Dropping it would shift all later draws of the same
  // source.
  EXPECT_EQ(random.Requests(), std::vector<std::int32_t>{0});
  EXPECT_EQ(store->Record(1), Tagged(1));
  EXPECT_EQ(store->Record(2), Problem{});
}

TEST_F(ShufflePool, DrawsPoolCountPartnersOneShortOfThePool) {
  SeededRandom seeded(11);
  RecordingRandom random(seeded);
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 10);
  store->ShufflePool();
  // Ten requests, each for range 9. A draw of 0 to 8 picks partner 1 to 9, so record 10 is never
  // chosen as a partner and moves only when its own turn comes.
  EXPECT_EQ(random.Requests(), std::vector<std::int32_t>(10, 9));
  EXPECT_EQ(store->PoolCount(), 10);
  EXPECT_EQ(store->NextIndex(), 11);
  EXPECT_TRUE(SameProblems(Records(*store, 1, 10), Tags(10)));
  EXPECT_EQ(store->Record(11), Problem{});
}

// With every draw at its highest the partner is always record P - 1: the
// last record stays put until the final step swaps it with its neighbour.
TEST_F(ShufflePool, LastRecordMovesOnlyAtTheFinalStep) {
  ScriptedRandom random(Highest());
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 6);
  store->ShufflePool();
  // Swaps (1,5) (2,5) (3,5) (4,5) (5,5) (6,5) applied to tags 1..6.
  const std::vector<Problem> expected = {Tagged(5), Tagged(1), Tagged(2), Tagged(3), Tagged(6), Tagged(4)};
  // The order follows from the swaps: 5 2 3 4 1 6, then 5 1 3 4 2 6, 5 1 2 4 3 6, 5 1 2 3 4 6,
  // unchanged for (5,5), and last 5 1 2 3 6 4.
  EXPECT_EQ(Records(*store, 1, 6), expected);
}

// With every draw at 0 the partner is always record 1 and one shuffle turns
// the pool one place to the right; ReplicatePool's blocks then show the order
// before each copy.
TEST_F(FilledStore, ReplicatePoolCopiesTheOrderBeforeEachReshuffle) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  constexpr std::int32_t kP = 5, kR = 3;
  Fill(*store, kP);
  store->ReplicatePool(kR);
  // One full shuffle per copy: 3 rounds of 5 draws, each for range 4.
  EXPECT_EQ(random.Requests(), std::vector<std::int32_t>(kR * kP, kP - 1));
  EXPECT_EQ(store->PoolCount(), kP);
  EXPECT_EQ(store->NextIndex(), kP + 1);
  // The order after the given number of right turns. One turn of 1 2 3 4 5 gives 5 1 2 3 4; at t =
  // 0 that is (-1 % 5 + 5) % 5 + 1 = 5. Adding kP is needed because % keeps the negative sign in
  // C++.
  auto rotated = [&](int turns) {
    std::vector<Problem> v;
    for (int t = 0; t < kP; ++t) v.push_back(Tagged(((t - turns) % kP + kP) % kP + 1));
    return v;
  };
  // The pool itself is reshuffled after the last copy too, so it ends three turns on, at 3 4 5 1
  // 2, an order that no block holds.
  EXPECT_EQ(Records(*store, 1, kP), rotated(kR));
  for (int block = 1; block <= kR; ++block)
    EXPECT_EQ(Records(*store, block * kP + 1, block * kP + kP), rotated(block - 1)) << "block " << block;
  // Pool and three blocks fill records 1 to 20, so record 21 must still be empty.
  EXPECT_EQ(store->Record((kR + 1) * kP + 1), Problem{});
}

TEST_F(FilledStore, ReplicatedBlocksArePermutationsUnderRealDraws) {
  SeededRandom random(3);
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 7);
  store->ShufflePool();
  store->ReplicatePool(5);
  // Block 0 is the pool itself. With five copies behind it there are 42 records, enough for the 36
  // a deal reads.
  for (int block = 0; block <= 5; ++block)
    EXPECT_TRUE(SameProblems(Records(*store, block * 7 + 1, block * 7 + 7), Tags(7))) << "block " << block;
}

TEST_F(FilledStore, DealCopiesRecordsOneTo36IntoOneSlot) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  // Four records more than there are sheets, so the deal has to stop at record 36.
  Fill(*store, 40);
  store->DealToSheets(4);
  store->DealToSheets(13);
  for (int s = 0; s < kSheets; ++s) {
    const Sheet& sheet = store->SheetAt(s);
    EXPECT_EQ(SlotProblem(sheet, 4), Tagged(s + 1)) << "sheet " << s;
    EXPECT_EQ(SlotProblem(sheet, 13), Tagged(s + 1)) << "sheet " << s;
    for (int k = 0; k < kSlotsPerSheet; ++k)
      for (int f = 0; f < kIntsPerSlot; ++f) {
        // A slot is wider than a problem: the deal fills its first 12 ints, and the rest must stay
        // zero, as must the slots not dealt to.
        const bool dealt = (k == 4 || k == 13) && f < 12;
        if (!dealt) {
          EXPECT_EQ(sheet[k][f], 0) << "sheet " << s << " slot " << k << " int " << f;
        }
      }
  }
  EXPECT_TRUE(random.Requests().empty());
}

TEST_F(FilledStore, DealCopies36RecordsWhateverPoolCountIs) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 40);
  store->DealToSheets(0);
  Fill(*store, 3);  // clears, then three records
  store->DealToSheets(0);
  // Sheets 4 to 36 held tags from the first deal, so reading zeros there proves that the second
  // deal copied the empty records over them.
  for (int s = 0; s < kSheets; ++s)
    EXPECT_EQ(SlotProblem(store->SheetAt(s), 0), s < 3 ? Tagged(s + 1) : Problem{}) << "sheet " << s;
}

// ClearPool must look as if records 1..100,000 were emptied: whatever a pass
// wrote, by appending, shuffling or replicating, reads back as zero.
TEST_F(FilledStore, ClearEmptiesEverythingBelowTheLimit) {
  SeededRandom random(5);
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 5);
  store->ReplicatePool(100);  // writes records up to 505
  // Written directly, without moving the indices, so a clear that went by PoolCount alone would
  // miss it.
  store->Record(ProblemStore::kClearedRecords) = Tagged(7);
  store->ClearPool();
  // ASSERT stops at the first bad record instead of reporting up to 100,000 of them.
  for (std::int32_t i = 1; i <= ProblemStore::kClearedRecords; ++i)
    ASSERT_EQ(store->Record(i), Problem{}) << "record " << i;
}

TEST_F(FilledStore, ClearLeavesRecordsAboveTheLimit) {
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  Fill(*store, 3);
  store->Record(ProblemStore::kClearedRecords + 1) = Tagged(8);
  store->Record(ProblemStore::kPoolCapacity) = Tagged(9);
  store->ClearPool();
  EXPECT_EQ(store->Record(1), Problem{});
  EXPECT_EQ(store->Record(ProblemStore::kClearedRecords + 1), Tagged(8));
  EXPECT_EQ(store->Record(ProblemStore::kPoolCapacity), Tagged(9));
  // Clearing does not touch the indices; only appends move them.
  EXPECT_EQ(store->PoolCount(), 3);
  EXPECT_EQ(store->NextIndex(), 4);
}

TEST(ProblemStoreRecord, IndexOutsideThePoolIsAPreconditionFailure) {
#ifdef NDEBUG
  GTEST_SKIP() << "checked only in builds with assertions";
#else
  // The threadsafe style runs the test binary afresh for the dying statement instead of going on
  // in a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ScriptedRandom random(Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  const ProblemStore& view = *store;
  EXPECT_DEATH((void)view.Record(0), "out of range");
  EXPECT_DEATH((void)view.Record(ProblemStore::kPoolCapacity + 1), "out of range");
#endif
}

TEST(SampleFill, WritesDigitsOneToEightIntoTheFourteenSlots) {
  SeededRandom seeded(17);
  RecordingRandom random(seeded);
  auto store = std::make_unique<ProblemStore>(random);
  store->SampleFill();
  // One draw of range 8 for each of 12 fields in 14 slots on 36 sheets, 6048 in all; the value
  // written is the draw plus 1.
  EXPECT_EQ(random.Requests(), std::vector<std::int32_t>(kSheets * kProblemTypes * 12, 8));
  std::vector<int> seen(10, 0);
  for (int s = 0; s < kSheets; ++s)
    for (int k = 0; k < kSlotsPerSheet; ++k)
      for (int f = 0; f < kIntsPerSlot; ++f) {
        const std::int32_t v = store->SheetAt(s)[k][f];
        if (k < kProblemTypes && f < 12) {
          // These bounds must be fatal, because v indexes the tally two lines further down.
          ASSERT_GE(v, 1);
          ASSERT_LE(v, 8);
          ++seen[v];
        } else {
          ASSERT_EQ(v, 0) << "sheet " << s << " slot " << k << " int " << f;
        }
      }
  for (int v = 1; v <= 8; ++v) EXPECT_GT(seen[v], 0) << v;
  // The sample goes straight to the sheets and leaves the pool count at 0.
  EXPECT_EQ(store->PoolCount(), 0);
}

TEST(SampleFill, HighestDrawGivesEight) {
  ScriptedRandom random(Fixed(7));
  auto store = std::make_unique<ProblemStore>(random);
  store->SampleFill();
  // The last field of the last used slot on the last sheet; together with the very first one it
  // marks both ends of the fill.
  EXPECT_EQ(store->SheetAt(35)[13][11], 8);
  EXPECT_EQ(store->SheetAt(0)[0][0], 8);
}

}  // namespace
}  // namespace numoria

namespace numoria {
namespace {

// The deal round a type's slots, on small lists holding equal records (the
// same tag): a slot whose record repeats an earlier slot's problem on the
// sheet takes the first record after its own position that is neither on
// the sheet already nor at a later slot's own position; every other slot
// keeps its own.
TEST(DealRoundTheSlots, ARepeatMovesOnlyTheRepeatingSlot) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> list;  // the tags of positions 1..P
    std::vector<int> slots;
    int sheet;
    std::vector<std::int32_t> dealt;  // the tags the slots end with
  };
  // clang-format off
  const Case cases[] = {
      // Positions 1, 2, 3: slot 1 repeats A; position 3 (B) is slot 2's own,
      // so slot 1 takes position 4 (C) and slot 2 keeps B.
      {"skips a later slot's own record", {1, 1, 2, 3, 1, 4}, {0, 1, 2}, 0, {1, 3, 2}},
      // Positions 4, 5, 6: nothing repeats, nothing moves.
      {"a sheet without a repeat",        {1, 1, 2, 3, 1, 4}, {0, 1, 2}, 1, {3, 1, 4}},
      // Sheet 2 comes round to positions 1, 2, 3 again.
      {"round the list again",            {1, 1, 2, 3, 1, 4}, {0, 1, 2}, 2, {1, 3, 2}},
      // Positions 5 and 6, the last, hold A both: slot 1 moves on round the
      // list to position 1.
      {"wraps round the list",            {2, 3, 4, 5, 1, 1}, {3, 8}, 2, {1, 2}},
      // Three equal records in a row: each repeating slot moves past
      // everything on the sheet, in slot order.
      {"two slots repeat",                {1, 1, 1, 2, 3, 4, 5}, {0, 1, 2}, 0, {1, 2, 3}},
      // The moved slot skips the earlier slots' problems, equal records
      // elsewhere in the list included.
      {"skips equal records further on",  {1, 2, 1, 1, 3, 4}, {4, 5, 6}, 0, {1, 2, 3}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(Lowest());
    auto store = std::make_unique<ProblemStore>(random);
    store->ClearPool();
    store->SetNextIndex(1);
    for (std::int32_t tag : c.list) store->AppendProblem(14, Tagged(tag));
    store->DealRoundTheSlots(c.slots);
    std::vector<std::int32_t> got;
    for (int q : c.slots) got.push_back(SlotProblem(store->SheetAt(c.sheet), q)[0] / 100);
    EXPECT_EQ(got, c.dealt);

    // The same deal from the list by position, without the pool.
    auto by_position = std::make_unique<ProblemStore>(random);
    const auto count = static_cast<std::int32_t>(c.list.size());
    by_position->DealRoundTheSlots(c.slots, count, [&](std::int32_t i) {
      EXPECT_GE(i, 1);
      EXPECT_LE(i, count);
      return Tagged(c.list[static_cast<std::size_t>(i - 1)]);
    });
    EXPECT_EQ(by_position->Sheets(), store->Sheets());
  }
}

}  // namespace
}  // namespace numoria
