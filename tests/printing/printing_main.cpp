// The printing tests run against a spooler of their own, made before Qt or
// libcups look for printers; they see that spooler and nothing else.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "printing/walk_away/walk_away.h"
#include "support/spooler.h"

namespace numoria::test {
PrivateSpooler* g_spooler = nullptr;
}

#ifdef NUMORIA_SANITIZED_BUILD
// libcups is built without frame pointers: only the slow unwinder sees far
// enough up its stacks for the leak suppressions of tests/lsan.supp to match.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::optional<numoria::test::PrivateSpooler> spooler;
  if (!::testing::GTEST_FLAG(list_tests)) {
    try {
      spooler.emplace();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "cannot start the private print spooler: %s\n", e.what());
      return 1;
    }
    setenv("CUPS_SERVER", spooler->Server().c_str(), 1);
    // Printers announced over DNS-SD stay out of sight: only the scheduler's
    // own queues count.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    numoria::test::g_spooler = &*spooler;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int status = RUN_ALL_TESTS();
  // A window's printer still being made, or a sheet's hand-over, is inside
  // Qt or libcups: it ends before they do, and before the spooler goes.
  numoria::WalkAwayThreads::WaitUntilNone(std::chrono::minutes(1));
  return status;
}
