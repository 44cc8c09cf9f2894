// GO when the print service fails under it: it says so in plain words while
// the window goes on working, nothing half done reaches the printer, and the
// next GO in the same window works once the trouble is gone.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <ostream>

#include "support/app_fakes.h"
#include "support/spooler.h"
#include "through_spooler.h"

namespace numoria::test {
namespace {

using std::chrono::milliseconds;

struct FaultCase {
  const char* name;
  std::function<void(PrivateSpooler&)> fault;  // done once the first job of a run is in
  std::function<void(PrivateSpooler&)> mend;
  const char* says;  // in the dialog
};

inline void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ServiceFault : public ThroughSpooler, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ServiceFault, IsToldInPlainWordsWithoutStoppingTheWindowAndGoWorksOnceItIsMended) {
  const FaultCase& c = GetParam();
  g_spooler->AddQueue();
  // The trouble starts once the first sheet is through to the printer (so
  // that it does not cut that job off on its way from the queue to the
  // printer), while the second is being drawn.
  // Once the fault is there, the run's thread posts a call to the window's
  // thread: the window goes on working while the run waits on the service
  // if that call is handled before the run is over.
  int runs_over = 0;
  int runs_over_when_handled = -1;
  QObject context;
  TestWindow t(AfterFirstJobOfFirstRun(
      [this, &c, &context, &runs_over, &runs_over_when_handled] {
        NewCompletedJobs(1);
        c.fault(*g_spooler);
        QMetaObject::invokeMethod(
            &context, [&] { runs_over_when_handled = runs_over; }, Qt::QueuedConnection);
      },
      milliseconds(4000)));
  QObject::connect(t.Window.get(), &MainWindow::runFinished, &context, [&] { ++runs_over; });
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  EXPECT_EQ(runs_over_when_handled, 0) << "the window stood still while the run waited";

  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("handed to the print queue before this: 1 of 3")))
      << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("No such file"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();

  // Mended: the next GO in the same window prints.
  c.mend(*g_spooler);
  const std::size_t kept_before_mend = WaitForKeptFiles(1).size();
  t.TypeInto("sheetCountEdit", "1");
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  const std::vector<std::string> files = WaitForKeptFiles(kept_before_mend + 1);
  EXPECT_GE(files.size(), kept_before_mend + 1) << "nothing was printed after the trouble was over";
  // Whatever reached the printer is whole.
  for (const std::string& file : files) EXPECT_EQ(Pages(file), 1) << file;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, ServiceFault,
    ::testing::Values(
        FaultCase{"SchedulerStopsAnswering", [](PrivateSpooler& s) { s.StopScheduler(); },
                  [](PrivateSpooler& s) { s.ContinueScheduler(); }, "does not answer"},
        FaultCase{"SchedulerIsKilled", [](PrivateSpooler& s) { s.KillScheduler(); },
                  [](PrivateSpooler& s) { s.RestartScheduler(); }, "is not running"},
        FaultCase{"QueueIsDeleted", [](PrivateSpooler& s) { s.RemoveQueue(); },
                  [](PrivateSpooler& s) { s.AddQueue(); }, "no longer exists"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ThroughSpooler, AStoppedSchedulerAtStartDoesNotHoldUpTheWindow) {
  g_spooler->AddQueue();
  g_spooler->StopScheduler();
  TestWindow::Setup setup;
  setup.RealPrinter = true;
  setup.ReplyLimit = milliseconds(3000);
  TestWindow t(setup);
  t.ShowActive();
  // The printer cannot be made yet; GO waits for it, then says why it gave up.
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("does not answer"))) << t.Dialogs->Errors[0].toStdString();

  g_spooler->ContinueScheduler();
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.Window->Printer().Ready(); }, 30000));
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  EXPECT_EQ(NewCompletedJobs(1), 1);
}

