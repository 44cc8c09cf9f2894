// The progress of a run comes up once the run has taken half a second, and
// not before. The test says when the half second is over (a delay it fires
// by hand), so nothing here depends on how fast the machine is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/app_fakes.h"
#include "window/progress_delay.h"

namespace numoria::test {
namespace {

using std::chrono::milliseconds;

// Counts the progress dialogs that show themselves.
class ShowCounter final : public QObject {
 public:
  ShowCounter() { qApp->installEventFilter(this); }
  ~ShowCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) != nullptr) ++Shown;
    return false;
  }
  int Shown = 0;
};

TEST(ProgressDelay, TheProgressShowsWhenHalfASecondIsUpAndNotBefore) {
  TestWindow::Setup setup;
  setup.ManualProgressDelay = true;
  TestWindow t(setup);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.Device->EndGate.At = 0;
  ShowCounter shows;
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());

  // The run stands still, its progress made and waiting for its time.
  QCoreApplication::processEvents();
  QPointer<QProgressDialog> progress = t.Progress();
  ASSERT_NE(progress, nullptr);
  EXPECT_FALSE(progress->isVisible()) << "the progress came up before its time";
  EXPECT_EQ(shows.Shown, 0);
  EXPECT_TRUE(t.Delay->Pending());
  EXPECT_EQ(t.Delay->Requested, milliseconds(500));
  EXPECT_EQ(t.Delay->Starts, 1);

  // Half a second is up.
  ASSERT_TRUE(t.Delay->Fire());
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(shows.Shown, 1);

  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  EXPECT_EQ(progress, nullptr) << "the progress outlived its run";
  EXPECT_FALSE(t.Delay->Pending());
  EXPECT_EQ(shows.Shown, 1);
}

TEST(ProgressDelay, ARunThatEndsBeforeHalfASecondNeverShowsIt) {
  TestWindow::Setup setup;
  setup.ManualProgressDelay = true;
  TestWindow t(setup);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  ShowCounter shows;
  t.ClickGo();
  ASSERT_EQ(t.Device->Jobs.size(), 3u);
  EXPECT_EQ(t.Delay->Starts, 1);
  EXPECT_FALSE(t.Delay->Pending()) << "the run's end left its delay running";
  EXPECT_FALSE(t.Delay->Fire());
  QCoreApplication::processEvents();
  EXPECT_EQ(t.Progress(), nullptr);
  EXPECT_EQ(shows.Shown, 0);
}

// The program's own delay: a timer that fires once, unless stopped.
TEST(ProgressDelay, TheProgramsTimerFiresOnceUnlessStopped) {
  TimerProgressDelay delay;
  int fired = 0;
  delay.Start(milliseconds(0), [&] { ++fired; });
  EXPECT_TRUE(delay.Pending());
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 60000));
  EXPECT_FALSE(delay.Pending());

  // Stopped: a later round of events brings nothing. A timer of its own,
  // started after the stop, fires after the stopped one would have.
  delay.Start(milliseconds(0), [&] { ++fired; });
  delay.Stop();
  EXPECT_FALSE(delay.Pending());
  bool later = false;
  QTimer::singleShot(milliseconds(0), [&] { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 60000));
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace numoria::test
