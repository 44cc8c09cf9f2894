#pragma once
// One worksheet problem and the table of dealt sheets.

#include <array>
#include <cstdint>

namespace numoria {

// One problem: twelve signed 32-bit fields. Fields 0..5 hold the operands
// (single digits; a two-digit operand is stored as tens and units in two
// fields), fields 6..8 the parts of the answer. Every field a type's rule does
// not write is 0. Which field means what is each problem type's business
// (see types/).
struct Problem {
  std::array<std::int32_t, 12> Field{};

  std::int32_t& operator[](int i) { return Field[static_cast<std::size_t>(i)]; }
  std::int32_t operator[](int i) const { return Field[static_cast<std::size_t>(i)]; }
  friend bool operator==(const Problem&, const Problem&) = default;
};

// The fourteen problem types of the review sheet (1..14), one a slot.
inline constexpr int kProblemTypes = 14;
// Every problem type there is: the review's fourteen, then the units' own
// (15..kLastProblemType), each of which fills every slot of its sheets.
inline constexpr int kLastProblemType = 29;
// The column units' types (22..29): written out in columns, fewer to a sheet.
inline constexpr int kFirstColumnType = 22;
inline constexpr int kSheets = 36;
inline constexpr int kSlotsPerSheet = 15;
inline constexpr int kIntsPerSlot = 20;

// Slot k (0..13) of a sheet holds a copy of the record of problem type k + 1
// in its first twelve integers; integers 12..19 and the whole of slot 14 stay 0.
using Slot = std::array<std::int32_t, kIntsPerSlot>;
using Sheet = std::array<Slot, kSlotsPerSheet>;
using SheetTable = std::array<Sheet, kSheets>;

// The record kept in slot k of a sheet (k = 0..13 for problem types 1..14).
inline Problem SlotProblem(const Sheet& sheet, int slot) {
  Problem p;
  for (int i = 0; i < 12; ++i) p[i] = sheet[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
  return p;
}

}  // namespace numoria
