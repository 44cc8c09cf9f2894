#pragma once
// The print command: every requested sheet, in order, onto a print device.

#include <cstdint>
#include <functional>

#include "printing/run/print_device.h"
#include "printing/run/print_problem.h"
#include "printing/run/run_settings.h"
#include "problems/problem.h"
#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"
#include "render/sheet.h"

namespace numoria {

using SheetDrawer =
    std::function<void(Canvas&, const GlyphTables&, const PageMetrics&, const Sheet&, const SheetOptions&)>;

// How a run hears of Cancel and tells how far it got. Called on the run's
// thread.
class RunControl {
 public:
  virtual ~RunControl() = default;
  // Whether to stop before the next sheet.
  virtual bool CancelRequested() const = 0;
  // `done` of `count` sheets are finished (handed to the queue, or in the
  // file's document).
  virtual void SheetDone(int done, int count) = 0;
};

// What a run did.
struct RunResult {
  int Requested = 0;
  // Sheets that went through: handed to the print queue, or saved in the PDF
  // file (0 when the file could not be written).
  int HandedOver = 0;
  // Sheets sent to the print queue without a reply before the run stopped
  // waiting: they may still come out later.
  int Unsure = 0;
  // HandedOver counts sheets handed to the printer's driver, which cannot
  // tell whether the print queue took them (Qt's print engine).
  bool ToDriver = false;
  bool ToFile = false;
  bool Cancelled = false;
  PrintProblem Problem;  // none when the run went through or was cancelled
};

// Metrics from the device's page and the fine-tunes, the glyph tables, then
// the sheet count; sheets FirstSheet..FirstSheet+Sheets-1 of `sheets` (cut
// short at the 36th) go out one job each, until one fails or Cancel is asked
// for. Every sheet is drawn with its own label (SheetIndex = its place in the
// set, 1-based) and its set's focus (settings.Focus: which type each slot
// shows), so a sheet printed again is the sheet printed first. A sheet whose drawing fails is thrown away
// (nothing of it is printed or saved) and ends the run; sheets already handed
// to a queue stay there. Whatever the device or the drawing throws ends the
// run with InternalError (OutOfMemory for bad_alloc), the open job thrown
// away; nothing escapes. `draw` is DrawSheet unless a test puts something
// else in; `control` may be null.
RunResult PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets, const RunSettings& settings,
                   const SheetDrawer& draw = {}, RunControl* control = nullptr);

// The answer key of sheets FirstSheet..FirstSheet+Sheets-1 of `sheets` (the
// set settings.SetNumber of settings.Focus): one job on a queue (or one PDF file) with as many
// pages as AnswerKeyPages says. Same failure handling, RunControl and
// RunResult as PrintRun; RunResult.HandedOver counts the sheets whose replies
// went through, all or none, since they are one job. Cancel between pages
// throws the job away.
RunResult PrintAnswerKey(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                         const RunSettings& settings, RunControl* control = nullptr);

}  // namespace numoria
