/*
 * Answers every question about a focus from one constant table, whose rows stand in FocusNumber
 * order, and from slot lists worked out from that table at compile time. Lookups by focus go
 * through FocusNumber, so they share its fallback to row 0. SlotType leads from slot to type and
 * SlotsOfType from type to slots; both rest on the same k mod n rule and must change together.
 */
#include "problems/focus.h"

namespace numoria {
namespace {

struct FocusEntry {
  std::string_view name;
  int grade;
  std::span<const int> types;
  // A row that leaves this out gets 14. It may not exceed 14 for a one-type focus, whose slots all
  // land in one list of that length.
  int per_sheet = kProblemTypes;
};

constexpr int kAllTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kDecimalTypes[] = {1, 2};
constexpr int kFractionSumTypes[] = {3, 4, 5, 6};
constexpr int kFractionProductTypes[] = {7, 8};
constexpr int kFractionQuotientTypes[] = {9, 10};
constexpr int kWholeNumberTypes[] = {11, 12, 13, 14};
constexpr int kAddTo10Types[] = {15};
constexpr int kSubtractTo10Types[] = {16};
constexpr int kAddCarryTypes[] = {17};
constexpr int kSubtractBorrowTypes[] = {18};
constexpr int kTimesTablesTypes[] = {19};
constexpr int kDivideExactTypes[] = {20};
constexpr int kDivideRemainderTypes[] = {21};
constexpr int kColumnAdd2Types[] = {22};
constexpr int kColumnSubtract2Types[] = {23};
constexpr int kColumnAdd3Types[] = {24};
constexpr int kColumnSubtract3Types[] = {25};
constexpr int kColumnMultiply1Types[] = {26};
constexpr int kColumnMultiply2Types[] = {27};
constexpr int kLongDivision1Types[] = {28};
constexpr int kLongDivision2Types[] = {29};

// By FocusNumber.
constexpr FocusEntry kEntries[kFocusCount] = {
    {"all", 0, kAllTypes},
    {"decimals", 4, kDecimalTypes},
    {"fraction-sums", 5, kFractionSumTypes},
    {"fraction-products", 6, kFractionProductTypes},
    {"fraction-quotients", 6, kFractionQuotientTypes},
    {"whole-numbers", 4, kWholeNumberTypes},
    {"add-to-10", 1, kAddTo10Types},
    {"subtract-to-10", 1, kSubtractTo10Types},
    {"add-carry", 1, kAddCarryTypes},
    {"subtract-borrow", 1, kSubtractBorrowTypes},
    {"times-tables", 2, kTimesTablesTypes},
    {"divide-exact", 3, kDivideExactTypes},
    {"divide-remainder", 3, kDivideRemainderTypes},
    {"column-add-2", 2, kColumnAdd2Types, 10},
    {"column-subtract-2", 2, kColumnSubtract2Types, 10},
    {"column-add-3", 3, kColumnAdd3Types, 10},
    {"column-subtract-3", 3, kColumnSubtract3Types, 10},
    {"column-multiply-1", 3, kColumnMultiply1Types, 10},
    {"column-multiply-2", 3, kColumnMultiply2Types, 6},
    {"long-division-1", 4, kLongDivision1Types, 6},
    {"long-division-2", 4, kLongDivision2Types, 6},
};

const FocusEntry& EntryOf(Focus focus) { return kEntries[FocusNumber(focus)]; }

// For each focus and type, the slots that show it: slot k shows L[k mod n],
// so type L[i] stands in slots i, i + n, i + 2n, ... below the sheet's problem count.
struct SlotLists {
  // Indexed by the type number itself, so row 0 stays unused. Unfilled places hold 0, which is
  // also a real slot number, so only the first counts[f][type] entries mean anything.
  std::array<std::array<std::array<int, kProblemTypes>, kLastProblemType + 1>, kFocusCount> slots{};
  std::array<std::array<int, kLastProblemType + 1>, kFocusCount> counts{};
};

// For FractionSums, n = 4 and 14 slots: type 3 gets 0, 4, 8, 12, type 4 gets 1, 5, 9, 13, type 5
// gets 2, 6, 10 and type 6 gets 3, 7, 11.
constexpr SlotLists MakeSlotLists() {
  SlotLists lists;
  for (int f = 0; f < kFocusCount; ++f) {
    const std::span<const int> types = kEntries[f].types;
    const int n = static_cast<int>(types.size());
    for (int k = 0; k < kEntries[f].per_sheet; ++k) {
      const int type = types[static_cast<std::size_t>(k % n)];
      int& count = lists.counts[static_cast<std::size_t>(f)][static_cast<std::size_t>(type)];
      // k only rises, so appending at count keeps each list ascending without a sort.
      lists.slots[static_cast<std::size_t>(f)][static_cast<std::size_t>(type)][static_cast<std::size_t>(count)] = k;
      ++count;
    }
  }
  return lists;
}

// Lives for the whole run, so the spans SlotsOfType hands out never dangle.
constexpr SlotLists kSlotLists = MakeSlotLists();

}  // namespace

int FocusNumber(Focus focus) {
  const int number = static_cast<int>(focus);
  // A value outside the enum, such as 21, is taken as All, which keeps every table index in range.
  return number >= 0 && number < kFocusCount ? number : 0;
}

std::span<const int> FocusTypes(Focus focus) { return EntryOf(focus).types; }

int SlotType(Focus focus, int slot) {
  // Slot 6 of FractionSums gives 6 mod 4 = 2, so type 5. The slot must not be negative, since its
  // remainder would index before the list.
  const std::span<const int> types = FocusTypes(focus);
  return types[static_cast<std::size_t>(slot % static_cast<int>(types.size()))];
}

std::span<const int> SlotsOfType(Focus focus, int type) {
  // Types 0 and 30 are turned away before they can index the table; a valid type the focus lacks
  // has count 0 and also gives an empty span.
  if (type < 1 || type > kLastProblemType) return {};
  const auto f = static_cast<std::size_t>(FocusNumber(focus));
  const auto t = static_cast<std::size_t>(type);
  return std::span<const int>(kSlotLists.slots[f][t].data(), static_cast<std::size_t>(kSlotLists.counts[f][t]));
}

std::string_view FocusName(Focus focus) { return EntryOf(focus).name; }

int FocusGrade(Focus focus) { return EntryOf(focus).grade; }

int FocusProblemsPerSheet(Focus focus) { return EntryOf(focus).per_sheet; }

// Lists are ascending, so when the first type is a column type, the rest are too.
bool IsColumnFocus(Focus focus) { return FocusTypes(focus)[0] >= kFirstColumnType; }

// The match is exact, including case; an empty or unknown name gives nullopt.
std::optional<Focus> FocusFromName(std::string_view name) {
  for (Focus focus : kFocuses)
    if (FocusName(focus) == name) return focus;
  return std::nullopt;
}

}  // namespace numoria
