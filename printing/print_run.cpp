#include "printing/print_run.h"

#include <algorithm>
#include <exception>
#include <new>

namespace numoria {
namespace {

// The exception being handled, as a problem. Never throws itself: without
// memory for the words, the kind alone.
PrintProblem CurrentFailure() noexcept {
  PrintProblem problem;
  try {
    throw;
  } catch (const std::bad_alloc&) {
    problem.Cause = PrintProblem::Kind::OutOfMemory;
  } catch (const std::exception& e) {
    problem.Cause = PrintProblem::Kind::InternalError;
    try {
      problem.Detail = QString::fromLocal8Bit(e.what());
    } catch (...) {}
  } catch (...) {
    problem.Cause = PrintProblem::Kind::InternalError;
    try {
      problem.Detail = QStringLiteral("unknown failure");
    } catch (...) {}
  }
  return problem;
}

}  // namespace

RunResult PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                   const PrintSettings& settings, const SheetDrawer& draw, RunControl* control) {
  RunResult result;
  bool job_open = false;
  try {
    result.ToFile = device.SavesToFile();
    if (control != nullptr) device.HearCancel([control] { return control->CancelRequested(); });
    const QSize page = device.PageSize();
    const PageMetrics metrics =
        ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune);
    const GlyphTables tables = LoadGlyphTables(glyphs);
    if (settings.Sheets < 1) return result;
    const int count = std::min(settings.Sheets, kSheets);
    result.Requested = count;
    const SheetOptions options{settings.AnswerStrip, settings.AnswerBoxes};

    int done = 0;
    for (int s = 0; s < count; ++s) {
      if (control != nullptr && control->CancelRequested()) {
        result.Cancelled = true;
        break;
      }
      Canvas* canvas = device.BeginJob(s, count);
      if (canvas == nullptr) {
        result.Problem = device.Problem();
        break;
      }
      job_open = true;
      const Sheet& sheet = sheets[static_cast<std::size_t>(s)];
      if (draw) {
        draw(*canvas, tables, metrics, sheet, options);
      } else {
        DrawSheet(*canvas, tables, metrics, sheet, options);
      }
      const bool ended = device.EndJob();
      job_open = false;
      if (!ended) {
        result.Problem = device.Problem();
        break;
      }
      ++done;
      if (control != nullptr) control->SheetDone(done, count);
    }
  } catch (...) {
    result.Problem = CurrentFailure();
  }
  // A sheet whose drawing (or ending) failed is thrown away whole.
  if (job_open) device.AbortJob();

  // Whatever is still on its way arrives (or is turned away) first; a file is
  // written only when nothing went wrong.
  try {
    if (!device.Settle() && !result.Problem) result.Problem = device.Problem();
    if (!result.Problem && !device.Finish()) result.Problem = device.Problem();
  } catch (...) {
    if (!result.Problem) result.Problem = CurrentFailure();
  }
  try {
    result.HandedOver = device.SheetsThrough();
    result.Unsure = device.SheetsUnsure();
  } catch (...) {
    if (!result.Problem) result.Problem = CurrentFailure();
  }
  // Cancel while the device waited for an answer: stopped, not failed.
  if (!result.Problem && result.Unsure > 0 && control != nullptr && control->CancelRequested()) {
    result.Cancelled = true;
  }
  return result;
}

}  // namespace numoria
