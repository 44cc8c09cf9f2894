// Focus sets: the class set of one unit's problem types, named by its set
// number and its focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "support/fingerprint.h"
#include "support/pools.h"
#include "support/sheet_text.h"
#include "support/test_random.h"
#include "types/generation.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

using test::Pool;
using Fields = std::array<std::int32_t, 12>;

std::unique_ptr<ProblemStore> MakeStore(RandomSource& random) { return std::make_unique<ProblemStore>(random); }

using test::RuleOfType;

// The focuses as a teacher is offered them, written out by hand: the
// command-line name and the type of every slot 0..13.
struct FocusRow {
  Focus focus;
  const char* name;
  std::array<int, kProblemTypes> slot_types;
};
// clang-format off
const FocusRow kFocusRows[] = {
    {Focus::All,               "all",                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {Focus::Decimals,          "decimals",           {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
    {Focus::FractionSums,      "fraction-sums",      {3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4}},
    {Focus::FractionProducts,  "fraction-products",  {7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8}},
    {Focus::FractionQuotients, "fraction-quotients", {9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10}},
    {Focus::WholeNumbers,      "whole-numbers",      {11, 12, 13, 14, 11, 12, 13, 14, 11, 12, 13, 14, 11, 12}},
    {Focus::AddTo10,           "add-to-10",          {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
    {Focus::SubtractTo10,      "subtract-to-10",     {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
    {Focus::AddCarry,          "add-carry",          {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17}},
    {Focus::SubtractBorrow,    "subtract-borrow",    {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18}},
    {Focus::TimesTables,       "times-tables",       {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
    {Focus::DivideExact,       "divide-exact",       {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    {Focus::DivideRemainder,   "divide-remainder",   {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21}},
};
// Today's five focuses drawn from the review's types, whose sets stay as
// they were but for sheets that showed a problem twice.
const std::span<const FocusRow> kReviewFocusRows(kFocusRows + 1, 5);
// clang-format on

// The column units, written out by hand: the name, the one type, the
// problems a sheet (slots 0..k-1 show the type, the rest none) and the grade.
struct ColumnFocusRow {
  Focus focus;
  const char* name;
  int type;
  int per_sheet;
  int grade;
};
// clang-format off
const ColumnFocusRow kColumnFocusRows[] = {
    {Focus::ColumnAdd2,      "column-add-2",      22, 10, 2},
    {Focus::ColumnSubtract2, "column-subtract-2", 23, 10, 2},
    {Focus::ColumnAdd3,      "column-add-3",      24, 10, 3},
    {Focus::ColumnSubtract3, "column-subtract-3", 25, 10, 3},
    {Focus::ColumnMultiply1, "column-multiply-1", 26, 10, 3},
    {Focus::ColumnMultiply2, "column-multiply-2", 27, 6,  3},
    {Focus::LongDivision1,   "long-division-1",   28, 6,  4},
    {Focus::LongDivision2,   "long-division-2",   29, 6,  4},
};
// clang-format on

TEST(Focus, ColumnUnitsTypesSlotsAndNames) {
  for (const ColumnFocusRow& row : kColumnFocusRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FocusName(row.focus), row.name);
    EXPECT_EQ(FocusFromName(row.name), row.focus);
    EXPECT_TRUE(IsColumnFocus(row.focus));
    EXPECT_EQ(FocusGrade(row.focus), row.grade);
    EXPECT_EQ(FocusProblemsPerSheet(row.focus), row.per_sheet);
    EXPECT_EQ(std::vector<int>(FocusTypes(row.focus).begin(), FocusTypes(row.focus).end()), std::vector<int>{row.type});
    std::vector<int> slots;
    for (int k = 0; k < row.per_sheet; ++k) {
      EXPECT_EQ(SlotType(row.focus, k), row.type) << "slot " << k;
      slots.push_back(k);
    }
    const std::span<const int> found = SlotsOfType(row.focus, row.type);
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()), slots);
  }
  for (const FocusRow& row : kFocusRows) {
    EXPECT_FALSE(IsColumnFocus(row.focus)) << row.name;
    EXPECT_EQ(FocusProblemsPerSheet(row.focus), kProblemTypes) << row.name;
  }
}

TEST(Focus, TypesSlotsAndNames) {
  ASSERT_EQ(std::size(kFocusRows) + std::size(kColumnFocusRows), static_cast<std::size_t>(kFocusCount));
  for (const FocusRow& row : kFocusRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FocusName(row.focus), row.name);
    EXPECT_EQ(FocusFromName(row.name), row.focus);
    std::set<int> types;
    for (int k = 0; k < kProblemTypes; ++k) {
      const int type = row.slot_types[static_cast<std::size_t>(k)];
      EXPECT_EQ(SlotType(row.focus, k), type) << "slot " << k;
      // Every type of the review keeps its column of the fourteen-type sheet.
      if (type <= kProblemTypes) {
        EXPECT_EQ(k % 2, (type - 1) % 2) << "slot " << k;
      }
      types.insert(type);
    }
    const std::span<const int> listed = FocusTypes(row.focus);
    EXPECT_EQ(std::vector<int>(listed.begin(), listed.end()), std::vector<int>(types.begin(), types.end()));
    for (int type = 1; type <= kLastProblemType; ++type) {
      std::vector<int> slots;
      for (int k = 0; k < kProblemTypes; ++k)
        if (row.slot_types[static_cast<std::size_t>(k)] == type) slots.push_back(k);
      const std::span<const int> found = SlotsOfType(row.focus, type);
      EXPECT_EQ(std::vector<int>(found.begin(), found.end()), slots) << "type " << type;
    }
  }
  for (const char* name : {"", "All", "fractions", "decimals ", "fraction_sums"})
    EXPECT_EQ(FocusFromName(name), std::nullopt) << name;
}

// The fourteen-type class set of a number, whole (all 36 sheets, all fifteen
// slots of twenty integers), against fingerprints taken from the build
// before sets had a focus.
TEST(FocusAll, DealsTheClassSetAsBefore) {
  struct Case {
    std::int32_t set_number;
    std::uint64_t golden;
  };
  const Case cases[] = {{kFirstSetNumber, 0xb4df1aef73463c88ull},
                        {482913, 0x4890bfe00fbdc518ull},
                        {731001, 0xbbc9a069ed8810b2ull},
                        {kLastSetNumber, 0x8d7598e1fbc8d89bull}};
  SeededRandom own(7);
  auto store = MakeStore(own);
  for (const Case& c : cases) {
    for (bool named : {false, true}) {
      if (named) {
        DealSet(*store, c.set_number, Focus::All);
      } else {
        DealSet(*store, c.set_number);
      }
      test::Fingerprint print;
      print.Add(store->Sheets());
      EXPECT_EQ(print.Value(), c.golden) << c.set_number << std::hex << ": 0x" << print.Value() << "ull";
    }
    // A focus set dealt in between leaves nothing behind.
    DealSet(*store, c.set_number, Focus::FractionSums);
  }
}

// The focus set as set_number.h describes it, made here from its words
// alone: each type's list in rule order, shuffled by the described swap
// shuffle with draws from the set's generator, dealt round the type's slots.
// With `equal_rule` the slots of a sheet that would repeat a problem move on
// as described; without it, the deal as it was before that rule, each slot
// its own position.
SheetTable DescribedFocusSet(std::int32_t set_number, const FocusRow& row, bool equal_rule = true) {
  SetRandom random(set_number);
  SheetTable table{};
  for (int type = 1; type <= kLastProblemType; ++type) {
    std::vector<int> slots;
    for (int k = 0; k < kProblemTypes; ++k)
      if (row.slot_types[static_cast<std::size_t>(k)] == type) slots.push_back(k);
    if (slots.empty()) continue;
    Pool pool = test::Enumerate(RuleOfType(type), random);  // type 14 draws here
    const auto p = static_cast<std::int32_t>(pool.size());
    for (std::int32_t i = 1; i <= p; ++i) {
      const std::int32_t j = random.Random(p - 1) + 1;
      std::swap(pool[static_cast<std::size_t>(i - 1)], pool[static_cast<std::size_t>(j - 1)]);
    }
    const auto m = static_cast<std::int32_t>(slots.size());
    for (std::int32_t s = 0; s < kSheets; ++s) {
      // Positions 0-based here: slot j's own is (s * m + j) mod P.
      const auto own = [&](std::int32_t j) { return pool[static_cast<std::size_t>((s * m + j) % p)]; };
      std::vector<Problem> ended;  // what slots 0..j-1 ended with
      for (std::int32_t j = 0; j < m; ++j) {
        Problem record = own(j);
        const auto earlier = [&](const Problem& q) { return std::find(ended.begin(), ended.end(), q) != ended.end(); };
        if (equal_rule && earlier(record)) {
          for (std::int32_t step = 1; step < p; ++step) {
            const Problem& next = pool[static_cast<std::size_t>(((s * m + j) % p + step) % p)];
            bool at_later_own = false;
            for (std::int32_t k = j + 1; k < m; ++k) at_later_own = at_later_own || own(k) == next;
            if (!earlier(next) && !at_later_own) {
              record = next;
              break;
            }
          }
        }
        ended.push_back(record);
        Slot& slot = table[static_cast<std::size_t>(s)][static_cast<std::size_t>(slots[static_cast<std::size_t>(j)])];
        std::copy(record.Field.begin(), record.Field.end(), slot.begin());
      }
    }
  }
  return table;
}

// Whether a sheet shows one problem twice: two slots of one type with equal
// records.
bool ShowsAProblemTwice(const Sheet& sheet, const FocusRow& row) {
  for (int i = 0; i < kProblemTypes; ++i)
    for (int k = i + 1; k < kProblemTypes; ++k)
      if (row.slot_types[static_cast<std::size_t>(i)] == row.slot_types[static_cast<std::size_t>(k)] &&
          SlotProblem(sheet, i) == SlotProblem(sheet, k))
        return true;
  return false;
}

// DealSet follows the description exactly, for every focus, numbers over the
// whole range, on a store that dealt other sets before; the store's own
// source is neither drawn from nor replaced.
TEST(FocusSet, DealtAsDescribed) {
  SeededRandom seeded(11);
  test::RecordingRandom own(seeded);
  auto store = MakeStore(own);
  GenerateProblems(*store);
  const std::size_t own_draws = own.Requests().size();
  std::vector<std::int32_t> numbers = {kFirstSetNumber, 482913, 731001, kLastSetNumber};
  for (std::int32_t i = 0; i < 40; ++i) numbers.push_back(kFirstSetNumber + 1 + i * 22447);
  for (std::int32_t number : numbers) {
    for (const FocusRow& row : kFocusRows) {
      if (row.focus == Focus::All) continue;
      SCOPED_TRACE(testing::Message() << number << " " << row.name);
      DealSet(*store, number, row.focus);
      const SheetTable described = DescribedFocusSet(number, row);
      for (int s = 0; s < kSheets; ++s)
        ASSERT_EQ(store->SheetAt(s), described[static_cast<std::size_t>(s)]) << "sheet " << s;
    }
    DealSet(*store, number);
  }
  EXPECT_EQ(own.Requests().size(), own_draws);
  EXPECT_EQ(&store->Rng(), &own);
}

// A few records of a few focus sets, pinned across builds and platforms.
// They were written out from DescribedFocusSet, which shares no code with
// the deal but the rules.
TEST(FocusSet, GoldenRecords) {
  struct Case {
    std::int32_t set_number;
    Focus focus;
    int sheet, slot;  // 0-based
    Fields record;
  };
  // clang-format off
  const Case cases[] = {
      {482913, Focus::FractionQuotients, 0, 0, {5, 6, 6, 0, 0, 0, 0, 5, 36}},
      {482913, Focus::FractionQuotients, 0, 13, {4, 7, 5, 2, 5, 0, 0, 2, 15}},
      {482913, Focus::FractionQuotients, 35, 12, {5, 6, 2, 0, 0, 0, 0, 5, 12}},
      {kFirstSetNumber, Focus::Decimals, 0, 0, {6, 3, 5, 0, 0, 0, 11, 3}},
      {kFirstSetNumber, Focus::Decimals, 17, 5, {9, 8, 4, 0, 0, 0, 5, 8}},
      {731001, Focus::FractionSums, 0, 1, {8, 9, 5, 9, 0, 0, 0, 1, 3}},
      {731001, Focus::FractionSums, 35, 13, {5, 9, 2, 9, 0, 0, 0, 1, 3}},
      {731001, Focus::FractionProducts, 11, 7, {2, 7, 8, 7, 9, 0, 2, 17, 72}},
      {kLastSetNumber, Focus::WholeNumbers, 0, 3, {0, 9, 3, 2, 4, 0, 18}},
      {kLastSetNumber, Focus::WholeNumbers, 35, 10, {7, 5, 1, 2, 9, 8, 17}},
      // The units of grades 1 to 3, as their sheets print them: sheet 1 of
      // 482913 with あまりのあるわり算 begins with 41 ÷ 5 = 8 あまり 1 and
      // ends with 22 ÷ 5 = 4 あまり 2.
      {482913, Focus::DivideRemainder, 0, 0, {41, 5, 0, 0, 0, 0, 8, 1}},
      {482913, Focus::DivideRemainder, 0, 13, {22, 5, 0, 0, 0, 0, 4, 2}},
      {482913, Focus::DivideRemainder, 11, 4, {47, 9, 0, 0, 0, 0, 5, 2}},
      {482913, Focus::SubtractBorrow, 5, 0, {16, 7, 0, 0, 0, 0, 9}},
      {482913, Focus::SubtractBorrow, 5, 13, {12, 4, 0, 0, 0, 0, 8}},
      {731001, Focus::AddTo10, 0, 0, {3, 4, 0, 0, 0, 0, 7}},
      {kFirstSetNumber, Focus::AddTo10, 3, 0, {2, 4, 0, 0, 0, 0, 6}},
      {731001, Focus::SubtractTo10, 0, 1, {8, 7, 0, 0, 0, 0, 1}},
      {731001, Focus::AddCarry, 0, 2, {6, 8, 0, 0, 0, 0, 14}},
      {731001, Focus::TimesTables, 0, 1, {4, 8, 0, 0, 0, 0, 32}},
      {731001, Focus::TimesTables, 35, 13, {2, 1, 0, 0, 0, 0, 2}},
      {731001, Focus::DivideExact, 0, 2, {63, 9, 0, 0, 0, 0, 7}},
  };
  // clang-format on
  SeededRandom own(1);
  auto store = MakeStore(own);
  for (const Case& c : cases) {
    DealSet(*store, c.set_number, c.focus);
    const Problem got = SlotProblem(store->SheetAt(c.sheet), c.slot);
    EXPECT_EQ(got.Field, c.record) << c.set_number << " " << FocusName(c.focus) << " sheet " << c.sheet << " slot "
                                   << c.slot << ": " << testing::PrintToString(got.Field);
  }
}

// Of today's focus sets only the sheets that showed a problem twice change:
// every other sheet is dealt, slot for slot, as the deal before the rule
// dealt it; on a changed sheet only the slots that repeated an earlier
// slot's problem moved, each to a problem of its type not on the sheet.
TEST(FocusSet, OnlySheetsThatRepeatedAProblemChange) {
  SeededRandom own(5);
  auto store = MakeStore(own);
  int repeating = 0;
  for (std::int32_t i = 0; i < 200; ++i) {
    const std::int32_t number = kFirstSetNumber + i * 4499 + (i * 7) % 13;
    for (const FocusRow& row : kReviewFocusRows) {
      SCOPED_TRACE(testing::Message() << number << " " << row.name);
      DealSet(*store, number, row.focus);
      const SheetTable before = DescribedFocusSet(number, row, /*equal_rule=*/false);
      for (int s = 0; s < kSheets; ++s) {
        const Sheet& old_sheet = before[static_cast<std::size_t>(s)];
        const Sheet& sheet = store->SheetAt(s);
        if (!ShowsAProblemTwice(old_sheet, row)) {
          ASSERT_EQ(sheet, old_sheet) << "sheet " << s;
          continue;
        }
        ++repeating;
        EXPECT_FALSE(ShowsAProblemTwice(sheet, row)) << "sheet " << s;
        for (int k = 0; k < kProblemTypes; ++k) {
          bool repeated = false;
          for (int i = 0; i < k; ++i)
            repeated = repeated ||
                       (row.slot_types[static_cast<std::size_t>(i)] == row.slot_types[static_cast<std::size_t>(k)] &&
                        SlotProblem(old_sheet, i) == SlotProblem(old_sheet, k));
          if (!repeated) {
            EXPECT_EQ(SlotProblem(sheet, k), SlotProblem(old_sheet, k)) << "sheet " << s << " slot " << k;
          }
        }
      }
    }
  }
  // The rule had sheets to change: type 14's equal problems meet on a sheet
  // now and then.
  EXPECT_GT(repeating, 0);
}

// A whole-numbers sheet that showed a type-14 problem twice under the deal
// before the rule, pinned as the rule deals it now: sheet 11 (index 10) of
// set 100000, whose slots 3 and 7 both showed 49 ÷ 7 × (1 + 6), {4, 9, 7, 1,
// 6, 0, 49}; slot 7 now takes the next record of the list that is on the
// sheet neither before nor after it. The other thirteen slots are as they
// were.
TEST(FocusSet, GoldenSheetThatRepeatedAProblem) {
  const FocusRow& whole = kFocusRows[5];
  ASSERT_EQ(whole.focus, Focus::WholeNumbers);
  SeededRandom own(1);
  auto store = MakeStore(own);
  DealSet(*store, kFirstSetNumber, Focus::WholeNumbers);
  const SheetTable before = DescribedFocusSet(kFirstSetNumber, whole, /*equal_rule=*/false);
  ASSERT_TRUE(ShowsAProblemTwice(before[10], whole));
  // clang-format off
  const Fields expected[kProblemTypes] = {
      {1, 2, 3, 2, 0, 0, 8},   {6, 3, 6, 3, 7, 0, 54},  {7, 8, 1, 2, 9, 8, 18},  {4, 9, 7, 1, 6, 0, 49},
      {4, 8, 4, 2, 0, 0, 24},  {7, 6, 2, 4, 4, 0, 70},  {9, 0, 1, 2, 7, 2, 16},  {3, 0, 6, 6, 7, 0, 65},
      {3, 2, 4, 2, 0, 0, 16},  {8, 7, 2, 4, 3, 0, 79},  {8, 5, 1, 2, 7, 3, 14},  {9, 0, 6, 6, 9, 0, 225},
      {1, 6, 2, 4, 0, 0, 32},  {2, 4, 2, 4, 6, 0, 20},
  };
  // clang-format on
  for (int k = 0; k < kProblemTypes; ++k)
    EXPECT_EQ(SlotProblem(store->SheetAt(10), k).Field, expected[k])
        << "slot " << k << ": " << testing::PrintToString(SlotProblem(store->SheetAt(10), k).Field);
}

// The rules of a focus set, for numbers spread over the range: every slot
// holds a problem of its slot's type, no sheet holds a problem twice (but
// for type 14's, below), every
// type's problems come round as evenly as the 36 sheets allow, and the
// unused fifteenth slot stays empty.
TEST(FocusSet, ClassSetRulesHoldForEveryNumber) {
  std::vector<std::set<Fields>> listed(kLastProblemType + 1);
  std::vector<std::size_t> records(kLastProblemType + 1);  // the length of each type's list
  for (int type = 1; type < kFirstColumnType; ++type) {
    listed[static_cast<std::size_t>(type)] = test::ProblemsOfType(type);
    records[static_cast<std::size_t>(type)] = test::Enumerate(RuleOfType(type)).size();
  }

  SeededRandom own(3);
  auto store = MakeStore(own);
  for (std::int32_t i = 0; i < 60; ++i) {
    const std::int32_t number = kFirstSetNumber + i * 14983 + (i * i) % 97;
    for (const FocusRow& row : kFocusRows) {
      if (row.focus == Focus::All) continue;
      SCOPED_TRACE(testing::Message() << number << " " << row.name);
      DealSet(*store, number, row.focus);
      std::map<int, std::map<Fields, int>> dealt;  // by type, how often each problem
      for (int s = 0; s < kSheets; ++s) {
        std::set<std::pair<int, Fields>> on_sheet;
        for (int k = 0; k < kProblemTypes; ++k) {
          const int type = row.slot_types[static_cast<std::size_t>(k)];
          const Fields f = SlotProblem(store->SheetAt(s), k).Field;
          ASSERT_EQ(listed[static_cast<std::size_t>(type)].count(f), 1u) << "sheet " << s << " slot " << k;
          EXPECT_TRUE(on_sheet.insert({type, f}).second) << "twice on sheet " << s << ", slot " << k;
          ++dealt[type][f];
        }
        EXPECT_EQ(SlotProblem(store->SheetAt(s), kProblemTypes).Field, Fields{});
      }
      for (const auto& [type, counts] : dealt) {
        if (type == 14) continue;  // its list may hold two equal problems
        const auto pool = static_cast<int>(records[static_cast<std::size_t>(type)]);
        int total = 0;
        for (const auto& entry : counts) total += entry.second;
        const int fewest = total / pool, most = (total + pool - 1) / pool;
        for (const auto& entry : counts) {
          EXPECT_GE(entry.second, fewest) << "type " << type;
          EXPECT_LE(entry.second, most) << "type " << type;
        }
        // Every problem of the list before any comes round again.
        if (fewest > 0 || total >= pool) {
          EXPECT_EQ(static_cast<int>(counts.size()), pool) << "type " << type;
        } else {
          EXPECT_EQ(static_cast<int>(counts.size()), total) << "type " << type;
        }
      }
    }
  }
}

// Another process, started afresh, deals the same focus sets as this one.
TEST(FocusSet, AnotherProcessDealsTheSameSet) {
  SeededRandom own(1);
  auto store = MakeStore(own);
  for (const FocusRow& row : kFocusRows) {
    const std::string command = std::string(NUMORIA_SET_DUMP) + " 482913 " + row.name;
    const std::optional<std::string> printed = test::OutputOf(command);
    ASSERT_TRUE(printed) << command;
    DealSet(*store, 482913, row.focus);
    EXPECT_EQ(*printed, test::SheetTableText(store->Sheets())) << row.name;
  }
}

}  // namespace
}  // namespace numoria
