#include "printing/print_run.h"

#include <algorithm>
#include <exception>
#include <new>

namespace numoria {
namespace {

PrintProblem Internal(const char* what) {
  return {PrintProblem::Kind::InternalError, QString(), QString::fromLocal8Bit(what)};
}

}  // namespace

RunResult PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                   const PrintSettings& settings, const SheetDrawer& draw, RunControl* control) {
  RunResult result;
  result.ToFile = device.SavesToFile();
  const QSize page = device.PageSize();
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune);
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
    try {
      const Sheet& sheet = sheets[static_cast<std::size_t>(s)];
      if (draw) {
        draw(*canvas, tables, metrics, sheet, options);
      } else {
        DrawSheet(*canvas, tables, metrics, sheet, options);
      }
    } catch (const std::bad_alloc&) {
      result.Problem = {PrintProblem::Kind::OutOfMemory, QString(), QString()};
    } catch (const std::exception& e) {
      result.Problem = Internal(e.what());
    } catch (...) {
      result.Problem = Internal("unknown failure");
    }
    if (result.Problem) {
      device.AbortJob();
      break;
    }
    if (!device.EndJob()) {
      result.Problem = device.Problem();
      break;
    }
    ++done;
    if (control != nullptr) control->SheetDone(done, count);
  }

  // Whatever is still on its way arrives (or is turned away) first; a file is
  // written only when nothing went wrong.
  if (!device.Settle() && !result.Problem) result.Problem = device.Problem();
  if (!result.Problem && !device.Finish()) result.Problem = device.Problem();
  result.HandedOver = device.SheetsThrough();
  return result;
}

}  // namespace numoria
