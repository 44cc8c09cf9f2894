// The window printing on the machine's default printer through Qt's print
// engine, as a teacher does on Windows: GO, Cancel during a run, and the rest
// of a stopped run. It prints for real, so it runs only where its printer is
// a test's own: tools/windows/test runs it under Wine, whose printers are
// the private CUPS scheduler's queues, and checks the jobs the scheduler got
// against the lines "expect job: NAME" this program prints, in order.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "printing/walk_away/walk_away.h"
#include "support/app_fakes.h"
#include "support/languages.h"

namespace numoria::test {
namespace {

// Tells tools/windows/test which jobs the printer must have had from this
// test, in order: sheets first..last of `count`, of set `set` (1-based).
void ExpectJobs(int first, int last, int count, std::int32_t set) {
  for (int sheet = first; sheet <= last; ++sheet) {
    std::printf("expect job: Numoria worksheet %d of %d, set %d\n", sheet, count, static_cast<int>(set));
  }
  std::fflush(stdout);
}

QString Joined(const std::vector<QString>& messages) {
  QStringList all(messages.begin(), messages.end());
  return all.join(QStringLiteral(" | "));
}

// GO with three sheets: three jobs, one a sheet, and nothing to say.
TEST(DefaultPrinter, GoPrintsEachSheetAsAJobOfItsOwn) {
  const ScopedLanguage english(English());
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  EXPECT_TRUE(t.Dialogs->Errors.empty()) << Joined(t.Dialogs->Errors).toStdString();
  EXPECT_TRUE(t.Dialogs->Notices.empty()) << Joined(t.Dialogs->Notices).toStdString();
  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_NE(set, 0);
  if (t.Dialogs->Errors.empty()) ExpectJobs(1, 3, 3, set);
}

// Cancel while the second of 36 sheets is on its way: the run stops after
// it, says that two sheets went to the printer's driver (all the engine can
// tell), and offers the rest; chosen, the rest prints sheets 3 to 36 of the
// same set, so the printer has had every sheet of the set once.
TEST(DefaultPrinter, CancelStopsAfterTheSheetOnItsWayAndTheRestCompletesTheSet) {
  const ScopedLanguage english(English());
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  t.RealGate.At = 1;
  bool rest_chosen = false;
  t.Dialogs->OnAction = [&rest_chosen](const QString&) { return rest_chosen = true; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.RealGate.WaitUntilHeld()) << "the second sheet never came";

  QPointer<QProgressDialog> progress = t.WaitForProgress();
  ASSERT_NE(progress, nullptr) << "no progress while the run stood still";
  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  t.RealGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2)) << "the run, then its rest, did not end";

  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Dialogs->Notices.size(), 1u) << Joined(t.Dialogs->Notices).toStdString();
  const QString& stopped = t.Dialogs->Notices[0];
  EXPECT_TRUE(stopped.contains(QStringLiteral("Sheets handed to the printer's driver: 2 of 36.")))
      << stopped.toStdString();
  EXPECT_TRUE(stopped.contains(QStringLiteral("sheets 3–36 of set %1").arg(set))) << stopped.toStdString();
  EXPECT_TRUE(rest_chosen) << "the rest was not offered";
  EXPECT_TRUE(t.Dialogs->Errors.empty()) << Joined(t.Dialogs->Errors).toStdString();
  EXPECT_FALSE(t.Window->Busy());
  if (rest_chosen && t.Dialogs->Errors.empty()) ExpectJobs(1, 36, 36, set);
}

}  // namespace
}  // namespace numoria::test

int main(int argc, char** argv) {
  // It prints on the default printer: only where the caller says that is a
  // test's own.
  bool private_printer = false;
  for (int i = 1; i < argc; ++i) private_printer |= std::strcmp(argv[i], "--the-default-printer-is-a-tests") == 0;
  if (!private_printer) {
    std::fprintf(stderr,
                 "%s prints on the default printer; tools/windows/test runs it against a private scheduler "
                 "(--the-default-printer-is-a-tests)\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  numoria::test::TestTranslations();
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // A window's printer still being made is inside Qt: it ends before Qt.
  numoria::WalkAwayThreads::WaitUntilNone(std::chrono::minutes(1));
  return status;
}
