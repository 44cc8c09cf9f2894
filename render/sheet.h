#pragma once
// One whole sheet: frame, the fourteen bodies in slot order, the answer strip.

#include "problems/problem.h"
#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"

namespace numoria {

struct SheetOptions {
  bool AnswerStrip = true;   // print the answers along the bottom edge
  bool AnswerBoxes = false;  // draw a box beside every problem
  friend bool operator==(const SheetOptions&, const SheetOptions&) = default;
};

// Draws sheet `sheet` onto `canvas`, whose coordinates are the printable
// area's device units that `metrics` were computed for.
void DrawSheet(Canvas& canvas, const GlyphTables& tables, const PageMetrics& metrics, const Sheet& sheet,
               const SheetOptions& options);

}  // namespace numoria
