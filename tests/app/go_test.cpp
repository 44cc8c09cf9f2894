// GO and printer setup: what they call, in which order, with what; and what
// the user sees when printing fails.

#include <gtest/gtest.h>

#include <ostream>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/spin_edit.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/languages.h"

namespace numoria::test {
namespace {

// The expected picture of a sheet: runs the real DrawSheet into a recorder, so a test can compare
// a printed job operation by operation. Only the first two sheet options come from the settings;
// the label, focus and remainder word keep their defaults, so the result matches only windows that
// leave those at their defaults too.
std::vector<CanvasOp> Drawn(const Sheet& sheet, QSize page, const PrintSettings& s) {
  RecordingCanvas canvas;
  DrawSheet(canvas, LoadGlyphTables(Glyphs()),
            ComputePageMetrics(page.width(), page.height(), s.GlyphTune, s.AnswerTune), sheet,
            SheetOptions{s.AnswerStrip, s.AnswerBoxes});
  return canvas.Ops();
}

TEST(Go, GeneratesThenPrintsEachSheetWithTheWindowsSettings) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.TypeInto("glyphTuneEdit", "5");
  t.TypeInto("answerTuneEdit", "-4");
  // A click flips a check box, so from the defaults this turns the strip off and the boxes on,
  // which is what the settings expected below say.
  QTest::mouseClick(t.Control<QCheckBox>("answerStripBox"), Qt::LeftButton);
  QTest::mouseClick(t.Control<QCheckBox>("answerBoxesBox"), Qt::LeftButton);

  // The print run starts only once the generation pass has filled the store.
  std::array<std::int32_t, 13> counters_at_print{};
  // Asking for the page size is the first thing a run does with the device, so the counters copied
  // here show the store as it was before any job began. The array starts at zero, so the check
  // below also fails if the hook is never called.
  t.Device->OnPageSize = [&] { counters_at_print = t.Window->Store().Counters(); };
  t.ClickGo();

  EXPECT_EQ(counters_at_print[12], 4536);
  // The page size is asked for once for the whole run, and each job ends before the next begins.
  EXPECT_EQ(t.Device->Log,
            (std::vector<std::string>{"page", "begin 1/3", "end", "begin 2/3", "end", "begin 3/3", "end"}));
  const PrintSettings settings{
      .Sheets = 3, .GlyphTune = 5, .AnswerTune = -4, .AnswerStrip = false, .AnswerBoxes = true};
  // Must hold before the loop, which indexes Jobs by sheet number.
  ASSERT_EQ(t.Device->Jobs.size(), 3u);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(t.Device->Jobs[static_cast<std::size_t>(s)].Ops(),
              Drawn(t.Window->Store().SheetAt(s), t.Device->Page, settings))
        << "job " << s + 1 << " is not sheet " << s;
  }
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

TEST(Go, DefaultsPrintOneSheetWithAnswersAndWithoutBoxes) {
  TestWindow t;
  t.ShowActive();
  t.ClickGo();
  ASSERT_EQ(t.Device->Jobs.size(), 1u);
  EXPECT_EQ(t.Device->Jobs[0].Ops(), Drawn(t.Window->Store().SheetAt(0), t.Device->Page, PrintSettings{}));
}

TEST(Go, EveryGoDealsNewSheets) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "2");
  t.ClickGo();
  // Copies, not references: the second GO refills the same store and appends to the same job list.
  const SheetTable first = t.Window->Store().Sheets();
  const auto first_ops = t.Device->Jobs;
  t.ClickGo();
  EXPECT_NE(t.Window->Store().Sheets(), first);
  // The device keeps the jobs of both runs, 2 + 2 = 4, so indexes 2 and 3 are the second run's
  // sheets.
  ASSERT_EQ(t.Device->Jobs.size(), 4u);
  EXPECT_NE(t.Device->Jobs[2].Ops(), first_ops[0].Ops());
  EXPECT_NE(t.Device->Jobs[3].Ops(), first_ops[1].Ops());
}

// One way for the second of three sheets to fail. An index of -1 switches that failure off, and
// index 1 is the job logged as "begin 2/3".
struct FailureCase {
  const char* name;
  int fail_begin_at;  // 0-based sheet
  int fail_end_at;
  bool throw_while_drawing_sheet_2;
  // The device's log up to the failure. A job that did not open gets neither "end" nor "abort", a
  // refused one has its "end" logged, and one whose drawing threw is closed with "abort".
  std::vector<std::string> log;
};

