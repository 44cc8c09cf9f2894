#pragma once
// The lists of the column units (column adding, subtracting and multiplying,
// and long division), read by position. The longest holds 810,000 problems,
// too many to enumerate into the pool for every deal, so a list is never
// materialised: a position gives its record directly, and a record its
// position, each in a handful of steps over a table of a few kilobytes that
// the compiler builds.
//
// Every list runs in one fixed order: the first operand a outermost,
// ascending, then the second operand b ascending, each admissible (a, b)
// once. Position 0 is the first problem.
//
//   list            the problems                                          count
//   Add2            a + b, 10 <= a <= 99, 10 <= b <= 99                    8,100
//   Subtract2       a - b, 10 <= b < a <= 99                               4,005
//   Add3            a + b, 100 <= a <= 999, 100 <= b <= 999              810,000
//   Subtract3       a - b, 100 <= b < a <= 999                           404,550
//   Multiply1       a x b, 10 <= a <= 999, 2 <= b <= 9                     7,920
//   Multiply2       a x b, 11 <= a <= 999, 11 <= b <= 99, neither a
//                   multiple of 10                                        72,171
//   LongDivision1   a / b = q remainder r, 2 <= b <= 9, 10 b <= a <= 999   7,560
//   LongDivision2   a / b = q remainder r, 11 <= b <= 99 not a multiple
//                   of 10, b <= a <= 999                                  76,545
//
// A record holds whole numbers: field 0 = a, field 1 = b, field 6 = the
// answer (the sum, the difference, the product, or the quotient q = a / b),
// field 7 = the remainder r = a - b q of a long division (0 for the other
// lists). Every other field is 0. Division truncates toward zero, as all of
// the program's integer arithmetic does; every operand here is positive.

#include <array>
#include <cstdint>
#include <optional>

#include "problems/problem.h"

namespace numoria {

enum class ColumnList {
  Add2,
  Subtract2,
  Add3,
  Subtract3,
  Multiply1,
  Multiply2,
  LongDivision1,
  LongDivision2,
};

inline constexpr int kColumnListCount = 8;
inline constexpr std::array<ColumnList, kColumnListCount> kColumnLists = {
    ColumnList::Add2,      ColumnList::Subtract2, ColumnList::Add3,          ColumnList::Subtract3,
    ColumnList::Multiply1, ColumnList::Multiply2, ColumnList::LongDivision1, ColumnList::LongDivision2,
};

// A short name for messages and benchmark labels: "add-2", "long-division-1".
const char* ColumnListName(ColumnList list);

// How many problems the list holds (P).
std::int32_t ColumnListCount(ColumnList list);

// The record at position 0..P-1 of the list. A position outside that range
// throws std::out_of_range.
Problem ColumnProblemAt(ColumnList list, std::int32_t position);

// The position of the record in the list: the inverse of ColumnProblemAt.
// Empty when the record is not one of the list's: operands outside its rule,
// a wrong answer or remainder, or any other field not 0.
std::optional<std::int32_t> ColumnPositionOf(ColumnList list, const Problem& record);

}  // namespace numoria
