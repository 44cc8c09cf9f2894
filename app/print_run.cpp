/*
 * Sends sheets to the printer one after another, each drawn on the canvas of its own job and
 * handed over before the next job is opened. Metrics and glyph tables are made once and shared by
 * the whole run, and a failure leaves by exception.
 */
#include "app/print_run.h"

#include <QCoreApplication>
#include <algorithm>

namespace numoria {
namespace {

QString FailureMessage(const PrintDevice& device, int sheet, int count) {
  QString text = device.LastError();
  // The 0-based index is also the number of jobs already closed: failing at index 3 of 5 reports 3
  // sheets through. At index 0 there is nothing to add.
  if (sheet > 0) {
    text += QStringLiteral("\n\n%1 of the %2 sheets went through before this; the rest were not printed.")
                .arg(sheet)
                .arg(count);
  }
  return text;
}

}  // namespace

void PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets, const PrintSettings& settings,
              const SheetDrawer& draw) {
  const QSize page = device.PageSize();
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune);
  const GlyphTables tables = LoadGlyphTables(glyphs);
  if (settings.Sheets < 1) return;
  // The cap keeps the index below within the set's kSheets sheets.
  const int count = std::min(settings.Sheets, kSheets);
  const SheetOptions options{settings.AnswerStrip, settings.AnswerBoxes};

  for (int s = 0; s < count; ++s) {
    Canvas* canvas = device.BeginJob(s, count);
    if (canvas == nullptr) throw PrintFailure(FailureMessage(device, s, count));
    try {
      const Sheet& sheet = sheets[static_cast<std::size_t>(s)];
      if (draw) {
        draw(*canvas, tables, metrics, sheet, options);
      } else {
        DrawSheet(*canvas, tables, metrics, sheet, options);
      }
    } catch (...) {
      // AbortJob is noexcept, so the drawing error itself reaches the caller.
      device.AbortJob();
      throw;
    }
    if (!device.EndJob()) throw PrintFailure(FailureMessage(device, s, count));
  }
}

}  // namespace numoria