// Test names show the case by its name only.
inline void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class GoFailure : public ::testing::TestWithParam<FailureCase> {};

// Runs GO twice in one window: first with the failure set up, then with it removed. Every case
// breaks on sheet 2, so the message reports 1 of 3 whatever the cause.
TEST_P(GoFailure, StopsThereShowsTheErrorAndGoWorksAgain) {
  const ScopedLanguage english(English());  // the messages are checked in English
  const FailureCase& c = GetParam();
  // The drawer captures this by reference, so clearing it later repairs the drawing inside the
  // window that already holds the drawer.
  bool armed = c.throw_while_drawing_sheet_2;
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet,
                         const SheetOptions& o) {
    // The count goes up only while armed, so the throw comes on the second sheet drawn and the
    // repaired run is not counted.
    if (armed && ++drawn == 2) throw std::runtime_error("the drawing broke down");
    DrawSheet(canvas, tables, m, sheet, o);
  };
  TestWindow t(false, draw);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.Device->FailBeginAt = c.fail_begin_at;
  t.Device->FailEndAt = c.fail_end_at;
  t.ClickGo();

  EXPECT_EQ(t.Device->Log, c.log);
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  if (c.throw_while_drawing_sheet_2) {
    EXPECT_TRUE(message.contains(QStringLiteral("the drawing broke down"))) << message.toStdString();
  } else {
    EXPECT_TRUE(message.contains(QStringLiteral("out of paper"))) << message.toStdString();
  }
  // What the program knows: the first sheet reached the print queue.
  EXPECT_TRUE(message.contains(QStringLiteral("handed to the print queue before this: 1 of 3")))
      << message.toStdString();
  // No two full stops in a row, as would appear if a reason ending in one were followed by
  // another.
  EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();
  EXPECT_TRUE(t.Window->isVisible());

  // The trouble is over: the next GO prints all three.
  armed = false;
  t.Device->FailBeginAt = t.Device->FailEndAt = -1;
  // Emptied so that the second run's log can be compared whole. Errors is not emptied, so its size
  // staying at 1 shows that the second run added none.
  t.Device->Log.clear();
  t.ClickGo();
  EXPECT_EQ(t.Device->Log,
            (std::vector<std::string>{"page", "begin 1/3", "end", "begin 2/3", "end", "begin 3/3", "end"}));
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Failures, GoFailure,
    ::testing::Values(FailureCase{"JobDoesNotOpen", 1, -1, false, {"page", "begin 1/3", "end", "begin 2/3"}},
                      FailureCase{"JobIsRefused", -1, 1, false, {"page", "begin 1/3", "end", "begin 2/3", "end"}},
                      FailureCase{"DrawingFails", -1, -1, true, {"page", "begin 1/3", "end", "begin 2/3", "abort"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Go, WithoutAnyPrinterTellsWhatToDoThenPrintsOnceOneIsChosen) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("no printer"))) << t.Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("printersetup")));
  EXPECT_TRUE(t.Window->isVisible());

  // In printer setup the user picks printing to a PDF file.
  QTemporaryDir dir;
  const QString chosen = QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf"));
  // Plays the user's part in the dialog: a file name ending in .pdf makes QPrinter write a PDF
  // there, and true reports the dialog as accepted.
  t.Dialogs->OnSetup = [&](QPrinter& p) {
    p.setOutputFileName(chosen);
    return true;
  };
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u);
  // QFileInfo gives size 0 for a file that does not exist, so this checks both that the file was
  // written and that it has content.
  EXPECT_GT(QFileInfo(chosen).size(), 0);
}

TEST(PrinterSetup, OpensTheDialogOnTheOnePrinterEveryTime) {
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  ASSERT_EQ(t.Dialogs->Setups.size(), 2u);
  // Compares addresses: both dialogs must get the window's own printer, not a copy, or the choices
  // made there would not reach the next GO.
  EXPECT_EQ(t.Dialogs->Setups[0], &t.Window->Printer().Get());
  EXPECT_EQ(t.Dialogs->Setups[1], &t.Window->Printer().Get());
  EXPECT_EQ(t.Dialogs->Setups[0]->resolution(), 1200);
}

}  // namespace
}  // namespace numoria::test

