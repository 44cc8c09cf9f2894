#pragma once
// What a run prints: which sheets of which set, and how they look. The
// window and the command line fill it in alike.

#include <cstdint>

#include "problems/focus.h"

namespace numoria {

// The two size fine-tunes run from -kTuneLimit to kTuneLimit.
inline constexpr int kTuneLimit = 16;

// What a run prints: the window's settings, and which sheets of which set.
struct RunSettings {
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
  friend bool operator==(const RunSettings&, const RunSettings&) = default;
};

// Sheets of a set, 0-based.
struct SheetRange {
  int First = 0;
  int Count = 1;
  friend bool operator==(const SheetRange&, const SheetRange&) = default;
};

}  // namespace numoria
