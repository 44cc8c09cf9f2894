// A press of GO is a new GO only when it is meant as one: the second click of
// a double-click, and the repeats of a key held down on GO, deal no second
// class set. The window's clock is the test's (TestWindow::Now): nothing
// here waits for time to pass.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <chrono>
#include <vector>

#include "support/app_fakes.h"
#include "window/press_guard.h"

namespace numoria::test {
namespace {

using std::chrono::milliseconds;

// Presses at the given times (a monotonic clock in milliseconds), each
// measured against the interval in force as it comes.
TEST(PressGuard, CountsAPressOnlyAnIntervalAfterTheLastThatCounted) {
  struct Press {
    int at, interval;
    bool counts;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
  };
  // clang-format off
  const Case cases[] = {
      {"TheFirstPress",                 {{0, 400, true}}},
      {"TheSameInstantTwice",           {{7, 400, true}, {7, 400, false}}},
      {"ASecondClickWithinTheInterval", {{1000, 400, true}, {1399, 400, false}}},
      {"APressAtTheInterval",           {{1000, 400, true}, {1400, 400, true}}},
      {"APressJustAfterIt",             {{1000, 400, true}, {1401, 400, true}}},
      // Presses that did not count put nothing off: the next is measured from
      // the last that did.
      {"ClicksInARow",                  {{0, 400, true}, {300, 400, false}, {399, 400, false}, {400, 400, true},
                                         {799, 400, false}, {800, 400, true}}},
      // The interval read as the press comes: the system's setting changed.
      {"AShorterIntervalSetMeanwhile",  {{0, 400, true}, {250, 200, true}, {400, 200, false}}},
      {"ALongerIntervalSetMeanwhile",   {{0, 400, true}, {500, 800, false}, {800, 800, true}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressGuard guard;
    for (const Press& p : c.presses) {
      EXPECT_EQ(guard.Accept(milliseconds(p.at), milliseconds(p.interval)), p.counts) << "at " << p.at;
    }
  }
}

TestWindow::Setup WithClock() {
  TestWindow::Setup setup;
  setup.ManualClock = true;
  return setup;
}

milliseconds DoubleClickInterval() { return milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()); }

// GO deals a class set and prints it long before the second click of a
// double-click comes; that click deals no second set. A click just after the
// system's double-click interval is a deliberate GO: a new set, printed.
TEST(GoPress, TheSecondClickOfADoubleClickDealsNoSecondSet) {
  const milliseconds interval = DoubleClickInterval();
  ASSERT_GT(interval.count(), 1);
  struct Case {
    const char* name;
    milliseconds after;  // the second click, after the first
    bool new_go;
  };
  const Case cases[] = {
      {"AtOnce", milliseconds(0), false},
      {"JustWithinTheInterval", interval - milliseconds(1), false},
      {"AtTheInterval", interval, true},
      {"JustAfterTheInterval", interval + milliseconds(1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWindow t(WithClock());
    t.TypeInto("sheetCountEdit", "4");
    auto* go = t.Control<QPushButton>("goButton");
    t.Now = milliseconds(50'000);
    t.ClickGo();
    ASSERT_EQ(t.Device->EndedJobs, 4);
    ASSERT_FALSE(t.Window->Busy());
    const std::int32_t first_set = t.Window->LastSetNumber();

    t.Now += c.after;
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    QTest::mouseClick(go, Qt::LeftButton);
    if (c.new_go) {
      ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
      EXPECT_EQ(t.Device->EndedJobs, 8);
      EXPECT_EQ(t.Device->SetNumber, t.Window->LastSetNumber());
    } else {
      // GO deals before the click returns: nothing was dealt, nothing runs.
      EXPECT_FALSE(t.Window->Busy());
      QCoreApplication::processEvents();
      EXPECT_EQ(finished.count(), 0);
      EXPECT_EQ(t.Device->EndedJobs, 4);
      EXPECT_EQ(t.Window->LastSetNumber(), first_set);
    }
  }
}

// An ignored click puts the next deliberate GO off by nothing: a click one
// interval after the GO counts, however many clicks came in between.
TEST(GoPress, IgnoredClicksPutTheNextGoOffByNothing) {
  const milliseconds interval = DoubleClickInterval();
  TestWindow t(WithClock());
  auto* go = t.Control<QPushButton>("goButton");
  t.Now = milliseconds(50'000);
  t.ClickGo();
  ASSERT_EQ(t.Device->EndedJobs, 1);
  for (const milliseconds at : {interval / 4, interval / 2, interval - milliseconds(1)}) {
    t.Now = milliseconds(50'000) + at;
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_FALSE(t.Window->Busy()) << at.count();
  }
  t.Now = milliseconds(50'000) + interval;
  t.ClickGo();
  EXPECT_EQ(t.Device->EndedJobs, 2);
}

void SendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
  QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
  QApplication::sendEvent(to, &event);
}

// How many GOs a key press on GO makes: pressed and let go at once, or held
// down while the system repeats it (as X11 does, a release and a press each
// time, or as Windows does, presses alone), each repeat an hour after the
// one before, so that no double-click interval is what stops them.
int GosOfKey(Qt::Key key, int repeats, bool with_releases) {
  TestWindow t(WithClock());
  t.ShowActive();
  auto* go = t.Control<QPushButton>("goButton");
  go->setFocus(Qt::OtherFocusReason);
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  t.Now = milliseconds(50'000);
  SendKey(go, QEvent::KeyPress, key, false);
  for (int r = 0; r < repeats; ++r) {
    t.Now += std::chrono::hours(1);
    if (with_releases) SendKey(go, QEvent::KeyRelease, key, true);
    SendKey(go, QEvent::KeyPress, key, true);
    // Whatever a repeat started runs to its end before the next repeat.
    TestWindow::WaitForRuns(finished, finished.count() + (t.Window->Busy() ? 1 : 0));
  }
  t.Now += std::chrono::hours(1);
  SendKey(go, QEvent::KeyRelease, key, false);
  TestWindow::WaitForRuns(finished, finished.count() + (t.Window->Busy() ? 1 : 0));
  return t.Device->EndedJobs;
}

TEST(GoPress, AKeyHeldDownOnGoIsOneGo) {
  // Space presses GO once, however long it is held.
  EXPECT_EQ(GosOfKey(Qt::Key_Space, 0, false), 1);
  EXPECT_EQ(GosOfKey(Qt::Key_Space, 3, true), 1);
  EXPECT_EQ(GosOfKey(Qt::Key_Space, 3, false), 1);
  // Enter and Return are not GO's keys (no button is the window's default):
  // held down, they make no GO either.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    const int once = GosOfKey(key, 0, false);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(GosOfKey(key, 3, true), once);
    EXPECT_EQ(GosOfKey(key, 3, false), once);
  }
}

}  // namespace
}  // namespace numoria::test