namespace numoria::test {
namespace {

// A printer that takes `per_job` for every job, so that a run lasts.
void SlowDown(TestWindow& t, std::chrono::milliseconds per_job) {
  // The delay is captured by value because the hook outlives this call.
  t.Device->OnEndJob = [per_job](int) { std::this_thread::sleep_for(per_job); };
}

TEST(Go, ClicksOnGoDuringARunAreDroppedAndGoWorksAfterIt) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  // 36 jobs of at least 20 ms make the run last 720 ms or more, so it is still going when the
  // second click comes after 50 ms.
  SlowDown(t, std::chrono::milliseconds(20));
  // Set up before the click, so the end of the run cannot be missed.
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  auto* go = t.Control<QPushButton>("goButton");
  // A double click: two clicks 50 ms apart, the second while the run goes on.
  QTest::mouseClick(go, Qt::LeftButton);
  QTest::qWait(50);
  EXPECT_TRUE(t.Window->Busy());
  QTest::mouseClick(go, Qt::LeftButton);
  // Space presses a button just as a click does, so the keyboard must not start a second run
  // either.
  QTest::keyClick(go, Qt::Key_Space);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  // Gives a wrongly queued second run time to start before the counts are checked.
  QTest::qWait(300);
  EXPECT_EQ(finished.count(), 1) << "a second run started";
  // Also catches a second run that has started but not yet finished, as it would have added jobs
  // by now.
  EXPECT_EQ(t.Device->Jobs.size(), 36u);

  // Over: the next GO is a run of its own.
  t.ClickGo();
  EXPECT_EQ(t.Device->Jobs.size(), 72u);
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

TEST(Go, ALongRunShowsItsProgressKeepsTheWindowAliveAndCanBeCancelled) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  // The run lasts at least 36 * 60 = 2160 ms. The waits below take about 300 + 1500 = 1800 ms at
  // most, so there is still something to cancel when the progress appears.
  SlowDown(t, std::chrono::milliseconds(60));
  // The window's own timers keep running while sheets go out.
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(20);
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);

  // Not at once, but once the run has taken half a second, the progress
  // appears over the window.
  QPointer<QProgressDialog> progress = t.Window->findChild<QProgressDialog*>(QStringLiteral("printProgress"));
  // The dialog exists, still hidden, right after the click. The QPointer turns null if the dialog
  // is deleted, which is why the wait below tests it before use.
  ASSERT_NE(progress, nullptr);
  QTest::qWait(300);
  EXPECT_FALSE(progress->isVisible()) << "shown before half a second";
  ASSERT_TRUE(QTest::qWaitFor([&] { return progress && progress->isVisible(); }, 1500));
  EXPECT_TRUE(progress->isModal());
  EXPECT_TRUE(progress->labelText().contains(QStringLiteral(" of 36"))) << progress->labelText().toStdString();
  EXPECT_GT(progress->value(), 0);
  // By half a second a 20 ms timer can fire about 25 times. Were the event loop blocked through
  // each 60 ms job, missed ticks would not be made up and only about 8 would have arrived.
  EXPECT_GT(ticks, 15) << "the window stood still while the run went on";

  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  // Read only after the run has finished, so the number no longer changes and can be compared with
  // the log and the notice.
  const std::size_t printed = t.Device->Jobs.size();
  EXPECT_GT(printed, 0u);
  EXPECT_LT(printed, 36u) << "Cancel did not stop the run";
  // As many "end" entries as jobs: cancelling takes effect between sheets, letting the current job
  // finish.
  EXPECT_EQ(std::count(t.Device->Log.begin(), t.Device->Log.end(), std::string("end")), static_cast<long>(printed))
      << "a sheet was left half done";
  // Cancelling is the user's choice, so it is reported as a notice with the number of sheets
  // handed over, and no error is shown.
  ASSERT_EQ(t.Dialogs->Notices.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(
      QStringLiteral("handed to the print queue: %1 of 36").arg(static_cast<int>(printed))))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  EXPECT_FALSE(t.Window->Busy());
}

TEST(Go, AShortRunShowsNoProgress) {
  TestWindow t;
  t.ShowActive();
  bool shown = false;
  t.Device->OnEndJob = [&](int) {
    // Queued to the window, so the look at the dialog runs from the event loop of the window's
    // thread, where widgets may be touched, and not inside the device's hook.
    QMetaObject::invokeMethod(
        t.Window.get(),
        [&] {
          if (auto* p = t.Window->findChild<QProgressDialog*>()) shown = shown || p->isVisible();
        },
        Qt::QueuedConnection);
  };
  t.ClickGo();
  // Lets checks still waiting in the event queue run before the result is read.
  QTest::qWait(50);
  EXPECT_FALSE(shown);
  EXPECT_EQ(t.Window->findChild<QProgressDialog*>(), nullptr) << "the progress is gone with its run";
}

}  // namespace
}  // namespace numoria::test
