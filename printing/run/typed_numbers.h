#pragma once
// The whole numbers and sheet ranges a teacher types: in the window's fields
// and on the command line alike.

#include <QString>
#include <cstdint>
#include <optional>

#include "printing/run/run_settings.h"

namespace numoria {

// A whole number as a teacher types it: ASCII or full-width digits, a sign
// (+, -, full-width, U+2212 or the long-vowel mark ー) and spaces around it.
// Values beyond 32 bits become the nearest 32-bit bound; nothing else
// (empty, a lone sign, any other character) is a number.
std::optional<std::int32_t> ParseWholeNumber(const QString& text);

// "N" (sheets 1 to N) or "A-B" (sheets A to B), with 1 <= A <= B <= `sheets`;
// full-width digits and dashes too, and a range as Japanese text writes it
// (3〜5, 3～5, 3~5).
std::optional<SheetRange> ParseSheetRange(const QString& text, int sheets);

}  // namespace numoria
