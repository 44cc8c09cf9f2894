#pragma once
// Focuses: which problem types a sheet is made of. The fourteen-type sheet
// (Focus::All) is the default; the others practise one unit each, their
// types repeated down the sheet's fourteen slots.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "problems/problem.h"

namespace numoria {

// In the order a teacher is offered them.
enum class Focus : std::uint8_t {
  All,                // types 1 to 14, one each, in slot order
  Decimals,           // types 1, 2: decimals + and −
  FractionSums,       // types 3, 4, 5, 6: fractions + and −
  FractionProducts,   // types 7, 8: fractions ×
  FractionQuotients,  // types 9, 10: fractions ÷
  WholeNumbers,       // types 11, 12, 13, 14
};
inline constexpr int kFocusCount = 6;
inline constexpr std::array<Focus, kFocusCount> kFocuses = {
    Focus::All,         Focus::Decimals, Focus::FractionSums, Focus::FractionProducts, Focus::FractionQuotients,
    Focus::WholeNumbers};

// The focus's problem types, ascending (L[0..n-1]; n = 14 for All).
std::span<const int> FocusTypes(Focus focus);

// The type slot k (0..13) of a sheet of `focus` shows: L[k mod n]. Every
// focus has an even number of types and lists them in pairs as the fourteen-
// type sheet has them side by side, so each type keeps the column it has
// there (slot k stands in row k / 2, column k mod 2); only its row changes.
int SlotType(Focus focus, int slot);

// The slots of a sheet of `focus` that show `type`, ascending; none when the
// focus has no such type.
std::span<const int> SlotsOfType(Focus focus, int type);

// The command-line name: "all", "decimals", "fraction-sums",
// "fraction-products", "fraction-quotients", "whole-numbers"; and back.
std::string_view FocusName(Focus focus);
std::optional<Focus> FocusFromName(std::string_view name);

// A few English words that name the unit on a job or a PDF file, UTF-8
// ("fractions ÷"); empty for All, whose names stay as they were.
std::string_view FocusWords(Focus focus);

// The focus's place in kFocuses (0 for All, 1..5 for the others).
int FocusNumber(Focus focus);

}  // namespace numoria
