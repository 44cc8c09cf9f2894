#include "render/sheet.h"

#include "render/answer_strip.h"
#include "render/bodies.h"
#include "render/renderer.h"
#include "render/sheet_frame.h"
#include "render/sheet_label.h"

namespace numoria {

void DrawSheet(Canvas& canvas, const GlyphTables& tables, const PageMetrics& metrics, const Sheet& sheet,
               const SheetOptions& options) {
  Renderer r(canvas, tables, metrics);
  // The header sets the cursor anew, so the label leaves nothing behind.
  if (options.SheetNumber) DrawSheetNumber(r, options.SetNumber, options.SheetIndex);
  DrawSheetFrame(r, options.AnswerBoxes);
  // Slot order matters: type 8 continues on the height where type 7 ends.
  std::int32_t endY = r.CursorY;
  for (int type = 1; type <= kProblemTypes; ++type) endY = DrawProblemBody(r, type, SlotProblem(sheet, type - 1), endY);
  if (options.AnswerStrip) DrawAnswerStrip(r, sheet);
}

}  // namespace numoria
