#include "printing/run/print_run.h"

#include <QLocale>
#include <algorithm>
#include <exception>
#include <new>

#include "render/answer_key.h"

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

// The sheets a run covers, within the set.
SheetRange RangeOf(const RunSettings& settings) {
  const int first = std::clamp(settings.FirstSheet, 0, kSheets - 1);
  return {first, std::clamp(settings.Sheets, 0, kSheets - first)};
}

// What a run of either kind has once its device has replied for the page:
// the metrics and the glyph tables.
struct RunStart {
  PageMetrics Metrics;
  GlyphTables Tables;
};

RunStart StartRun(PrintDevice& device, const GlyphStore& glyphs, const RunSettings& settings, RunResult& result) {
  result.ToFile = device.SavesToFile();
  result.ToDriver = device.HandsToDriver();
  const QSize page = device.PageSize();
  RunStart start{ComputePageMetrics(page.width(), page.height(), settings.GlyphTune, settings.AnswerTune),
                 LoadGlyphTables(glyphs)};
  device.SetSetNumber(settings.SetNumber);
  device.SetFocus(settings.Focus);
  return start;
}

// Whatever is still on its way arrives (or is turned away) first; a file is
// written only when nothing went wrong. Then what went through.
void EndRun(PrintDevice& device, RunResult& result) {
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
}

}  // namespace

RunResult PrintRun(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets, const RunSettings& settings,
                   const SheetDrawer& draw, RunControl* control) {
  RunResult result;
  bool job_open = false;
  try {
    const RunStart start = StartRun(device, glyphs, settings, result);
    const SheetRange range = RangeOf(settings);
    if (range.Count < 1) return result;
    const int count = range.Count;
    result.Requested = count;
    // A remainder answer in the words of the language the program speaks.
    const RemainderWord remainder = RemainderWordOf(QLocale());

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
      job_open = true;
      const SheetOptions options{.AnswerStrip = settings.AnswerStrip,
                                 .AnswerBoxes = settings.AnswerBoxes,
                                 .SheetNumber = settings.SheetNumbers,
                                 .SetNumber = settings.SetNumber,
                                 .SheetIndex = index + 1,
                                 .Focus = settings.Focus,
                                 .Remainder = remainder};
      const Sheet& sheet = sheets[static_cast<std::size_t>(index)];
      if (draw) {
        draw(*canvas, start.Tables, start.Metrics, sheet, options);
      } else {
        DrawSheet(*canvas, start.Tables, start.Metrics, sheet, options);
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
  EndRun(device, result);
  return result;
}

RunResult PrintAnswerKey(PrintDevice& device, const GlyphStore& glyphs, const SheetTable& sheets,
                         const RunSettings& settings, RunControl* control) {
  RunResult result;
  bool job_open = false;
  int count = 0;
  try {
    const RunStart start = StartRun(device, glyphs, settings, result);
    const SheetRange range = RangeOf(settings);
    if (range.Count < 1) return result;
    count = range.Count;
    result.Requested = count;
    const int last = range.First + count - 1;
    const int pages = AnswerKeyPages(start.Metrics, count);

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
      job_open = true;
      DrawAnswerKeyPage(*canvas, start.Tables, start.Metrics, sheets, settings.SetNumber, range.First, last, p,
                        settings.Focus, RemainderWordOf(QLocale()));
    }
    // The key is one job: all of it, or nothing of it.
    if (job_open && !result.Problem && !result.Cancelled) {
      const bool ended = device.EndJob();
      job_open = false;
      if (!ended) {
        result.Problem = device.Problem();
      } else if (control != nullptr) {
        control->SheetDone(count, count);
      }
    }
  } catch (...) {
    result.Problem = CurrentFailure();
  }
  if (job_open) device.AbortJob();
  EndRun(device, result);
  // The key's sheets go through together, or not at all.
  result.HandedOver = result.HandedOver > 0 ? count : 0;
  return result;
}

}  // namespace numoria
