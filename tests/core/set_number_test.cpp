// Set numbers: the generator a number seeds, and the class set it deals,
// which must come out the same in every process and on every build.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "problems/problem_store.h"
#include "problems/set_number.h"
#include "support/pools.h"
#include "support/sheet_text.h"
#include "support/test_random.h"
#include "types/generation.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

using test::Pool;
using test::SameProblems;

TEST(SetNumber, RangeOfNumbers) {
  struct Case {
    std::int64_t n;
    bool valid;
  };
  // clang-format off
  const Case cases[] = {
      {99999, false}, {100000, true}, {482913, true}, {999999, true}, {1000000, false},
      {0, false}, {-482913, false}, {std::int64_t{1} << 40, false}, {(std::int64_t{1} << 32) + 482913, false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(IsSetNumber(c.n), c.valid) << c.n;

  std::set<std::int32_t> fresh;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t n = NewSetNumber();
    ASSERT_TRUE(IsSetNumber(n)) << n;
    fresh.insert(n);
  }
  // A thousand uniform draws from 900,000 numbers: all but never a repeat,
  // and both ends of the range reached to within a ninth.
  EXPECT_GT(fresh.size(), 990u);
  EXPECT_LT(*fresh.begin(), 200000);
  EXPECT_GT(*fresh.rbegin(), 900000);
}

TEST(SetRandom, DrawsStayInTheirRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // No range: 0, and no word of the generator is used up.
  for (std::int32_t n : {0, -1, -36, kMin}) {
    SetRandom random(482913), fresh(482913);
    EXPECT_EQ(random.Random(n), 0) << n;
    EXPECT_EQ(random.NextWord(), fresh.NextWord()) << n;
  }
  for (std::int32_t n : {1, 2, 7, 36, 4535, 1610612736, kMax}) {
    SetRandom random(n == kMax ? 100000 : 999999);
    std::int32_t lowest = kMax, highest = -1;
    for (int i = 0; i < 20000; ++i) {
      const std::int32_t v = random.Random(n);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, 0) << n;
    EXPECT_LT(highest, n) << n;
    if (n <= 36) {
      EXPECT_EQ(lowest, 0) << n;
      EXPECT_EQ(highest, n - 1) << n;
    }
  }
}

// Fixed seeds, so these are exact checks, not chance: the counts of a small
// range are even, and a range of 1.5 * 2^30, which a plain remainder would
// skew towards its lower part (9 draws in 16 below the middle instead of 8),
// is split evenly at its middle; that range also takes the rejection path a
// quarter of the time.
TEST(SetRandom, DrawsAreEven) {
  SetRandom random(271828);
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i) ++counts[static_cast<std::size_t>(random.Random(7))];
  for (int c : counts) {
    EXPECT_GT(c, 9600);
    EXPECT_LT(c, 10400);
  }
  constexpr std::int32_t kWide = 1610612736;
  int below = 0;
  for (int i = 0; i < 64000; ++i) below += random.Random(kWide) < kWide / 2 ? 1 : 0;
  EXPECT_GT(below, 31200);
  EXPECT_LT(below, 32800);
}

