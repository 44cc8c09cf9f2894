#pragma once
// Focuses: which problem types a sheet is made of. The fourteen-type sheet
// (Focus::All) is the default; the others practise one unit each, their
// types repeated down the sheet's fourteen slots. A unit belongs to the
// school grade (1 to 6) where it is first taught.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "problems/problem.h"

namespace numoria {

// By FocusNumber, the number a sheet's label carries: a focus keeps its
// number for good, so a new unit takes the next one.
enum class Focus : std::uint8_t {
  All,                // types 1 to 14, one each, in slot order
  Decimals,           // grade 4, types 1, 2: decimals + and −
  FractionSums,       // grade 5, types 3, 4, 5, 6: fractions + and −
  FractionProducts,   // grade 6, types 7, 8: fractions ×
  FractionQuotients,  // grade 6, types 9, 10: fractions ÷
  WholeNumbers,       // grade 4, types 11, 12, 13, 14
  AddTo10,            // grade 1, type 15: a + b within 10
  SubtractTo10,       // grade 1, type 16: a − b within 10
  AddCarry,           // grade 1, type 17: a + b with carrying
  SubtractBorrow,     // grade 1, type 18: a − b with borrowing
  TimesTables,        // grade 2, type 19: a × b, the tables
  DivideExact,        // grade 3, type 20: a ÷ b by the tables
  DivideRemainder,    // grade 3, type 21: a ÷ b with a remainder
  ColumnAdd2,         // grade 2, type 22: column adding, 2 digits
  ColumnSubtract2,    // grade 2, type 23: column subtracting, 2 digits
  ColumnAdd3,         // grade 3, type 24: column adding, 3 digits
  ColumnSubtract3,    // grade 3, type 25: column subtracting, 3 digits
  ColumnMultiply1,    // grade 3, type 26: column multiplying by 1 digit
  ColumnMultiply2,    // grade 3, type 27: column multiplying by 2 digits
  LongDivision1,      // grade 4, type 28: long division by 1 digit
  LongDivision2,      // grade 4, type 29: long division by 2 digits
};
inline constexpr int kFocusCount = 21;
inline constexpr std::array<Focus, kFocusCount> kFocuses = {
    Focus::All,          Focus::Decimals,        Focus::FractionSums,    Focus::FractionProducts,
    Focus::FractionQuotients, Focus::WholeNumbers, Focus::AddTo10,       Focus::SubtractTo10,
    Focus::AddCarry,     Focus::SubtractBorrow,  Focus::TimesTables,     Focus::DivideExact,
    Focus::DivideRemainder, Focus::ColumnAdd2,   Focus::ColumnSubtract2, Focus::ColumnAdd3,
    Focus::ColumnSubtract3, Focus::ColumnMultiply1, Focus::ColumnMultiply2, Focus::LongDivision1,
    Focus::LongDivision2};

// In the order a teacher is offered them: the fourteen-type review, then the
// units by grade, 1 to 6 (FocusGrade ascending).
inline constexpr std::array<Focus, kFocusCount> kOfferedFocuses = {
    Focus::All,             Focus::AddTo10,         Focus::SubtractTo10,    Focus::AddCarry,
    Focus::SubtractBorrow,  Focus::TimesTables,     Focus::ColumnAdd2,      Focus::ColumnSubtract2,
    Focus::DivideExact,     Focus::DivideRemainder, Focus::ColumnAdd3,      Focus::ColumnSubtract3,
    Focus::ColumnMultiply1, Focus::ColumnMultiply2, Focus::Decimals,        Focus::WholeNumbers,
    Focus::LongDivision1,   Focus::LongDivision2,   Focus::FractionSums,    Focus::FractionProducts,
    Focus::FractionQuotients};

// The grade (1..6) whose unit it is; 0 for the fourteen-type review.
int FocusGrade(Focus focus);

// How many problems a sheet of `focus` shows: 14 (slots 0..13), or fewer for
// a column unit, whose problems need taller cells (10 for adding,
// subtracting and multiplying by one digit; 6 for multiplying by two digits
// and for long division). Always even: two columns of rows.
int FocusProblemsPerSheet(Focus focus);

// Whether `focus` is a column unit (written out in columns, 筆算), dealt by
// position from a list it never materialises.
bool IsColumnFocus(Focus focus);

// The focus's problem types, ascending (L[0..n-1]; n = 14 for All).
std::span<const int> FocusTypes(Focus focus);

// The type slot k (0..13) of a sheet of `focus` shows: L[k mod n]. Every
// focus drawn from the review (types 1..14) has an even number of types and
// lists them in pairs as the fourteen-type sheet has them side by side, so
// each type keeps the column it has there (slot k stands in row k / 2,
// column k mod 2); only its row changes. A unit of one type of its own
// (15 and above) fills both columns.
int SlotType(Focus focus, int slot);

// The slots of a sheet of `focus` that show `type`, ascending; none when the
// focus has no such type.
std::span<const int> SlotsOfType(Focus focus, int type);

// The command-line name: "all", "decimals", "fraction-sums",
// "fraction-products", "fraction-quotients", "whole-numbers", "add-to-10",
// "subtract-to-10", "add-carry", "subtract-borrow", "times-tables",
// "divide-exact", "divide-remainder", "column-add-2", "column-subtract-2",
// "column-add-3", "column-subtract-3", "column-multiply-1",
// "column-multiply-2", "long-division-1", "long-division-2"; and back.
std::string_view FocusName(Focus focus);
std::optional<Focus> FocusFromName(std::string_view name);

// The focus's place in kFocuses (0 for All, 1..20 for the others).
int FocusNumber(Focus focus);

}  // namespace numoria
