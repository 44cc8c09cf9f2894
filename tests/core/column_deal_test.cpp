// The deal of a column unit by position: the shuffle of positions against a
// second implementation written from its header's description, a bijection
// for every list's count and for small counts; the class set against the
// deal its header describes, without a repeat; and golden records, so that
// a set number deals the same sheets on every build.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "problems/position_shuffle.h"
#include "problems/set_number.h"
#include "types/column_deal.h"
#include "types/column_lists.h"

namespace numoria {
namespace {

// The shuffle as problems/position_shuffle.h describes it, written again.
class ReferenceShuffle {
 public:
  ReferenceShuffle(std::uint32_t count, std::int32_t set_number) : count_(count) {
    h_ = 1;
    while ((std::uint64_t{1} << (2 * h_)) < count) ++h_;
    SetRandom random(set_number);
    for (int i = 0; i < 6; ++i) k_[i] = random.NextWord();
  }

  std::uint32_t At(std::uint32_t q) const {
    std::uint32_t y = q;
    do {
      y = E(y);
    } while (y >= count_);
    return y;
  }

 private:
  static std::uint32_t Murmur3Finaliser(std::uint32_t z) {
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }
  std::uint32_t E(std::uint32_t x) const {
    const std::uint32_t mask = (std::uint32_t{1} << h_) - 1;
    std::uint32_t l = x >> h_, r = x & mask;
    for (int i = 0; i < 6; ++i) {
      const std::uint32_t f = Murmur3Finaliser(r ^ k_[i]) & mask;
      const std::uint32_t old_r = r;
      r = l ^ f;
      l = old_r;
    }
    return (l << h_) | r;
  }

