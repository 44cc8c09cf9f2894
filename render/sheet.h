#pragma once
// One whole sheet: frame, the bodies in slot order, the answer strip.

#include <cstdint>

#include "problems/focus.h"
#include "problems/problem.h"
#include "render/answer_strip.h"
#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"

namespace numoria {

struct SheetOptions {
  bool AnswerStrip = true;                     // print the answers along the bottom edge
  bool AnswerBoxes = false;                    // draw a box beside every problem
  bool SheetNumber = false;                    // print the sheet's label, e.g. 482913-12, in the header
  std::int32_t SetNumber = 0;                  // the label's set number
  int SheetIndex = 0;                          // the label's sheet number, 1-based
  numoria::Focus Focus = numoria::Focus::All;  // which type each slot shows (problems/focus.h)
  // The word between quotient and remainder in a remainder answer, in the
  // program's language: 7 あまり 3 in Japanese, 7 R 3 in English.
  RemainderWord Remainder = RemainderWord::Amari;
  friend bool operator==(const SheetOptions&, const SheetOptions&) = default;
};

// Draws sheet `sheet` onto `canvas`, whose coordinates are the printable
// area's device units that `metrics` were computed for. The sheet's label,
// when asked for, comes first; without it the sheet is drawn exactly as it
// always was. Slot k holds a record of SlotType(options.Focus, k), drawn in
// row k / 2 and column k % 2 by its type's layout, its answer in its type's
// form. A column unit's sheet shows its k problems (FocusProblemsPerSheet)
// in k / 2 taller rows (render/sheet_frame.h), each drawn by
// DrawColumnProblem in its slot's ColumnCell, the strip its k answers; the
// answer boxes are not drawn there (the room under a problem's rule is
// where its answer goes).
void DrawSheet(Canvas& canvas, const GlyphTables& tables, const PageMetrics& metrics, const Sheet& sheet,
               const SheetOptions& options);

}  // namespace numoria
