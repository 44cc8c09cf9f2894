#include "types/column_lists.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace numoria {
namespace {

// Every first operand of every list is below this.
constexpr std::int32_t kOperandEnd = 1000;

// The second operands of one first operand's row: lo..hi, or only those of
// lo..hi that are not multiples of 10. Empty when hi < lo.
struct Row {
  std::int32_t Lo = 1;
  std::int32_t Hi = 0;
  bool SkipTens = false;
};

// The row of first operand a (0..999) in the list's rule.
constexpr Row RowOf(ColumnList list, std::int32_t a) {
  switch (list) {
    case ColumnList::Add2:
      if (a >= 10 && a <= 99) return {10, 99, false};
      break;
    case ColumnList::Subtract2:
      if (a >= 10 && a <= 99) return {10, a - 1, false};
      break;
    case ColumnList::Add3:
      if (a >= 100 && a <= 999) return {100, 999, false};
      break;
    case ColumnList::Subtract3:
      if (a >= 100 && a <= 999) return {100, a - 1, false};
      break;
    case ColumnList::Multiply1:
      if (a >= 10 && a <= 999) return {2, 9, false};
      break;
    case ColumnList::Multiply2:
      if (a >= 11 && a <= 999 && a % 10 != 0) return {11, 99, true};
      break;
    case ColumnList::LongDivision1:
      if (a >= 10 && a <= 999) return {2, std::min(9, a / 10), false};
      break;
    case ColumnList::LongDivision2:
      if (a >= 11 && a <= 999) return {11, std::min(99, a), true};
      break;
  }
  return {};
}

// How many of 1..x (x >= 0) are not multiples of 10.
constexpr std::int32_t NotTens(std::int32_t x) { return x - x / 10; }

constexpr std::int32_t RowCount(const Row& row) {
  if (row.Hi < row.Lo) return 0;
  return row.SkipTens ? NotTens(row.Hi) - NotTens(row.Lo - 1) : row.Hi - row.Lo + 1;
}

// The second operand at rank 0.. of a row.
constexpr std::int32_t OperandAt(const Row& row, std::int32_t rank) {
  if (!row.SkipTens) return row.Lo + rank;
  // n counts the numbers before it that are not multiples of 10: nine a
  // decade, 1..9 first.
  const std::int32_t n = NotTens(row.Lo - 1) + rank;
  return 10 * (n / 9) + n % 9 + 1;
}

// The rank of b in the row, or -1 when the row has no b.
constexpr std::int32_t RankOf(const Row& row, std::int32_t b) {
  if (b < row.Lo || b > row.Hi) return -1;
  if (!row.SkipTens) return b - row.Lo;
  if (b % 10 == 0) return -1;
  return NotTens(b) - 1 - NotTens(row.Lo - 1);
}

// Before[a]: how many problems of the list have a first operand below a
// (a = 0..1000); Before[1000] is the list's count. 4 KB a list.
using Cumulative = std::array<std::int32_t, kOperandEnd + 1>;

constexpr Cumulative MakeCumulative(ColumnList list) {
  Cumulative before{};
  before[0] = 0;
  for (std::int32_t a = 0; a < kOperandEnd; ++a) {
    before[static_cast<std::size_t>(a) + 1] = before[static_cast<std::size_t>(a)] + RowCount(RowOf(list, a));
  }
  return before;
}

constexpr std::array<Cumulative, kColumnListCount> MakeTables() {
  std::array<Cumulative, kColumnListCount> tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = MakeCumulative(kColumnLists[i]);
  return tables;
}

constexpr std::array<Cumulative, kColumnListCount> kTables = MakeTables();

const Cumulative& TableOf(ColumnList list) { return kTables[static_cast<std::size_t>(list)]; }

Problem MakeRecord(ColumnList list, std::int32_t a, std::int32_t b) {
  Problem p;
  p[0] = a;
  p[1] = b;
  switch (list) {
    case ColumnList::Add2:
    case ColumnList::Add3: p[6] = a + b; break;
    case ColumnList::Subtract2:
    case ColumnList::Subtract3: p[6] = a - b; break;
    case ColumnList::Multiply1:
    case ColumnList::Multiply2: p[6] = a * b; break;
    case ColumnList::LongDivision1:
    case ColumnList::LongDivision2:
      p[6] = a / b;
      p[7] = a % b;
      break;
  }
  return p;
}

}  // namespace

const char* ColumnListName(ColumnList list) {
  switch (list) {
    case ColumnList::Add2: return "add-2";
    case ColumnList::Subtract2: return "subtract-2";
    case ColumnList::Add3: return "add-3";
    case ColumnList::Subtract3: return "subtract-3";
    case ColumnList::Multiply1: return "multiply-1";
    case ColumnList::Multiply2: return "multiply-2";
    case ColumnList::LongDivision1: return "long-division-1";
    case ColumnList::LongDivision2: return "long-division-2";
  }
  return "";
}

std::int32_t ColumnListCount(ColumnList list) { return TableOf(list)[kOperandEnd]; }

Problem ColumnProblemAt(ColumnList list, std::int32_t position) {
  const Cumulative& before = TableOf(list);
  if (position < 0 || position >= before[kOperandEnd]) {
    throw std::out_of_range("position outside the column list");
  }
  // The last first operand whose row starts at or before the position; rows
  // that are empty share their start with the next, so this one is not empty.
  const auto after = std::upper_bound(before.begin(), before.end(), position);
  const auto a = static_cast<std::int32_t>(after - before.begin()) - 1;
  const Row row = RowOf(list, a);
  return MakeRecord(list, a, OperandAt(row, position - before[static_cast<std::size_t>(a)]));
}

std::optional<std::int32_t> ColumnPositionOf(ColumnList list, const Problem& record) {
  const std::int32_t a = record[0];
  const std::int32_t b = record[1];
  if (a < 0 || a >= kOperandEnd) return std::nullopt;
  const std::int32_t rank = RankOf(RowOf(list, a), b);
  if (rank < 0) return std::nullopt;
  if (!(record == MakeRecord(list, a, b))) return std::nullopt;
  return TableOf(list)[static_cast<std::size_t>(a)] + rank;
}

}  // namespace numoria
