// One whole sheet drawn into a PDF print job (QPrinter's PDF output at high
// resolution, the way the print run draws) and into the recording canvas.
// Reports milliseconds per sheet (the benchmark time) and bytes per sheet,
// and what the PDF holds for the pictures: how many image objects against how
// many distinct pictures the sheet stamps, whether any is JPEG (DCTDecode),
// and whether they are grey or RGB.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "render/glyphs.h"
#include "render/painter_canvas.h"
#include "render/recording_canvas.h"
#include "render/sheet.h"
#include "types/generation.h"

namespace {

using namespace numoria;

struct Fixture {
  QTemporaryDir dir;
  GlyphStore store;
  GlyphTables tables = LoadGlyphTables(store);
  SeededRandom random{20240601u};
  std::unique_ptr<ProblemStore> problems;
  Fixture() {
    problems = std::make_unique<ProblemStore>(random);
    GenerateProblems(*problems);
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

const SheetOptions kOptions{.AnswerStrip = true, .AnswerBoxes = true};

// The class set 482913 of the column unit numbered `focus_number`
// (FocusNumber), dealt once and kept.
const SheetTable& ColumnSet(int focus_number) {
  static std::map<int, SheetTable> sets;
  auto found = sets.find(focus_number);
  if (found == sets.end()) {
    SeededRandom own(1);
    auto store = std::make_unique<ProblemStore>(own);
    DealSet(*store, 482913, kFocuses[static_cast<std::size_t>(focus_number)]);
    found = sets.emplace(focus_number, store->Sheets()).first;
  }
  return found->second;
}

SheetOptions ColumnOptions(int focus_number) {
  SheetOptions options = kOptions;
  options.SheetNumber = true;
  options.SetNumber = 482913;
  options.Focus = kFocuses[static_cast<std::size_t>(focus_number)];
  return options;
}

struct PdfFacts {
  qint64 bytes = 0;
  int images = 0;
  bool jpeg = false;
  bool gray = false, rgb = false;
};

PdfFacts Inspect(const QString& path) {
  QFile file(path);
  PdfFacts facts;
  if (!file.open(QIODevice::ReadOnly)) return facts;
  const QByteArray pdf = file.readAll();
  facts.bytes = pdf.size();
  facts.images = static_cast<int>(pdf.count("/Subtype /Image"));
  facts.jpeg = pdf.contains("/DCTDecode");
  facts.gray = pdf.contains("/ColorSpace /DeviceGray");
  facts.rgb = pdf.contains("/ColorSpace /DeviceRGB");
  return facts;
}

// How many distinct pictures a sheet stamps.
int DistinctPictures(const Sheet& sheet, const PageMetrics& m, const SheetOptions& options = kOptions) {
  RecordingCanvas canvas;
  DrawSheet(canvas, Shared().tables, m, sheet, options);
  std::set<GlyphId> ids;
  for (const CanvasOp& op : canvas.Ops())
    if (op.Op == CanvasOp::Kind::Stretch) ids.insert(op.Glyph);
  return static_cast<int>(ids.size());
}

// One print job of one A4 page per iteration (begin, the sheet, end), cycling
// through the 36 sheets of a seeded generation pass, or of a column unit's
// class set when `focus_number` names one.
void SheetToPdfJob(benchmark::State& state, QPrinter::ColorMode colorMode, int focus_number = 0) {
  Fixture& f = Shared();
  const SheetTable& sheets = focus_number == 0 ? f.problems->Sheets() : ColumnSet(focus_number);
  SheetOptions options = focus_number == 0 ? kOptions : ColumnOptions(focus_number);
  const QString path = f.dir.filePath(colorMode == QPrinter::GrayScale ? "gray.pdf" : "color.pdf");
  qint64 totalBytes = 0;
  int sheetIndex = 0;
  PdfFacts last;
  int distinct = 0;
  PageMetrics metrics;
  // One printer for the run, one job per sheet, as the print run does.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setColorMode(colorMode);
  printer.setDocName(QStringLiteral("Numoria sheet"));
  for (auto _ : state) {
    const Sheet& sheet = sheets[static_cast<std::size_t>(sheetIndex)];
    {
      QPainter painter;
      if (!painter.begin(&printer)) {
        state.SkipWithError("cannot open the PDF job");
        break;
      }
      // The printable area in the printer's own device units.
      metrics = ComputePageMetrics(printer.width(), printer.height(), 0, 0);
      PainterCanvas canvas(painter);
      options.SheetIndex = sheetIndex + 1;
      DrawSheet(canvas, f.tables, metrics, sheet, options);
      painter.end();
    }
    state.PauseTiming();
    last = Inspect(path);
    totalBytes += last.bytes;
    distinct = DistinctPictures(sheet, metrics, options);
    if (last.images != distinct) state.SkipWithError("a picture was embedded more than once");
    sheetIndex = (sheetIndex + 1) % kSheets;
    state.ResumeTiming();
  }
  state.counters["bytes_per_sheet"] =
      benchmark::Counter(static_cast<double>(totalBytes) / static_cast<double>(state.iterations()));
  state.counters["images"] = last.images;
  state.counters["distinct_pictures"] = distinct;
  state.counters["jpeg"] = last.jpeg ? 1 : 0;
  state.counters["gray"] = last.gray ? 1 : 0;
  state.counters["rgb"] = last.rgb ? 1 : 0;
  state.counters["page_w"] = metrics.PageWidth;
  state.counters["page_h"] = metrics.PageHeight;
  if (last.jpeg) state.SkipWithError("a picture went into the PDF as JPEG");
}

void BM_SheetToPdfJob(benchmark::State& state) { SheetToPdfJob(state, QPrinter::Color); }
void BM_SheetToPdfJobGrayScale(benchmark::State& state) { SheetToPdfJob(state, QPrinter::GrayScale); }
// A column unit's sheet, the unit numbered state.range(0).
void BM_ColumnSheetToPdfJob(benchmark::State& state) {
  SheetToPdfJob(state, QPrinter::Color, static_cast<int>(state.range(0)));
  state.SetLabel(std::string(FocusName(kFocuses[static_cast<std::size_t>(state.range(0))])));
}

// The layouts alone: a whole sheet into the recording canvas at 1200 dpi A4.
void BM_SheetToRecording(benchmark::State& state) {
  Fixture& f = Shared();
  const PageMetrics metrics = ComputePageMetrics(9921, 14031, 0, 0);
  RecordingCanvas canvas;
  int sheetIndex = 0;
  std::size_t ops = 0;
  for (auto _ : state) {
    canvas.Clear();
    DrawSheet(canvas, f.tables, metrics, f.problems->SheetAt(sheetIndex), kOptions);
    ops = canvas.Ops().size();
    benchmark::DoNotOptimize(ops);
    sheetIndex = (sheetIndex + 1) % kSheets;
  }
  state.counters["canvas_ops"] = static_cast<double>(ops);
}

// A column unit's sheet (the unit numbered state.range(0)), its label, strip
// and boxes switched on, as BM_SheetToRecording.
void BM_ColumnSheetToRecording(benchmark::State& state) {
  Fixture& f = Shared();
  const int focus_number = static_cast<int>(state.range(0));
  const SheetTable& sheets = ColumnSet(focus_number);
  SheetOptions options = ColumnOptions(focus_number);
  const PageMetrics metrics = ComputePageMetrics(9921, 14031, 0, 0);
  RecordingCanvas canvas;
  int sheetIndex = 0;
  std::size_t ops = 0;
  for (auto _ : state) {
    canvas.Clear();
    options.SheetIndex = sheetIndex + 1;
    DrawSheet(canvas, f.tables, metrics, sheets[static_cast<std::size_t>(sheetIndex)], options);
    ops = canvas.Ops().size();
    benchmark::DoNotOptimize(ops);
    sheetIndex = (sheetIndex + 1) % kSheets;
  }
  state.counters["canvas_ops"] = static_cast<double>(ops);
  state.SetLabel(std::string(FocusName(kFocuses[static_cast<std::size_t>(focus_number)])));
}

// The answer key of a whole class set (36 sheets, every page) into the
// recording canvas at 1200 dpi A4.
void BM_AnswerKeyToRecording(benchmark::State& state) {
  Fixture& f = Shared();
  const PageMetrics metrics = ComputePageMetrics(9921, 14031, 0, 0);
  const int pages = AnswerKeyPages(metrics, kSheets);
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.Clear();
    for (int page = 0; page < pages; ++page)
      DrawAnswerKeyPage(canvas, f.tables, metrics, f.problems->Sheets(), 482913, 0, kSheets - 1, page);
    benchmark::DoNotOptimize(canvas.Ops().data());
  }
  state.counters["pages"] = pages;
  state.counters["canvas_ops"] = static_cast<double>(canvas.Ops().size());
}

// The same key painted: every page onto one grey 600 dpi A4 picture, cleared
// between pages, through the painter canvas.
void BM_AnswerKeyToImage(benchmark::State& state) {
  Fixture& f = Shared();
  const PageMetrics metrics = ComputePageMetrics(4960, 7016, 0, 0);
  const int pages = AnswerKeyPages(metrics, kSheets);
  QImage image(metrics.PageWidth, metrics.PageHeight, QImage::Format_Grayscale8);
  for (auto _ : state) {
    for (int page = 0; page < pages; ++page) {
      image.fill(Qt::white);
      QPainter painter(&image);
      PainterCanvas canvas(painter);
      DrawAnswerKeyPage(canvas, f.tables, metrics, f.problems->Sheets(), 482913, 0, kSheets - 1, page);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pages"] = pages;
}

BENCHMARK(BM_SheetToPdfJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_SheetToPdfJobGrayScale)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK(BM_ColumnSheetToPdfJob)
    ->DenseRange(FocusNumber(Focus::ColumnAdd2), FocusNumber(Focus::LongDivision2))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK(BM_SheetToRecording)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_ColumnSheetToRecording)
    ->DenseRange(FocusNumber(Focus::ColumnAdd2), FocusNumber(Focus::LongDivision2))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly();
BENCHMARK(BM_AnswerKeyToRecording)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();
BENCHMARK(BM_AnswerKeyToImage)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