// The first words and draws of one set number, pinned: they must never
// change, on any build or platform, or every set number printed so far
// would deal other sheets.
TEST(SetRandom, FirstDrawsArePinned) {
  SetRandom words(482913);
  std::vector<std::uint32_t> first_words;
  for (int i = 0; i < 6; ++i) first_words.push_back(words.NextWord());
  EXPECT_EQ(first_words,
            (std::vector<std::uint32_t>{2610961797u, 3338979358u, 1427909606u, 1877787875u, 2118912468u, 461328425u}));

  struct Case {
    std::int32_t n;
    std::vector<std::int32_t> draws;
  };
  // clang-format off
  const Case cases[] = {
      {10, {6, 7, 3, 4, 4, 1, 2, 3, 6, 0, 5, 1}},
      {4535, {2756, 3525, 1507, 1982, 2237, 487}},
      {1610612736, {979110673, 1252117259, 535466102, 794592175, 172998159, 366669864}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SetRandom random(482913);
    std::vector<std::int32_t> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(random.Random(c.n));
    EXPECT_EQ(draws, c.draws) << c.n;
  }
}

std::unique_ptr<ProblemStore> MakeStore(RandomSource& random) { return std::make_unique<ProblemStore>(random); }

SheetTable DealOf(std::int32_t set_number) {
  SeededRandom own(1);
  auto store = MakeStore(own);
  DealSet(*store, set_number);
  return store->Sheets();
}

// Sheets 1 and 36 of set 482913, every field of all fourteen records, written
// out once from the deal and pinned: they hold the generator, the shuffle,
// the replication and the rules' order together, across builds and
// platforms.
TEST(DealSet, GoldenSheetsOfOneSet) {
  using Records = std::array<std::array<std::int32_t, 12>, kProblemTypes>;
  // clang-format off
  const Records sheet1 = {{
      {7, 8, 5, 0, 0, 0, 12, 8, 0, 0, 0, 0},  // type 1
      {5, 9, 2, 0, 0, 0, 3, 9, 0, 0, 0, 0},  // type 2
      {3, 8, 3, 5, 0, 0, 0, 39, 40, 0, 0, 0},  // type 3
      {7, 8, 5, 8, 0, 0, 0, 1, 4, 0, 0, 0},  // type 4
      {2, 3, 2, 9, 0, 0, 0, 4, 9, 0, 0, 0},  // type 5
      {8, 2, 7, 0, 0, 0, 7, 5, 7, 0, 0, 0},  // type 6
      {3, 2, 2, 3, 0, 0, 4, 1, 11, 0, 0, 0},  // type 7
      {1, 4, 9, 5, 7, 0, 1, 2, 63, 0, 0, 0},  // type 8
      {4, 9, 3, 0, 0, 0, 0, 4, 27, 0, 0, 0},  // type 9
      {4, 3, 3, 8, 9, 0, 0, 3, 22, 0, 0, 0},  // type 10
      {1, 8, 2, 3, 0, 0, 27, 0, 0, 0, 0, 0},  // type 11
      {9, 1, 3, 5, 7, 0, 86, 0, 0, 0, 0, 0},  // type 12
      {8, 4, 1, 5, 8, 6, 6, 0, 0, 0, 0, 0},  // type 13
      {4, 4, 4, 2, 9, 0, 121, 0, 0, 0, 0, 0},  // type 14
  }};
  const Records sheet36 = {{
      {9, 1, 7, 0, 0, 0, 16, 1, 0, 0, 0, 0},  // type 1
      {9, 1, 4, 0, 0, 0, 5, 1, 0, 0, 0, 0},  // type 2
      {8, 9, 3, 7, 0, 0, 1, 20, 63, 0, 0, 0},  // type 3
      {8, 9, 5, 9, 0, 0, 0, 1, 3, 0, 0, 0},  // type 4
      {3, 4, 3, 8, 0, 0, 0, 3, 8, 0, 0, 0},  // type 5
      {2, 4, 7, 0, 0, 0, 1, 3, 7, 0, 0, 0},  // type 6
      {7, 1, 2, 4, 0, 0, 23, 1, 3, 0, 0, 0},  // type 7
      {1, 3, 7, 2, 9, 0, 0, 20, 63, 0, 0, 0},  // type 8
      {4, 9, 6, 0, 0, 0, 0, 2, 27, 0, 0, 0},  // type 9
      {8, 8, 5, 2, 5, 0, 0, 4, 17, 0, 0, 0},  // type 10
      {3, 6, 3, 2, 0, 0, 24, 0, 0, 0, 0, 0},  // type 11
      {6, 9, 2, 4, 3, 0, 61, 0, 0, 0, 0, 0},  // type 12
      {8, 0, 1, 8, 2, 3, 2, 0, 0, 0, 0, 0},  // type 13
      {6, 4, 8, 2, 9, 0, 88, 0, 0, 0, 0, 0},  // type 14
  }};
  // clang-format on
  const SheetTable table = DealOf(482913);
  for (int k = 0; k < kProblemTypes; ++k) {
    EXPECT_EQ(SlotProblem(table[0], k).Field, sheet1[static_cast<std::size_t>(k)]) << "sheet 1, type " << k + 1;
    EXPECT_EQ(SlotProblem(table[35], k).Field, sheet36[static_cast<std::size_t>(k)]) << "sheet 36, type " << k + 1;
  }
}

// The deal depends on the number alone: not on the store's own source, not
// on what the store dealt before; and the store's own source is neither
// drawn from nor replaced.
TEST(DealSet, SameNumberSameSetOnAnyStore) {
  SeededRandom seeded(5);
  test::RecordingRandom own(seeded);
  auto used = MakeStore(own);
  GenerateProblems(*used);
  DealSet(*used, 731001);
  const std::size_t own_draws = own.Requests().size();
  DealSet(*used, 482913);
  EXPECT_EQ(own.Requests().size(), own_draws);
  EXPECT_EQ(&used->Rng(), &own);

  test::ScriptedRandom other(test::Highest());
  auto fresh = MakeStore(other);
  DealSet(*fresh, 482913);
  EXPECT_EQ(used->Sheets(), fresh->Sheets());
  EXPECT_TRUE(other.Requests().empty());
  // After the deal the store draws from its own source again.
  GenerateProblems(*used);
  EXPECT_GT(own.Requests().size(), own_draws);
}

TEST(DealSet, NeighbouringNumbersDealOtherProblemsOfEveryType) {
  const std::int32_t numbers[] = {kFirstSetNumber, kFirstSetNumber + 1, 482913, 482914, kLastSetNumber};
  std::vector<SheetTable> tables;
  for (std::int32_t n : numbers) tables.push_back(DealOf(n));
  for (std::size_t a = 0; a < tables.size(); ++a) {
    for (std::size_t b = a + 1; b < tables.size(); ++b) {
      for (int k = 0; k < kProblemTypes; ++k) {
        bool same = true;
        for (int s = 0; s < kSheets; ++s)
          same = same && SlotProblem(tables[a][static_cast<std::size_t>(s)], k) ==
                             SlotProblem(tables[b][static_cast<std::size_t>(s)], k);
        EXPECT_FALSE(same) << numbers[a] << " and " << numbers[b] << ", type " << k + 1;
      }
    }
  }
}

// The rules of a class set, for numbers spread over the whole range: every
// type with at least 36 problems has 36 different ones on the 36 sheets; the
// short pools come in whole runs (type 4 in five runs of seven and one more,
// type 5 in nine runs of four, type 11 all 24 once and then twelve different
// ones); type 14's records are each one of the two forms of a candidate.
TEST(DealSet, ClassSetRulesHoldForEveryNumber) {
  std::vector<std::set<std::array<std::int32_t, 12>>> listed(kProblemTypes);
  std::vector<Pool> lists(kProblemTypes);
  for (int k = 0; k < kProblemTypes; ++k) {
    listed[static_cast<std::size_t>(k)] = test::ProblemsOfType(k + 1);
    if (k < 13) lists[static_cast<std::size_t>(k)] = test::Enumerate(test::kTypeRules[k]);
  }

  struct Runs {
    int type, length, full_runs;
  };
  const Runs short_types[] = {{4, 7, 5}, {5, 4, 9}, {11, 24, 1}};

  SeededRandom own(3);
  auto store = MakeStore(own);
  std::vector<std::int32_t> numbers;
  for (std::int32_t i = 0; i < 200; ++i) numbers.push_back(kFirstSetNumber + i * 4497 + (i * i) % 101);
  numbers.push_back(kLastSetNumber);
  for (std::int32_t number : numbers) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(IsSetNumber(number));
    DealSet(*store, number);
    for (int k = 0; k < kProblemTypes; ++k) {
      SCOPED_TRACE(k + 1);
      Pool dealt;
      std::set<std::array<std::int32_t, 12>> distinct;
      for (int s = 0; s < kSheets; ++s) {
        dealt.push_back(SlotProblem(store->SheetAt(s), k));
        distinct.insert(dealt.back().Field);
        ASSERT_EQ(listed[static_cast<std::size_t>(k)].count(dealt.back().Field), 1u) << "sheet " << s + 1;
      }
      const auto runs =
          std::find_if(std::begin(short_types), std::end(short_types), [&](const Runs& r) { return r.type == k + 1; });
      if (runs == std::end(short_types)) {
        if (k + 1 != 14) {
          EXPECT_EQ(distinct.size(), 36u);
        }
        continue;
      }
      const Pool& all = lists[static_cast<std::size_t>(k)];
      for (int run = 0; run < runs->full_runs; ++run)
        EXPECT_TRUE(
            SameProblems(Pool(dealt.begin() + run * runs->length, dealt.begin() + (run + 1) * runs->length), all))
            << "run " << run;
      std::set<std::array<std::int32_t, 12>> rest;
      for (auto it = dealt.begin() + runs->full_runs * runs->length; it != dealt.end(); ++it) rest.insert(it->Field);
      EXPECT_EQ(rest.size(), static_cast<std::size_t>(kSheets - runs->full_runs * runs->length));
    }
  }
}

// Another process, started afresh, deals the same set as this one.
TEST(DealSet, AnotherProcessDealsTheSameSet) {
  for (std::int32_t number : {482913, kFirstSetNumber, kLastSetNumber}) {
    const std::string command = std::string(NUMORIA_SET_DUMP) + " " + std::to_string(number);
    const std::optional<std::string> printed = test::OutputOf(command);
    ASSERT_TRUE(printed) << command;
    EXPECT_EQ(*printed, test::SheetTableText(DealOf(number))) << number;
  }
}

}  // namespace
}  // namespace numoria
