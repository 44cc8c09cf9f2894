// GO with 36 sheets, from the click to the last job handed over: to PDF files,
// and to a queue of a private CUPS scheduler. Reports the peak resident
// memory of the program (VmHWM) alongside.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <string>

#include "app/spin_edit.h"
#include "support/app_fakes.h"
#include "support/spooler.h"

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

void SetSheets(TestWindow& t, const QString& text) {
  auto* spin = t.Control<numoria::SpinEdit>("sheetCountEdit");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, text);
}

void RunGos(benchmark::State& state, TestWindow& t) {
  for (auto _ : state) {
    t.ClickGo();
    if (!t.Dialogs->Errors.empty()) {
      state.SkipWithError(t.Dialogs->Errors[0].toStdString().c_str());
      break;
    }
  }
  state.counters["sheets_per_go"] = 36;
  state.counters["VmHWM_MB"] = StatusMb("VmHWM");
  state.counters["VmRSS_MB"] = StatusMb("VmRSS");
}

void BM_Go36SheetsToPdfFiles(benchmark::State& state) {
  QTemporaryDir dir;
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf")));
  SetSheets(t, QStringLiteral("36"));
  RunGos(state, t);
}
BENCHMARK(BM_Go36SheetsToPdfFiles)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_Go36SheetsToCupsQueue(benchmark::State& state) {
  if (numoria::test::g_spooler == nullptr) {
    state.SkipWithError("no private print spooler");
    return;
  }
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  SetSheets(t, QStringLiteral("36"));
  RunGos(state, t);
}
BENCHMARK(BM_Go36SheetsToCupsQueue)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::optional<numoria::test::PrivateSpooler> spooler;
  try {
    spooler.emplace();
    spooler->AddQueue();
    setenv("CUPS_SERVER", spooler->Server().c_str(), 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    numoria::test::g_spooler = &*spooler;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no private print spooler (%s): the CUPS benchmark is skipped\n", e.what());
    spooler.reset();
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
