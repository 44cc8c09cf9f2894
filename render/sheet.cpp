#include "render/sheet.h"

#include "render/answer_strip.h"
#include "render/bodies/bodies.h"
#include "render/bodies/column_cell.h"
#include "render/renderer.h"
#include "render/sheet_frame.h"
#include "render/sheet_label.h"

namespace numoria {

void DrawSheet(Canvas& canvas, const GlyphTables& tables, const PageMetrics& metrics, const Sheet& sheet,
               const SheetOptions& options) {
  Renderer r(canvas, tables, metrics);
  // The header sets the cursor anew, so the label leaves nothing behind.
  if (options.SheetNumber) DrawSheetNumber(r, options.SetNumber, options.SheetIndex, options.Focus);
  if (IsColumnFocus(options.Focus)) {
    const int per_sheet = FocusProblemsPerSheet(options.Focus);
    DrawSheetFrame(r, options.AnswerBoxes, per_sheet);
    for (int slot = 0; slot < per_sheet; ++slot)
      DrawColumnProblem(r, SlotType(options.Focus, slot), SlotProblem(sheet, slot),
                        ColumnCellOf(r.Metrics(), per_sheet, slot));
  } else {
    DrawSheetFrame(r, options.AnswerBoxes);
    // Slot order matters: type 8 continues on the height where type 7 ends,
    // and every focus with type 8 puts type 7 in the slot before it.
    std::int32_t endY = r.CursorY;
    for (int slot = 0; slot < kProblemTypes; ++slot)
      endY = DrawProblemBody(r, SlotType(options.Focus, slot), slot / 2, slot % 2, SlotProblem(sheet, slot), endY);
  }
  if (options.AnswerStrip) DrawAnswerStrip(r, sheet, options.Focus, options.Remainder);
}

}  // namespace numoria
