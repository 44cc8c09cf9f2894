#pragma once
// The print command: every requested sheet as a print job of its own.

#include <functional>

#include "app/print_device.h"
#include "problems/problem.h"
#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"
#include "render/sheet.h"

namespace numoria {

// The window's five settings as the print run reads them.
struct PrintSettings {
  int Sheets = 1;      // 1..36
  int GlyphTune = 0;   // -16..16
  int AnswerTune = 0;  // -16..16
  bool AnswerStrip = true;
  bool AnswerBoxes = false;
  friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

using SheetDrawer =
    std::function<void(Canvas&, const GlyphTables&, const PageMetrics&, const Sheet&, const SheetOptions&)>;

// Metrics from the device's page and the fine-tunes, then the glyph tables,
// then the sheet count; sheets 0..N-1 of `sheets` go out one job each. A job
// that fails stops the run with PrintFailure; a job that is open when
// anything fails is aborted, and jobs already closed stay with the printer.
// `draw` is DrawSheet unless a test puts something else in.
void PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets, const PrintSettings& settings,
              const SheetDrawer& draw = {});

}  // namespace numoria
