// The class sets of the column units: dealt by position from lists that are
// never written out, checked against the deal as problems/set_number.h
// describes it, written again here from that description alone.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/set_number.h"
#include "support/pools.h"
#include "support/sheet_text.h"
#include "support/test_random.h"
#include "types/generation.h"

namespace numoria {
namespace {

using Fields = std::array<std::int32_t, 12>;

// Checks the deal of the column units by computing it a second time. ListByItsRule writes a unit's
// whole list out in order, ShuffledPlace permutes positions in that list with six keys, and
// DescribedColumnSet joins the two into a sheet table that must equal what DealSet leaves in the
// store. The tests also pin single records and compare the deal with one printed by another
// process. List order matters as much as content, since a shuffled position picks a problem only
// by its index.
constexpr Focus kColumnFocuses[] = {Focus::ColumnAdd2,      Focus::ColumnSubtract2, Focus::ColumnAdd3,
                                    Focus::ColumnSubtract3, Focus::ColumnMultiply1, Focus::ColumnMultiply2,
                                    Focus::LongDivision1,   Focus::LongDivision2};

// A unit's list in its order (the first operand outermost, both ascending),
// from the table of its problems: a, b, the answer, the remainder.
std::vector<Fields> ListByItsRule(Focus focus) {
  std::vector<Fields> list;
  // Slots 2 to 5 and 8 to 11 stay 0, so a record compares equal only if the deal leaves them 0 as
  // well.
  const auto add = [&](int a, int b, int answer, int remainder) {
    Fields f{};
    f[0] = a;
    f[1] = b;
    f[6] = answer;
    f[7] = remainder;
    list.push_back(f);
  };
  switch (focus) {
    case Focus::ColumnAdd2:
      for (int a = 10; a <= 99; ++a)
        for (int b = 10; b <= 99; ++b) add(a, b, a + b, 0);
      break;
    // With b < a the answer is at least 1, and a = 10 adds nothing; the list has 0 + 1 + ... + 89
    // = 4005 problems, the shortest of the eight.
    case Focus::ColumnSubtract2:
      for (int a = 10; a <= 99; ++a)
        for (int b = 10; b < a; ++b) add(a, b, a - b, 0);
      break;
    case Focus::ColumnAdd3:
      for (int a = 100; a <= 999; ++a)
        for (int b = 100; b <= 999; ++b) add(a, b, a + b, 0);
      break;
    case Focus::ColumnSubtract3:
      for (int a = 100; a <= 999; ++a)
        for (int b = 100; b < a; ++b) add(a, b, a - b, 0);
      break;
    case Focus::ColumnMultiply1:
      for (int a = 10; a <= 999; ++a)
        for (int b = 2; b <= 9; ++b) add(a, b, a * b, 0);
      break;
    // Multiples of ten are left out on both sides: 891 values of a times 81 of b give 72171
    // problems.
    case Focus::ColumnMultiply2:
      for (int a = 11; a <= 999; ++a)
        for (int b = 11; b <= 99; ++b)
          if (a % 10 != 0 && b % 10 != 0) add(a, b, a * b, 0);
      break;
    // The bound a >= 10 * b keeps the quotient at two digits or more: for b = 9 the first a is 90,
    // giving 10.
    case Focus::LongDivision1:
      for (int a = 10; a <= 999; ++a)
        for (int b = 2; b <= 9; ++b)
          if (a >= 10 * b) add(a, b, a / b, a % b);
      break;
    // Here b <= a only keeps the quotient at 1 or more, so one-digit quotients occur: 73 ÷ 52 = 1,
    // remainder 21.
    case Focus::LongDivision2:
      for (int a = 11; a <= 999; ++a)
        for (int b = 11; b <= a && b <= 99; ++b)
          if (b % 10 != 0) add(a, b, a / b, a % b);
      break;
    default: break;
  }
  // Any other focus gives an empty list, which callers must refuse, because DescribedColumnSet
  // takes positions modulo its length.
  return list;
}

// The keyed shuffle of positions, from its description.
std::uint32_t ShuffledPlace(std::uint32_t q, std::uint32_t count, const std::array<std::uint32_t, 6>& keys) {
  // Finds the smallest h, at least 1, with 4^h >= count, so that a position splits into two halves
  // of h bits. For 4005 problems h is 6 (4096 places); for 8100 it is 7 (16384).
  int h = 1;
  while ((std::uint64_t{1} << (2 * h)) < count) ++h;
  const std::uint32_t mask = (std::uint32_t{1} << h) - 1;
  const auto mix = [](std::uint32_t z) {
    z ^= z >> 16;
    z *= 0x85EBCA6Bu;
    z ^= z >> 13;
    z *= 0xC2B2AE35u;
    return z ^ (z >> 16);
  };
  // Needs q < count. The rounds permute all 4^h places, so a result past the end of the list is
  // sent through again until it lands inside. That must happen, as the cycle leads back to q
  // itself, and two different q never end on the same place.
  std::uint32_t x = q;
  do {
    std::uint32_t l = x >> h, r = x & mask;
    for (int i = 0; i < 6; ++i) {
      // Each round can be undone whatever mix returns, because r passes on unchanged as the next
      // l; that makes the whole a permutation. The mask keeps the new half within h bits.
      const std::uint32_t next_r = l ^ (mix(r ^ keys[static_cast<std::size_t>(i)]) & mask);
      l = r;
      r = next_r;
    }
    x = (l << h) | r;
  } while (x >= count);
  return x;
}

// The whole sheet table of a column unit's set, as described.
SheetTable DescribedColumnSet(std::int32_t set_number, Focus focus, const std::vector<Fields>& list) {
  SetRandom random(set_number);
  std::array<std::uint32_t, 6> keys{};
  // The six words are the generator's first draws, taken in order; one set of keys serves all the
  // sheets, which keeps problems distinct across the set.
  for (std::uint32_t& key : keys) key = random.NextWord();
  const int k = FocusProblemsPerSheet(focus);
  const auto count = static_cast<std::uint32_t>(list.size());
  // Starts at zero, so slots from k on, and the integers of a slot past the twelve fields, are
  // expected to be empty.
  SheetTable sheets{};
  for (int s = 0; s < kSheets; ++s)
    for (int j = 0; j < k; ++j) {
      // Positions run on from sheet to sheet: with k = 10, sheet 35 slot 9 is position 359. That
      // is below even the shortest list, so the modulo never wraps and no problem returns.
      const Fields& f = list[ShuffledPlace(static_cast<std::uint32_t>(k * s + j) % count, count, keys)];
      for (int i = 0; i < 12; ++i)
        sheets[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
            f[static_cast<std::size_t>(i)];
    }
  return sheets;
}

TEST(ColumnSet, DealtAsDescribedWithNoProblemTwice) {
  SeededRandom seeded(7);
  test::RecordingRandom own(seeded);
  auto store = std::make_unique<ProblemStore>(own);
  std::vector<std::int32_t> numbers = {kFirstSetNumber, 482913, 731001, kLastSetNumber};
  // Twelve more numbers spread over the range, from 100003 to 924222.
  for (std::int32_t i = 0; i < 12; ++i) numbers.push_back(kFirstSetNumber + 3 + i * 74929);
  for (Focus focus : kColumnFocuses) {
    const std::vector<Fields> list = ListByItsRule(focus);
    ASSERT_FALSE(list.empty());
    const int k = FocusProblemsPerSheet(focus);
    for (std::int32_t number : numbers) {
      SCOPED_TRACE(testing::Message() << FocusName(focus) << " " << number);
      // Whatever an earlier deal left in the slots a column sheet leaves empty.
      DealSet(*store, number, Focus::All);
      // Snapshots taken after the fourteen-type deal: the column deal must leave the first pool
      // record, the counters and the store's own random source untouched.
      const Problem pool_record = store->Record(1);
      const auto counters = store->Counters();
      const std::size_t draws = own.Requests().size();
      DealSet(*store, number, focus);
      EXPECT_EQ(own.Requests().size(), draws);
      EXPECT_EQ(store->Record(1), pool_record);
      EXPECT_EQ(store->Counters(), counters);
      const SheetTable described = DescribedColumnSet(number, focus, list);
      // Declared outside the sheet loop, so a repeat anywhere in the set fails, not just one
      // within a sheet.
      std::set<Fields> in_set;
      for (int s = 0; s < kSheets; ++s) {
        ASSERT_EQ(store->SheetAt(s), described[static_cast<std::size_t>(s)]) << "sheet " << s;
        for (int j = 0; j < k; ++j)
          EXPECT_TRUE(in_set.insert(SlotProblem(store->SheetAt(s), j).Field).second) << "sheet " << s << " slot " << j;
      }
    }
  }
}

// A few records of a few column sets, pinned across builds and platforms:
// written out once from the deal, and equal to the description above.
TEST(ColumnSet, GoldenRecords) {
  // Fields left off the end of a record are 0: 738 ÷ 9 = 82 gives no remainder, while 349 ÷ 3 ends
  // in 116, 1.
  struct Case {
    std::int32_t set_number;
    Focus focus;
    int sheet, slot;  // 0-based
    Fields record;
  };
  // clang-format off
  const Case cases[] = {
      {482913, Focus::ColumnAdd2, 0, 0, {72, 20, 0, 0, 0, 0, 92}},
      {482913, Focus::ColumnAdd2, 0, 9, {73, 17, 0, 0, 0, 0, 90}},
      {482913, Focus::ColumnAdd2, 35, 9, {85, 46, 0, 0, 0, 0, 131}},
      {100000, Focus::ColumnSubtract2, 0, 0, {64, 22, 0, 0, 0, 0, 42}},
      {100000, Focus::ColumnSubtract2, 0, 9, {44, 25, 0, 0, 0, 0, 19}},
      {100000, Focus::ColumnSubtract2, 35, 9, {34, 32, 0, 0, 0, 0, 2}},
      {482913, Focus::ColumnAdd3, 0, 0, {154, 323, 0, 0, 0, 0, 477}},
      {482913, Focus::ColumnAdd3, 0, 9, {827, 286, 0, 0, 0, 0, 1113}},
      {482913, Focus::ColumnAdd3, 35, 9, {914, 459, 0, 0, 0, 0, 1373}},
      {100000, Focus::ColumnSubtract3, 0, 0, {468, 371, 0, 0, 0, 0, 97}},
      {100000, Focus::ColumnSubtract3, 0, 9, {641, 129, 0, 0, 0, 0, 512}},
      {100000, Focus::ColumnSubtract3, 35, 9, {576, 371, 0, 0, 0, 0, 205}},
      {731001, Focus::ColumnMultiply1, 0, 0, {666, 7, 0, 0, 0, 0, 4662}},
      {731001, Focus::ColumnMultiply1, 0, 9, {778, 8, 0, 0, 0, 0, 6224}},
      {731001, Focus::ColumnMultiply1, 35, 9, {153, 2, 0, 0, 0, 0, 306}},
      {731001, Focus::ColumnMultiply2, 0, 0, {926, 89, 0, 0, 0, 0, 82414}},
      {731001, Focus::ColumnMultiply2, 0, 5, {661, 57, 0, 0, 0, 0, 37677}},
      {731001, Focus::ColumnMultiply2, 35, 5, {991, 75, 0, 0, 0, 0, 74325}},
      {999999, Focus::LongDivision1, 0, 0, {349, 3, 0, 0, 0, 0, 116, 1}},
      {999999, Focus::LongDivision1, 0, 5, {295, 9, 0, 0, 0, 0, 32, 7}},
      {999999, Focus::LongDivision1, 35, 5, {738, 9, 0, 0, 0, 0, 82}},
      {482913, Focus::LongDivision2, 0, 0, {887, 13, 0, 0, 0, 0, 68, 3}},
      {482913, Focus::LongDivision2, 0, 5, {718, 29, 0, 0, 0, 0, 24, 22}},
      {482913, Focus::LongDivision2, 35, 5, {73, 52, 0, 0, 0, 0, 1, 21}},
  };
  // clang-format on
  SeededRandom own(1);
  // One store serves every case, so each deal also has to overwrite the one before it.
  auto store = std::make_unique<ProblemStore>(own);
  for (const Case& c : cases) {
    DealSet(*store, c.set_number, c.focus);
    const Problem got = SlotProblem(store->SheetAt(c.sheet), c.slot);
    EXPECT_EQ(got.Field, c.record) << c.set_number << " " << FocusName(c.focus) << " sheet " << c.sheet << " slot "
                                   << c.slot << ": " << testing::PrintToString(got.Field);
  }
}

// Another process, started afresh, deals the same column sets.
TEST(ColumnSet, AnotherProcessDealsTheSameSet) {
  // The seed has no bearing on the result, as a set depends on its number and focus alone.
  SeededRandom own(1);
  auto store = std::make_unique<ProblemStore>(own);
  for (Focus focus : kColumnFocuses) {
    const std::string command = std::string(NUMORIA_SET_DUMP) + " 482913 " + std::string(FocusName(focus));
    const std::optional<std::string> printed = test::OutputOf(command);
    // Stops here if the command gave no output, since the optional is dereferenced below.
    ASSERT_TRUE(printed) << command;
    DealSet(*store, 482913, focus);
    EXPECT_EQ(*printed, test::SheetTableText(store->Sheets())) << FocusName(focus);
  }
}

}  // namespace
}  // namespace numoria
