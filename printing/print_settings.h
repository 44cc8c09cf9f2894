#pragma once
// What a run prints, and the whole numbers a teacher types for it: in the
// window's fields and on the command line alike.

#include <QString>
#include <cstdint>
#include <optional>

#include "problems/focus.h"

namespace numoria {

// The two size fine-tunes run from -kTuneLimit to kTuneLimit.
inline constexpr int kTuneLimit = 16;

// What a run prints: the window's settings, and which sheets of which set.
struct PrintSettings {
  int Sheets = 1;              // how many sheets are printed, 1..36
  int FirstSheet = 0;          // 0-based index in the set of the first sheet printed: FirstSheet..FirstSheet+Sheets-1
  std::int32_t SetNumber = 0;  // the set the sheets belong to (job names, PDF title, sheet labels); 0 = none
  int GlyphTune = 0;           // -kTuneLimit..kTuneLimit
  int AnswerTune = 0;          // -kTuneLimit..kTuneLimit
  bool AnswerStrip = true;
  bool AnswerBoxes = false;
  bool SheetNumbers = false;  // print the sheet's label (482913-12) on every sheet
  // The problem types the set's sheets are made of; the sheets passed with
  // the settings must be the set dealt for it (DealSet with this focus).
  numoria::Focus Focus = numoria::Focus::All;
  friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

// A whole number as a teacher types it: ASCII or full-width digits, a sign
// (+, -, full-width, U+2212 or the long-vowel mark ー) and spaces around it.
// Values beyond 32 bits become the nearest 32-bit bound; nothing else
// (empty, a lone sign, any other character) is a number.
std::optional<std::int32_t> ParseWholeNumber(const QString& text);

// Sheets of a set, 0-based.
struct SheetRange {
  int First = 0;
  int Count = 1;
  friend bool operator==(const SheetRange&, const SheetRange&) = default;
};
// "N" (sheets 1 to N) or "A-B" (sheets A to B), with 1 <= A <= B <= `sheets`;
// full-width digits and dashes too, and a range as Japanese text writes it
// (3〜5, 3～5, 3~5).
std::optional<SheetRange> ParseSheetRange(const QString& text, int sheets);

}  // namespace numoria
