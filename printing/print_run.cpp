#include "printing/print_run.h"

#include <algorithm>
#include <exception>
#include <new>

#include "render/answer_key.h"

namespace numoria {
namespace {

PrintProblem Internal(const char* what) {
  return {PrintProblem::Kind::InternalError, QString(), QString::fromLocal8Bit(what)};
}

// Runs `draw`; what went wrong while drawing, if anything.
template <typename Draw>
PrintProblem Drawing(Draw&& draw) {
  try {
    draw();
  } catch (const std::bad_alloc&) {
    return {PrintProblem::Kind::OutOfMemory, QString(), QString()};
  } catch (const std::exception& e) {
    return Internal(e.what());
  } catch (...) {
    return Internal("unknown failure");
  }
  return {};
}

// The sheets a run covers: its first (0-based) and how many, within the set.
struct SheetRange {
  int First = 0;
  int Count = 0;
};

SheetRange RangeOf(const PrintSettings& settings) {
  const int first = std::clamp(settings.FirstSheet, 0, kSheets - 1);
  return {first, std::clamp(settings.Sheets, 0, kSheets - first)};
}

}  // namespace

RunResult PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                   const PrintSettings& settings, const SheetDrawer& draw, RunControl* control) {
  RunResult result;
  result.ToFile = device.SavesToFile();
  const QSize page = device.PageSize();
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune);
  const GlyphTables tables = LoadGlyphTables(glyphs);
  const SheetRange range = RangeOf(settings);
  if (range.Count < 1) return result;
  const int count = range.Count;
  result.Requested = count;
  device.SetSetNumber(settings.SetNumber);

  int done = 0;
  for (int s = 0; s < count; ++s) {
    if (control != nullptr && control->CancelRequested()) {
      result.Cancelled = true;
      break;
    }
    const int index = range.First + s;  // in the set
    // Jobs are named by the sheet's place in the set, of the range's last.
    Canvas* canvas = device.BeginJob(index, range.First + count);
    if (canvas == nullptr) {
      result.Problem = device.Problem();
      break;
    }
    const SheetOptions options{.AnswerStrip = settings.AnswerStrip,
                               .AnswerBoxes = settings.AnswerBoxes,
                               .SheetNumber = settings.SheetNumbers,
                               .SetNumber = settings.SetNumber,
                               .SheetIndex = index + 1};
    result.Problem = Drawing([&] {
      const Sheet& sheet = sheets[static_cast<std::size_t>(index)];
      if (draw) {
        draw(*canvas, tables, metrics, sheet, options);
      } else {
        DrawSheet(*canvas, tables, metrics, sheet, options);
      }
    });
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

RunResult PrintAnswerKey(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                         const PrintSettings& settings, RunControl* control) {
  RunResult result;
  result.ToFile = device.SavesToFile();
  const QSize page = device.PageSize();
  const PageMetrics metrics = ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune);
  const GlyphTables tables = LoadGlyphTables(glyphs);
  const SheetRange range = RangeOf(settings);
  if (range.Count < 1) return result;
  result.Requested = range.Count;
  const int last = range.First + range.Count - 1;
  const int pages = AnswerKeyPages(metrics, range.Count);
  device.SetSetNumber(settings.SetNumber);

  bool open = false;
  for (int p = 0; p < pages; ++p) {
    if (control != nullptr && control->CancelRequested()) {
      result.Cancelled = true;
      break;
    }
    Canvas* canvas = p == 0 ? device.BeginAnswerKeyJob(range.First, last) : device.NewPage();
    if (canvas == nullptr) {
      result.Problem = device.Problem();
      break;
    }
    open = true;
    result.Problem =
        Drawing([&] { DrawAnswerKeyPage(*canvas, tables, metrics, sheets, settings.SetNumber, range.First, last, p); });
    if (result.Problem) break;
  }
  if (open) {
    // The key is one job: all of it, or nothing of it.
    if (result.Problem || result.Cancelled) {
      device.AbortJob();
    } else if (!device.EndJob()) {
      result.Problem = device.Problem();
    } else if (control != nullptr) {
      control->SheetDone(range.Count, range.Count);
    }
  }
  if (!device.Settle() && !result.Problem) result.Problem = device.Problem();
  if (!result.Problem && !device.Finish()) result.Problem = device.Problem();
  result.HandedOver = device.SheetsThrough() > 0 ? range.Count : 0;
  return result;
}

}  // namespace numoria
