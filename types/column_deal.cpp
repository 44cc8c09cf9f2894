/*
 * Deals column problems from a set number without listing them. The constructor checks the sheet
 * size and builds the shuffle; PositionAt sends a sheet and slot through it to a list position,
 * and At reads the record there. DealColumnSet collects every slot.
 */
#include "types/column_deal.h"

#include <stdexcept>

#include "problems/set_number.h"

namespace numoria {
namespace {

int CheckedPerSheet(int per_sheet) {
  if (per_sheet < 1 || per_sheet > kProblemTypes) throw std::invalid_argument("problems a sheet outside 1..14");
  return per_sheet;
}

// The generator starts afresh on each call, so equal arguments give the same order.
PositionShuffle ShuffleFor(ColumnList list, std::int32_t set_number) {
  SetRandom random(set_number);
  return PositionShuffle(ColumnListCount(list), random);
}

}  // namespace

ColumnDeal::ColumnDeal(ColumnList list, std::int32_t set_number, int per_sheet)
    : list_(list), per_sheet_(CheckedPerSheet(per_sheet)), shuffle_(ShuffleFor(list, set_number)) {}

// With 14 a sheet, sheet 2 slot 3 asks the shuffle for place 14 * 2 + 3 = 31.
std::int32_t ColumnDeal::PositionAt(int sheet, int slot) const {
  if (sheet < 0 || sheet >= kSheets || slot < 0 || slot >= per_sheet_) {
    throw std::out_of_range("no such sheet or slot in the column set");
  }
  // At most 36 x 14 places, so the product stays far inside 32 bits.
  return shuffle_.At((per_sheet_ * sheet + slot) % shuffle_.Count());
}

Problem ColumnDeal::At(int sheet, int slot) const { return ColumnProblemAt(list_, PositionAt(sheet, slot)); }

std::vector<Problem> DealColumnSet(ColumnList list, std::int32_t set_number, int per_sheet) {
  // Built before the reserve, so a negative per_sheet throws here instead of becoming a huge
  // size_t.
  const ColumnDeal deal(list, set_number, per_sheet);
  std::vector<Problem> set;
  set.reserve(static_cast<std::size_t>(kSheets) * static_cast<std::size_t>(per_sheet));
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    for (int slot = 0; slot < per_sheet; ++slot) set.push_back(deal.At(sheet, slot));
  }
  return set;
}

}  // namespace numoria
