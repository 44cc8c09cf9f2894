#include "render/sheet.h"

#include "render/answer_strip.h"
#include "render/bodies.h"
#include "render/renderer.h"
#include "render/sheet_frame.h"

namespace numoria {

void DrawSheet(Canvas& canvas, const GlyphTables& tables, const TPageMetrics& metrics,
               const TSheet& sheet, const SheetOptions& options) {
  Renderer r(canvas, tables, metrics);
  DrawSheetFrame(r, options.AnswerBoxes);
  // Slot order matters: type 8 continues from the CursorY type 7 leaves.
  for (int type = 1; type <= kProblemTypes; ++type) DrawProblemBody(r, type, SlotProblem(sheet, type - 1));
  if (options.AnswerStrip) DrawAnswerStrip(r, sheet);
}

}  // namespace numoria
