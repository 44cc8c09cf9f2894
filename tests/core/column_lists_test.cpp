// The column units' lists read by position: each list against a plain
// enumeration of its rule written here, its count, its ends, and the
// mapping from position to record and back, including records that are not
// in the list.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

#include "types/column_lists.h"

namespace numoria {
namespace {

enum class Operation { Add, Subtract, Multiply, Divide };

Operation OperationOf(ColumnList list) {
  switch (list) {
    case ColumnList::Add2:
    case ColumnList::Add3: return Operation::Add;
    case ColumnList::Subtract2:
    case ColumnList::Subtract3: return Operation::Subtract;
    case ColumnList::Multiply1:
    case ColumnList::Multiply2: return Operation::Multiply;
    case ColumnList::LongDivision1:
    case ColumnList::LongDivision2: return Operation::Divide;
  }
  return Operation::Add;
}

// Each list's rule, as the unit catalogue states it.
bool Admissible(ColumnList list, int a, int b) {
  const auto tens = [](int x) { return x % 10 == 0; };
  switch (list) {
    case ColumnList::Add2: return 10 <= a && a <= 99 && 10 <= b && b <= 99;
    case ColumnList::Subtract2: return 10 <= b && b < a && a <= 99;
    case ColumnList::Add3: return 100 <= a && a <= 999 && 100 <= b && b <= 999;
    case ColumnList::Subtract3: return 100 <= b && b < a && a <= 999;
    case ColumnList::Multiply1: return 10 <= a && a <= 999 && 2 <= b && b <= 9;
    case ColumnList::Multiply2: return 11 <= a && a <= 999 && 11 <= b && b <= 99 && !tens(a) && !tens(b);
    case ColumnList::LongDivision1: return 2 <= b && b <= 9 && 10 * b <= a && a <= 999;
    case ColumnList::LongDivision2: return 11 <= b && b <= 99 && !tens(b) && b <= a && a <= 999;
  }
  return false;
}

// The record of a + b, a - b, a x b or a / b, its answer found without
// dividing: the quotient is the largest q with b q <= a.
Problem Expected(ColumnList list, int a, int b) {
  Problem p;
  p[0] = a;
  p[1] = b;
  switch (OperationOf(list)) {
    case Operation::Add: p[6] = a + b; break;
    case Operation::Subtract: p[6] = a - b; break;
    case Operation::Multiply: p[6] = a * b; break;
    case Operation::Divide: {
      int q = 0;
      while (b * (q + 1) <= a) ++q;
      p[6] = q;
      p[7] = a - b * q;
      break;
    }
  }
  return p;
}

struct ListFacts {
  ColumnList list;
  std::int32_t count;
  Problem first;
  Problem last;
};

Problem Record(int a, int b, int answer, int remainder = 0) {
  Problem p;
  p[0] = a;
  p[1] = b;
  p[6] = answer;
  p[7] = remainder;
  return p;
}

// clang-format off
const ListFacts kFacts[] = {
    {ColumnList::Add2,            8100, Record(10, 10, 20),       Record(99, 99, 198)},
    {ColumnList::Subtract2,       4005, Record(11, 10, 1),        Record(99, 98, 1)},
    {ColumnList::Add3,          810000, Record(100, 100, 200),    Record(999, 999, 1998)},
    {ColumnList::Subtract3,     404550, Record(101, 100, 1),      Record(999, 998, 1)},
    {ColumnList::Multiply1,       7920, Record(10, 2, 20),        Record(999, 9, 8991)},
    {ColumnList::Multiply2,      72171, Record(11, 11, 121),      Record(999, 99, 98901)},
    {ColumnList::LongDivision1,   7560, Record(20, 2, 10, 0),     Record(999, 9, 111, 0)},
    {ColumnList::LongDivision2,  76545, Record(11, 11, 1, 0),     Record(999, 99, 10, 9)},
};
// clang-format on

TEST(ColumnLists, CountsAndEnds) {
  ASSERT_EQ(std::size(kFacts), kColumnLists.size());
  for (const ListFacts& f : kFacts) {
    SCOPED_TRACE(ColumnListName(f.list));
    EXPECT_EQ(ColumnListCount(f.list), f.count);
    EXPECT_EQ(ColumnProblemAt(f.list, 0), f.first);
    EXPECT_EQ(ColumnProblemAt(f.list, f.count - 1), f.last);
    EXPECT_EQ(ColumnPositionOf(f.list, f.first), 0);
    EXPECT_EQ(ColumnPositionOf(f.list, f.last), f.count - 1);
    EXPECT_THROW(ColumnProblemAt(f.list, -1), std::out_of_range);
    EXPECT_THROW(ColumnProblemAt(f.list, f.count), std::out_of_range);
    EXPECT_THROW(ColumnProblemAt(f.list, INT32_MAX), std::out_of_range);
  }
}

// Every list equals the enumeration of its rule, a outermost and b inner,
// both ascending: position by position, the record, its answer, the way
// back, and the order.
TEST(ColumnLists, EveryPositionIsTheRulesEnumeration) {
  for (ColumnList list : kColumnLists) {
    SCOPED_TRACE(ColumnListName(list));
    std::int32_t position = 0;
    int previous_a = -1, previous_b = -1;
    bool same = true;
    for (int a = 0; a <= 1000 && same; ++a) {
      for (int b = 0; b <= 1000; ++b) {
        if (!Admissible(list, a, b)) continue;
        if (position >= ColumnListCount(list)) {
          ADD_FAILURE() << "the rule has more problems than the list: " << a << ", " << b;
          same = false;
          break;
        }
        const Problem p = ColumnProblemAt(list, position);
        const std::optional<std::int32_t> back = ColumnPositionOf(list, p);
        // (a, b) strictly after the previous record's.
        const bool ordered = p[0] > previous_a || (p[0] == previous_a && p[1] > previous_b);
        if (!(p == Expected(list, a, b)) || back != position || !ordered) {
          ADD_FAILURE() << "position " << position << " holds " << p[0] << ", " << p[1] << " = " << p[6] << " r "
                        << p[7] << "; the rule's problem there is " << a << ", " << b;
          same = false;
          break;
        }
        previous_a = p[0];
        previous_b = p[1];
        ++position;
      }
    }
    if (same) {
      EXPECT_EQ(position, ColumnListCount(list));
    }
  }
}

// A record that differs from a problem of the list in one field is either
// not in the list or another of its problems, found where it is.
TEST(ColumnLists, ChangedRecordsAreFoundOrRefused) {
  std::mt19937 random(2027);
  for (ColumnList list : kColumnLists) {
    SCOPED_TRACE(ColumnListName(list));
    const std::int32_t count = ColumnListCount(list);
    std::uniform_int_distribution<std::int32_t> place(0, count - 1);
    for (int i = 0; i < 3000; ++i) {
      const std::int32_t position = place(random);
      const Problem p = ColumnProblemAt(list, position);
      ASSERT_EQ(ColumnPositionOf(list, p), position);
      // Neighbours in the list are neighbours by position.
      if (position + 1 < count) {
        ASSERT_EQ(ColumnPositionOf(list, ColumnProblemAt(list, position + 1)), position + 1);
      }
      const int field = static_cast<int>(random() % 12);
      for (const int change : {-10, -1, 1, 10}) {
        Problem changed = p;
        changed[field] += change;
        const std::optional<std::int32_t> found = ColumnPositionOf(list, changed);
        if (found) {
          ASSERT_GE(*found, 0);
          ASSERT_LT(*found, count);
          ASSERT_EQ(ColumnProblemAt(list, *found), changed) << "field " << field << " changed by " << change;
        }
      }
    }
  }
}

// Records just outside each rule, with answers right for their operands.
TEST(ColumnLists, RecordsOutsideTheRuleAreNotInTheList) {
  struct Case {
    ColumnList list;
    int a, b;
  };
  // clang-format off
  const Case cases[] = {
      {ColumnList::Add2, 9, 10}, {ColumnList::Add2, 10, 100}, {ColumnList::Add2, 100, 10},
      {ColumnList::Subtract2, 50, 50}, {ColumnList::Subtract2, 50, 51}, {ColumnList::Subtract2, 10, 9},
      {ColumnList::Subtract2, 100, 10},
      {ColumnList::Add3, 99, 100}, {ColumnList::Add3, 100, 1000}, {ColumnList::Add3, 1000, 100},
      {ColumnList::Subtract3, 500, 500}, {ColumnList::Subtract3, 100, 99}, {ColumnList::Subtract3, 1000, 999},
      {ColumnList::Multiply1, 9, 9}, {ColumnList::Multiply1, 10, 1}, {ColumnList::Multiply1, 10, 10},
      {ColumnList::Multiply1, 1000, 2},
      {ColumnList::Multiply2, 20, 11}, {ColumnList::Multiply2, 11, 20}, {ColumnList::Multiply2, 990, 99},
      {ColumnList::Multiply2, 11, 100}, {ColumnList::Multiply2, 10, 11}, {ColumnList::Multiply2, 999, 101},
      {ColumnList::LongDivision1, 19, 2}, {ColumnList::LongDivision1, 89, 9}, {ColumnList::LongDivision1, 100, 1},
      {ColumnList::LongDivision1, 100, 10}, {ColumnList::LongDivision1, 1000, 2},
      {ColumnList::LongDivision2, 10, 11}, {ColumnList::LongDivision2, 200, 20}, {ColumnList::LongDivision2, 200, 100},
      {ColumnList::LongDivision2, 1000, 11}, {ColumnList::LongDivision2, 98, 99},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_FALSE(Admissible(c.list, c.a, c.b)) << c.a << ", " << c.b;
    EXPECT_EQ(ColumnPositionOf(c.list, Expected(c.list, c.a, c.b)), std::nullopt)
        << ColumnListName(c.list) << ": " << c.a << ", " << c.b;
  }

  // Operands of the list with a wrong answer, a remainder where there is
  // none, or a stray field.
  Problem wrong = Record(38, 5, 7, 3);
  EXPECT_EQ(ColumnPositionOf(ColumnList::LongDivision1, wrong), std::nullopt);  // 38 < 10 x 5
  wrong = Record(380, 5, 76, 1);
  EXPECT_EQ(ColumnPositionOf(ColumnList::LongDivision1, wrong), std::nullopt);
  wrong = Record(381, 5, 76, 1);
  EXPECT_TRUE(ColumnPositionOf(ColumnList::LongDivision1, wrong).has_value());
  wrong = Record(381, 5, 75, 6);  // right in sum, but the remainder is not below the divisor
  EXPECT_EQ(ColumnPositionOf(ColumnList::LongDivision1, wrong), std::nullopt);
  wrong = Record(45, 27, 72, 1);
  EXPECT_EQ(ColumnPositionOf(ColumnList::Add2, wrong), std::nullopt);
  wrong = Record(45, 27, 72);
  wrong[3] = 1;
  EXPECT_EQ(ColumnPositionOf(ColumnList::Add2, wrong), std::nullopt);
  wrong = Record(-45, 27, -18);
  EXPECT_EQ(ColumnPositionOf(ColumnList::Subtract2, wrong), std::nullopt);
  wrong = Record(INT32_MIN, 27, 0);
  EXPECT_EQ(ColumnPositionOf(ColumnList::Add3, wrong), std::nullopt);
}

}  // namespace
}  // namespace numoria