// printersetup while the printer cannot be made yet (the print service does
// not answer): the waiting dialog comes up over a window that goes on, and
// the print dialog opens as soon as the service answers.
TEST_F(ThroughSpooler, PrinterSetupWaitsForAStoppedSchedulerThenOpens) {
  g_spooler->AddQueue();
  g_spooler->StopScheduler();
  TestWindow::Setup setup;
  setup.RealPrinter = true;
  TestWindow t(setup);
  t.ShowActive();
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  EXPECT_TRUE(t.Window->Busy());
  EXPECT_TRUE(t.Dialogs->Setups.empty());
  QProgressDialog* waiting = t.WaitForProgress();
  ASSERT_NE(waiting, nullptr) << "no waiting dialog while the window waits for the printer";
  EXPECT_EQ(waiting->labelText(), QStringLiteral("Waiting for the print service…"));
  EXPECT_FALSE(t.Window->Printer().Ready());

  g_spooler->ContinueScheduler();
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.Dialogs->SetupsDone == 1; }, 60000)) << "the print dialog never opened";
  EXPECT_EQ(t.Dialogs->Setups[0], &t.Window->Printer().Get());
  EXPECT_EQ(t.Progress(), nullptr);
  EXPECT_FALSE(t.Window->Busy());
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

// ... gives up after the reply limit and says why; Escape ends the wait
// quietly.
TEST_F(ThroughSpooler, PrinterSetupGivesUpOnAStoppedSchedulerOrIsCancelled) {
  g_spooler->AddQueue();
  g_spooler->StopScheduler();
  {
    TestWindow::Setup setup;
    setup.RealPrinter = true;
    setup.ReplyLimit = milliseconds(2000);
    TestWindow t(setup);
    t.ShowActive();
    QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.Dialogs->Errors.empty(); }, 60000)) << "the wait never ended";
    EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("does not answer"))) << t.Dialogs->Errors[0].toStdString();
    EXPECT_TRUE(t.Dialogs->Setups.empty());
    EXPECT_EQ(t.Progress(), nullptr);
    EXPECT_FALSE(t.Window->Busy());
    // The printer is made once the service answers, before the window goes.
    g_spooler->ContinueScheduler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.Window->Printer().Ready(); }, 60000));
  }
  g_spooler->StopScheduler();
  {
    TestWindow::Setup setup;
    setup.RealPrinter = true;
    TestWindow t(setup);
    t.ShowActive();
    QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
    QPointer<QProgressDialog> waiting = t.WaitForProgress();
    ASSERT_NE(waiting, nullptr);
    QTest::keyClick(waiting, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting == nullptr; }, 60000)) << "Escape did not end the wait";
    EXPECT_FALSE(t.Window->Busy());
    // The window closes at once: nothing is going out.
    EXPECT_TRUE(t.Window->close());
    EXPECT_EQ(t.Dialogs->StopAndCloseAsked, 0);
    EXPECT_TRUE(t.Dialogs->Setups.empty());
    EXPECT_TRUE(t.Dialogs->Errors.empty());
    g_spooler->ContinueScheduler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.Window->Printer().Ready(); }, 60000));
  }
}

TEST_F(ThroughSpooler, ADoubleClickOnGoPrintsTheSheetsOnce) {
  g_spooler->AddQueue();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  ASSERT_TRUE(t.Window->Printer().WaitUntilReady(std::chrono::seconds(30)));
  t.TypeInto("sheetCountEdit", "36");
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  auto* go = t.Control<QPushButton>("goButton");
  QTest::mouseClick(go, Qt::LeftButton);
  QTest::mouseClick(go, Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  EXPECT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  EXPECT_EQ(NewCompletedJobs(36), 36);
  // Both clicks have been handled (events are taken in order), and the run
  // is over: every job the scheduler got, in any state.
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(NewJobs().size(), 36u) << "sheets were printed twice";
}

// Nothing of a run goes through the temporary folder: a full one changes
// nothing (root only: it mounts a small filesystem).
TEST_F(ThroughSpooler, AFullTemporaryFolderDoesNotTouchTheJobs) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
  g_spooler->AddQueue();
  QTemporaryDir dir;
  const std::string full = QDir(dir.path()).filePath(QStringLiteral("tmp")).toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(full)));
  ASSERT_EQ(RunTool({"mount", "-t", "tmpfs", "-o", "size=40k", "tmpfs", full}), 0);
  RunTool({"dd", "if=/dev/zero", "of=" + full + "/filler", "bs=4k", "count=100"});
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", QByteArray::fromStdString(full));

  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();

  qputenv("TMPDIR", tmpdir);
  RunTool({"umount", full});
  EXPECT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  EXPECT_EQ(NewCompletedJobs(3), 3);
  for (const std::string& file : WaitForKeptFiles(3)) EXPECT_EQ(Pages(file), 1) << file;
}

}  // namespace
}  // namespace numoria::test
