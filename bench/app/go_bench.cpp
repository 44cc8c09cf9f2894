// GO with 36 sheets, from the click to the last job handed over: to a PDF
// file, and to a queue of a private CUPS scheduler. Reports the peak resident
// memory of the program (VmHWM) alongside.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <ctime>

#include <fstream>
#include <string>

#include "printing/cups/print_service.h"
#include "printing/pdf/pdf_document.h"
#include "problems/problem_store.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/spooler.h"
#include "types/generation.h"
#include "window/focus_box.h"
#include "window/spin_edit.h"

namespace numoria::test {
PrivateSpooler* g_spooler = nullptr;
}

namespace {

using numoria::test::TestWindow;

double StatusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  }
  return -1;
}

// The CPU time of the whole program (every thread), in milliseconds.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The CPU time of the whole machine (every process), in milliseconds.
double MachineCpuMs() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
  stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq;
  return static_cast<double>(user + nice + system + irq + softirq) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Each iteration is timed by the wall clock from the click to the end of the
// run (the work happens on the run's thread, so the benchmark's own CPU time
// of the calling thread says nothing); the program's CPU time over the same
// span is reported beside it.
void RunGos(benchmark::State& state, TestWindow& t) {
  double cpu_ms = 0;
  double wall_ms = 0;
  double machine_ms = 0;
  for (auto _ : state) {
    const double machine_before = MachineCpuMs();
    const double cpu_before = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    t.ClickGo();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    cpu_ms += ProcessCpuMs() - cpu_before;
    machine_ms += MachineCpuMs() - machine_before;
    wall_ms += wall.count() * 1e3;
    state.SetIterationTime(wall.count());
    if (!t.Dialogs->Errors.empty()) {
      state.SkipWithError(t.Dialogs->Errors[0].toStdString().c_str());
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu_ms / n;
  // Everything the machine did meanwhile: the program, the print service and
  // its filters, and whatever else runs.
  state.counters["machine_cpu_ms"] = machine_ms / n;
  state.counters["wall_over_cpu"] = cpu_ms > 0 ? wall_ms / cpu_ms : 0;
  state.counters["sheets_per_go"] = 36;
  state.counters["VmHWM_MB"] = StatusMb("VmHWM");
  state.counters["VmRSS_MB"] = StatusMb("VmRSS");
}

void BM_Go36SheetsToPdfFile(benchmark::State& state) {
  QTemporaryDir dir;
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Window->Printer().WaitUntilReady(std::chrono::seconds(30));
  t.Printer().setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf")));
  t.TypeInto("sheetCountEdit", QStringLiteral("36"));
  RunGos(state, t);
}
BENCHMARK(BM_Go36SheetsToPdfFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);

// The same with a column unit chosen, the unit numbered state.range(0)
// (FocusNumber): fewer problems a sheet, in taller cells.
void BM_Go36ColumnSheetsToPdfFile(benchmark::State& state) {
  const numoria::Focus focus = numoria::kFocuses[static_cast<std::size_t>(state.range(0))];
  QTemporaryDir dir;
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Window->Printer().WaitUntilReady(std::chrono::seconds(30));
  t.Printer().setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf")));
  t.TypeInto("sheetCountEdit", QStringLiteral("36"));
  t.Control<numoria::FocusBox>("focusBox")->Choose(focus);
  RunGos(state, t);
  state.SetLabel(std::string(numoria::FocusName(focus)));
}
BENCHMARK(BM_Go36ColumnSheetsToPdfFile)
    ->Arg(numoria::FocusNumber(numoria::Focus::ColumnAdd3))
    ->Arg(numoria::FocusNumber(numoria::Focus::LongDivision2))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5);

void BM_Go36SheetsToCupsQueue(benchmark::State& state) {
  if (numoria::test::g_spooler == nullptr) {
    state.SkipWithError("no private print spooler");
    return;
  }
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Window->Printer().WaitUntilReady(std::chrono::seconds(30));
  t.TypeInto("sheetCountEdit", QStringLiteral("36"));
  RunGos(state, t);
}
BENCHMARK(BM_Go36SheetsToCupsQueue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(5);

// One sheet's PDF document drawn in memory, as a queue job gets it.
void BM_DrawOneSheetAsPdf(benchmark::State& state) {
  numoria::SeededRandom random(7);
  numoria::ProblemStore store(random);
  numoria::GenerateProblems(store);
  numoria::PrintTarget target;
  target.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  QPrinter engine(QPrinter::HighResolution);
  target.PdfEngine = &engine;
  const numoria::GlyphTables tables = numoria::LoadGlyphTables(numoria::test::Glyphs());
  const QSize page = target.PrintableSize();
  const numoria::PageMetrics m = numoria::ComputePageMetrics(page.width(), page.height(), 0, 0);
  qint64 bytes = 0;
  for (auto _ : state) {
    numoria::PdfDocument document(engine, target, QStringLiteral("sheet"));
    numoria::DrawSheet(*document.NewPage(), tables, m, store.SheetAt(0), numoria::SheetOptions{});
    document.Close();
    bytes = document.Bytes().size();
  }
  state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_DrawOneSheetAsPdf)->Unit(benchmark::kMillisecond);

// One finished sheet handed to the private queue (the scheduler's answer
// included), on one connection as in a run.
void BM_HandOneSheetToTheQueue(benchmark::State& state) {
  if (numoria::test::g_spooler == nullptr) {
    state.SkipWithError("no private print spooler");
    return;
  }
  numoria::PrintTarget target;
  target.Destination = numoria::PrintTarget::Kind::Queue;
  target.Queue = QString::fromLatin1(numoria::test::PrivateSpooler::kQueue);
  target.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  QPrinter engine(QPrinter::HighResolution);
  numoria::PdfDocument document(engine, target, QStringLiteral("sheet"));
  document.NewPage();
  document.Close();
  numoria::PrintService service(std::chrono::seconds(30));
  for (auto _ : state) {
    if (service.Print(target, document.Bytes(), QStringLiteral("Numoria benchmark"))) {
      state.SkipWithError("the queue did not take the job");
      break;
    }
  }
}
BENCHMARK(BM_HandOneSheetToTheQueue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto spooler = numoria::test::StartSpoolerForBenchmarks();
  numoria::test::g_spooler = spooler.get();
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
