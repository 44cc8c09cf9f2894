// The command line against a private CUPS scheduler: from starting
// `numoria --print --sheets 1` to its first (and only) sheet being accepted
// by the scheduler, which is when the program exits. Also `--pdf`, which
// needs no print service at all, for comparison.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

#include "support/spooler.h"

namespace {

// Runs the program to its end; the wall time it took, or nothing when it
// failed (the benchmark then says so).
std::optional<double> SecondsToRun(const QStringList& args) {
  QProcess p;
  const auto start = std::chrono::steady_clock::now();
  p.start(QStringLiteral(NUMORIA_EXE), args);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TimeRuns(benchmark::State& state, const QStringList& args) {
  for (auto _ : state) {
    const std::optional<double> seconds = SecondsToRun(args);
    if (!seconds) {
      state.SkipWithError("the program failed");
      return;
    }
    state.SetIterationTime(*seconds);
  }
}

bool g_have_spooler = false;

void BM_FirstSheetToTheQueue(benchmark::State& state) {
  if (!g_have_spooler) {
    state.SkipWithError("no private print spooler");
    return;
  }
  TimeRuns(state, {QStringLiteral("--print"), QStringLiteral("--sheets"), QStringLiteral("1")});
}
BENCHMARK(BM_FirstSheetToTheQueue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);

void BM_FirstSheetToANamedQueue(benchmark::State& state) {
  if (!g_have_spooler) {
    state.SkipWithError("no private print spooler");
    return;
  }
  TimeRuns(state, {QStringLiteral("--print=") + QString::fromLatin1(numoria::test::PrivateSpooler::kQueue),
                   QStringLiteral("--sheets"), QStringLiteral("1")});
}
BENCHMARK(BM_FirstSheetToANamedQueue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);

void BM_OneSheetToAPdfFile(benchmark::State& state) {
  QTemporaryDir dir;
  TimeRuns(state, {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf"))});
}
BENCHMARK(BM_OneSheetToAPdfFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The system's D-Bus and avahi stay reachable, as on a teacher's computer:
  // libcups looks for printers on the network through them.
  const auto spooler = numoria::test::StartSpoolerForBenchmarks();
  g_have_spooler = spooler != nullptr;
  QCoreApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
