// The pictures of the sheet: redrawing the window's miniature after a setting
// changed (the setting's signal, the sheet drawn and shrunk, the widget
// painted), and bringing an open preview up to date (the overlap check of
// the 36 sample sheets and the sheet drawn at the window's size). Run
// offscreen unless told otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageLayout>

#include "render/overlap.h"
#include "render/recording_canvas.h"
#include "support/app_fakes.h"
#include "window/sheet_miniature.h"
#include "window/sheet_preview_window.h"
#include "window/spin_edit.h"

namespace {

using namespace numoria;
using numoria::test::TestWindow;

QPageLayout Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// A change of the glyph fine-tune as typing makes it, then the redraw that
// the miniature's zero-timer would run, and the paint that shows it.
void BM_MiniatureRedraw(benchmark::State& state, QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
  TestWindow t;
  t.ShowActive();
  t.Window->onPaperChanged(Paper(size, orientation));
  auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
  auto* glyphTune = t.Control<SpinEdit>("glyphTuneEdit");
  miniature->PaperImage();
  int tune = 0;
  for (auto _ : state) {
    tune = tune == 16 ? -16 : tune + 1;
    glyphTune->setValue(tune);
    benchmark::DoNotOptimize(miniature->PaperImage());
    miniature->repaint();
  }
  state.counters["paper_w"] = miniature->PaperRect().width();
  state.counters["paper_h"] = miniature->PaperRect().height();
}
BENCHMARK_CAPTURE(BM_MiniatureRedraw, A4Portrait, QPageSize::A4, QPageLayout::Portrait)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_MiniatureRedraw, A4Landscape, QPageSize::A4, QPageLayout::Landscape)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(BM_MiniatureRedraw, LetterLandscape, QPageSize::Letter, QPageLayout::Landscape)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->DisplayAggregatesOnly();

// The overlap check of the 36 sample sheets, as the preview runs it after
// every change.
void BM_OverlapCheckOfTheSamples(benchmark::State& state) {
  SampleSheets samples;
  const GlyphTables tables = LoadGlyphTables(test::Glyphs());
  const SheetSetup setup{Paper(QPageSize::A4, QPageLayout::Landscape), 16, 16, {true, true}};
  const PageMetrics metrics = SetupMetrics(setup);
  RecordingCanvas canvas;
  int overlapping = 0;
  for (auto _ : state) {
    overlapping = 0;
    for (int s = 0; s < kSheets; ++s) {
      canvas.Clear();
      DrawSheet(canvas, tables, metrics, samples.At(setup.Options.Focus, s), setup.Options);
      overlapping += FindSheetOverlaps(canvas.Ops(), metrics).Any() ? 1 : 0;
    }
    benchmark::DoNotOptimize(overlapping);
  }
  state.counters["sheets_overlapping"] = overlapping;
}
BENCHMARK(BM_OverlapCheckOfTheSamples)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

// An open preview, fitted to its window, after a change of the glyph
// fine-tune: the check of the samples, the sheet drawn, the notes.
void BM_PreviewRefresh(benchmark::State& state) {
  TestWindow t;
  t.ShowActive();
  t.Window->onShowPreview();
  auto* preview = t.Window->findChild<SheetPreviewWindow*>();
  auto* glyphTune = t.Control<SpinEdit>("glyphTuneEdit");
  preview->RefreshNow();
  int tune = 0;
  for (auto _ : state) {
    tune = tune == 16 ? -16 : tune + 1;
    glyphTune->setValue(tune);
    preview->RefreshNow();
    preview->repaint();
  }
  state.counters["paper_w"] = preview->PaperSize().width();
  state.counters["paper_h"] = preview->PaperSize().height();
}
BENCHMARK(BM_PreviewRefresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No print spooler: the window never needs one to draw its pictures.
  qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