  std::uint32_t count_;
  int h_;
  std::uint32_t k_[6];
};

// Every place of the shuffle, checked to give each position once and to be
// undone by Inverse.
void ExpectBijection(std::int32_t count, std::int32_t set_number) {
  SCOPED_TRACE(testing::Message() << "count " << count << ", set " << set_number);
  SetRandom random(set_number);
  const PositionShuffle shuffle(count, random);
  ASSERT_EQ(shuffle.Count(), count);
  std::vector<bool> met(static_cast<std::size_t>(count), false);
  for (std::int32_t q = 0; q < count; ++q) {
    const std::int32_t p = shuffle.At(q);
    ASSERT_GE(p, 0) << q;
    ASSERT_LT(p, count) << q;
    ASSERT_FALSE(met[static_cast<std::size_t>(p)]) << "position " << p << " met twice, at place " << q;
    met[static_cast<std::size_t>(p)] = true;
    ASSERT_EQ(shuffle.Inverse(p), q);
  }
}

TEST(PositionShuffle, IsABijectionOfSmallCounts) {
  for (std::int32_t count : {1, 2, 3, 4, 5, 16, 17, 36, 64, 65, 100, 1000, 1025}) {
    for (std::int32_t set_number : {100000, 482913, 999999}) ExpectBijection(count, set_number);
  }
}

TEST(PositionShuffle, IsABijectionOfEveryColumnList) {
  for (ColumnList list : kColumnLists) {
    for (std::int32_t set_number : {482913, 731406}) ExpectBijection(ColumnListCount(list), set_number);
  }
}

TEST(PositionShuffle, EqualsItsDescription) {
  // Counts at and around the domain's sizes, the lists' counts, and the
  // largest: the full 32-bit domain.
  const std::int32_t counts[] = {
      1,    2,    3,     4,     5,      36,     255,     256,           257,     4005,          7560,
      7920, 8100, 72171, 76545, 404550, 810000, 1 << 20, (1 << 20) + 1, 1 << 30, (1 << 30) + 1, INT32_MAX};
  for (std::int32_t count : counts) {
    for (std::int32_t set_number : {100000, 482913, 999999}) {
      SCOPED_TRACE(testing::Message() << "count " << count << ", set " << set_number);
      SetRandom random(set_number);
      const PositionShuffle shuffle(count, random);
      const ReferenceShuffle reference(static_cast<std::uint32_t>(count), set_number);
      const std::int32_t step = count <= 20000 ? 1 : count / 20000 + 1;
      for (std::int64_t q = 0; q < count; q += step) {
        ASSERT_EQ(static_cast<std::uint32_t>(shuffle.At(static_cast<std::int32_t>(q))),
                  reference.At(static_cast<std::uint32_t>(q)))
            << "place " << q;
      }
      EXPECT_EQ(static_cast<std::uint32_t>(shuffle.At(count - 1)), reference.At(static_cast<std::uint32_t>(count - 1)));
    }
  }
}

TEST(PositionShuffle, DrawsSixWordsAndRefusesWhatIsOutside) {
  SetRandom random(482913), fresh(482913);
  const PositionShuffle shuffle(810000, random);
  for (int i = 0; i < PositionShuffle::kRounds; ++i) fresh.NextWord();
  EXPECT_EQ(random.NextWord(), fresh.NextWord());

  EXPECT_THROW(shuffle.At(-1), std::out_of_range);
  EXPECT_THROW(shuffle.At(810000), std::out_of_range);
  EXPECT_THROW(shuffle.Inverse(-1), std::out_of_range);
  EXPECT_THROW(shuffle.Inverse(810000), std::out_of_range);
  EXPECT_THROW(PositionShuffle(0, random), std::invalid_argument);
  EXPECT_THROW(PositionShuffle(-5, random), std::invalid_argument);

  // A count of one has one order.
  const PositionShuffle single(1, random);
  EXPECT_EQ(single.At(0), 0);
  EXPECT_EQ(single.Inverse(0), 0);
}

// The class set is the deal its header describes, and shows no problem
// twice: sheet s's slot j is list position At((k s + j) mod P).
TEST(ColumnDeal, FollowsItsDescriptionWithoutARepeat) {
  for (ColumnList list : kColumnLists) {
    const std::int32_t count = ColumnListCount(list);
    for (std::int32_t set_number : {100000, 482913, 999999}) {
      const ReferenceShuffle reference(static_cast<std::uint32_t>(count), set_number);
      for (int per_sheet : {1, 6, 8, 10, 14}) {
        SCOPED_TRACE(testing::Message() << ColumnListName(list) << ", set " << set_number << ", " << per_sheet
                                        << " a sheet");
        const ColumnDeal deal(list, set_number, per_sheet);
        const std::vector<Problem> set = DealColumnSet(list, set_number, per_sheet);
        ASSERT_EQ(set.size(), static_cast<std::size_t>(kSheets * per_sheet));
        std::set<std::int32_t> positions;
        for (int sheet = 0; sheet < kSheets; ++sheet) {
          for (int slot = 0; slot < per_sheet; ++slot) {
            const std::int32_t place = (per_sheet * sheet + slot) % count;
            const std::int32_t position = deal.PositionAt(sheet, slot);
            ASSERT_EQ(static_cast<std::uint32_t>(position), reference.At(static_cast<std::uint32_t>(place)));
            const Problem record = set[static_cast<std::size_t>(per_sheet * sheet + slot)];
            ASSERT_EQ(record, ColumnProblemAt(list, position));
            ASSERT_EQ(deal.At(sheet, slot), record);
            positions.insert(position);
          }
        }
        EXPECT_EQ(positions.size(), set.size());
      }
    }
  }
}

TEST(ColumnDeal, RefusesWhatIsOutside) {
  EXPECT_THROW(ColumnDeal(ColumnList::Add2, 482913, 0), std::invalid_argument);
  EXPECT_THROW(ColumnDeal(ColumnList::Add2, 482913, kProblemTypes + 1), std::invalid_argument);
  const ColumnDeal deal(ColumnList::Add2, 482913, 10);
  EXPECT_THROW(deal.PositionAt(-1, 0), std::out_of_range);
  EXPECT_THROW(deal.PositionAt(kSheets, 0), std::out_of_range);
  EXPECT_THROW(deal.PositionAt(0, -1), std::out_of_range);
  EXPECT_THROW(deal.PositionAt(0, 10), std::out_of_range);
  EXPECT_NO_THROW(deal.PositionAt(kSheets - 1, 9));
}

// Neighbouring set numbers deal different sets; the same number, the same.
TEST(ColumnDeal, TheSetNumberDecides) {
  for (ColumnList list : kColumnLists) {
    SCOPED_TRACE(ColumnListName(list));
    EXPECT_EQ(DealColumnSet(list, 482913, 10), DealColumnSet(list, 482913, 10));
    EXPECT_NE(DealColumnSet(list, 482913, 10), DealColumnSet(list, 482914, 10));
  }
  // Fewer problems a sheet take the same order: the first sheet of six is
  // the start of the first sheet of ten.
  const std::vector<Problem> ten = DealColumnSet(ColumnList::Add3, 482913, 10);
  const std::vector<Problem> six = DealColumnSet(ColumnList::Add3, 482913, 6);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(six[i], ten[i]);
  EXPECT_EQ(six[6], ten[6]);  // sheet 1 slot 0 of six is place 6
}

// Golden values: what the shuffle and the deal give today. A change here
// changes the class set a teacher gets for a set number; it must never
// happen to a set number already given out.
TEST(PositionShuffle, GoldenPlaces) {
  {
    SetRandom random(482913);
    const PositionShuffle shuffle(810000, random);
    const std::int32_t golden[] = {48823, 439906, 567573, 598332, 793553, 148193, 238315, 237536};
    for (std::int32_t q = 0; q < 8; ++q) EXPECT_EQ(shuffle.At(q), golden[q]) << q;
    EXPECT_EQ(shuffle.Inverse(0), 700833);
  }
  {
    SetRandom random(100000);
    const PositionShuffle shuffle(36, random);
    // clang-format off
    const std::int32_t golden[36] = {30, 27, 31, 0, 17, 5, 34, 35, 12, 32, 13, 15, 24, 8, 1, 9, 7, 21,
                                     18, 14, 20, 22, 26, 10, 4, 33, 11, 19, 3, 25, 29, 23, 16, 28, 2, 6};
    // clang-format on
    for (std::int32_t q = 0; q < 36; ++q) EXPECT_EQ(shuffle.At(q), golden[q]) << q;
  }
}

TEST(ColumnDeal, GoldenSheets) {
  struct Shown {
    int a, b, answer, remainder;
  };
  struct Case {
    ColumnList list;
    std::int32_t set_number;
    int per_sheet;
    int sheet;
    std::vector<Shown> shown;
  };
  // clang-format off
  const Case cases[] = {
      {ColumnList::Add2, 482913, 10, 0,
       {{72, 20, 92, 0}, {79, 74, 153, 0}, {34, 43, 77, 0}, {26, 28, 54, 0}, {52, 98, 150, 0},
        {59, 15, 74, 0}, {97, 99, 196, 0}, {12, 30, 42, 0}, {14, 35, 49, 0}, {73, 17, 90, 0}}},
      {ColumnList::Subtract2, 100000, 6, 35,
       {{54, 13, 41, 0}, {25, 17, 8, 0}, {77, 57, 20, 0}, {94, 45, 49, 0}, {58, 17, 41, 0},
        {56, 39, 17, 0}}},
      {ColumnList::Add3, 482913, 10, 11,
       {{275, 641, 916, 0}, {333, 323, 656, 0}, {117, 330, 447, 0}, {617, 951, 1568, 0}, {352, 258, 610, 0},
        {484, 702, 1186, 0}, {288, 775, 1063, 0}, {227, 920, 1147, 0}, {145, 979, 1124, 0}, {932, 729, 1661, 0}}},
      {ColumnList::Subtract3, 999999, 6, 0,
       {{970, 732, 238, 0}, {396, 311, 85, 0}, {578, 245, 333, 0}, {990, 648, 342, 0}, {771, 164, 607, 0},
        {586, 150, 436, 0}}},
      {ColumnList::Multiply1, 731406, 10, 35,
       {{181, 7, 1267, 0}, {642, 9, 5778, 0}, {596, 8, 4768, 0}, {671, 3, 2013, 0}, {402, 3, 1206, 0},
        {542, 6, 3252, 0}, {201, 6, 1206, 0}, {727, 2, 1454, 0}, {249, 7, 1743, 0}, {346, 4, 1384, 0}}},
      {ColumnList::Multiply2, 482913, 6, 17,
       {{676, 37, 25012, 0}, {191, 96, 18336, 0}, {77, 35, 2695, 0}, {371, 88, 32648, 0}, {832, 22, 18304, 0},
        {245, 79, 19355, 0}}},
      {ColumnList::LongDivision1, 100000, 10, 0,
       {{302, 5, 60, 2}, {885, 9, 98, 3}, {996, 9, 110, 6}, {370, 8, 46, 2}, {629, 2, 314, 1},
        {165, 6, 27, 3}, {554, 9, 61, 5}, {785, 9, 87, 2}, {152, 9, 16, 8}, {434, 7, 62, 0}}},
      {ColumnList::LongDivision2, 999999, 10, 35,
       {{85, 59, 1, 26}, {277, 35, 7, 32}, {235, 79, 2, 77}, {729, 44, 16, 25}, {169, 35, 4, 29},
        {238, 81, 2, 76}, {920, 19, 48, 8}, {579, 73, 7, 68}, {71, 49, 1, 22}, {591, 59, 10, 1}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ColumnListName(c.list) << ", set " << c.set_number << ", sheet " << c.sheet);
    ASSERT_EQ(c.shown.size(), static_cast<std::size_t>(c.per_sheet));
    const ColumnDeal deal(c.list, c.set_number, c.per_sheet);
    for (int slot = 0; slot < c.per_sheet; ++slot) {
      const Shown& want = c.shown[static_cast<std::size_t>(slot)];
      Problem expected;
      expected[0] = want.a;
      expected[1] = want.b;
      expected[6] = want.answer;
      expected[7] = want.remainder;
      EXPECT_EQ(deal.At(c.sheet, slot), expected) << "slot " << slot;
    }
  }
}

}  // namespace
}  // namespace numoria
