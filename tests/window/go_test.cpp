// GO and printer setup: what they call, in which order, with what; and what
// the user sees when printing fails.

#include <gtest/gtest.h>

#include <ostream>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

std::vector<CanvasOp> Drawn(const Sheet& sheet, QSize page, const RunSettings& s) {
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
  QTest::mouseClick(t.Control<QCheckBox>("answerStripBox"), Qt::LeftButton);
  QTest::mouseClick(t.Control<QCheckBox>("answerBoxesBox"), Qt::LeftButton);

  // The print run starts only once the generation pass has filled the store.
  std::array<std::int32_t, 13> counters_at_print{};
  t.Device->OnPageSize = [&] { counters_at_print = t.Window->Store().Counters(); };
  t.ClickGo();

  EXPECT_EQ(counters_at_print[12], 4536);
  EXPECT_EQ(t.Device->Log,
            (std::vector<std::string>{"page", "begin 1/3", "end", "begin 2/3", "end", "begin 3/3", "end"}));
  const RunSettings settings{
      .Sheets = 3, .GlyphTune = 5, .AnswerTune = -4, .AnswerStrip = false, .AnswerBoxes = true};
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
  EXPECT_EQ(t.Device->Jobs[0].Ops(), Drawn(t.Window->Store().SheetAt(0), t.Device->Page, RunSettings{}));
}

TEST(Go, EveryGoDealsNewSheets) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "2");
  t.ClickGo();
  const SheetTable first = t.Window->Store().Sheets();
  const auto first_ops = t.Device->Jobs;
  t.ClickGo();
  EXPECT_NE(t.Window->Store().Sheets(), first);
  ASSERT_EQ(t.Device->Jobs.size(), 4u);
  EXPECT_NE(t.Device->Jobs[2].Ops(), first_ops[0].Ops());
  EXPECT_NE(t.Device->Jobs[3].Ops(), first_ops[1].Ops());
}

struct FailureCase {
  const char* name;
  int fail_begin_at;  // 0-based sheet
  int fail_end_at;
  bool throw_while_drawing_sheet_2;
  std::vector<std::string> log;
};

// Test names show the case by its name only.
inline void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class GoFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GoFailure, StopsThereShowsTheErrorAndGoWorksAgain) {
  const ScopedLanguage english(English());  // the messages are checked in English
  const FailureCase& c = GetParam();
  bool armed = c.throw_while_drawing_sheet_2;
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet,
                         const SheetOptions& o) {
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
  EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();
  EXPECT_TRUE(t.Window->isVisible());

  // The trouble is over: the next GO prints all three.
  armed = false;
  t.Device->FailBeginAt = t.Device->FailEndAt = -1;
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
  t.Dialogs->OnSetup = [&](QPrinter& p) {
    p.setOutputFileName(chosen);
    return true;
  };
  ASSERT_TRUE(t.ClickPrinterSetup());
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_GT(QFileInfo(chosen).size(), 0);
}

TEST(PrinterSetup, OpensTheDialogOnTheOnePrinterEveryTime) {
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  ASSERT_TRUE(t.ClickPrinterSetup());
  ASSERT_TRUE(t.ClickPrinterSetup());
  ASSERT_EQ(t.Dialogs->Setups.size(), 2u);
  EXPECT_EQ(t.Dialogs->Setups[0], &t.Window->Printer().Get());
  EXPECT_EQ(t.Dialogs->Setups[1], &t.Window->Printer().Get());
  EXPECT_EQ(t.Dialogs->Setups[0]->resolution(), 1200);
}

}  // namespace
}  // namespace numoria::test

namespace numoria::test {
namespace {

// The runs below stand still where the test says (the fake printer's gate at
// the end of a job) until the test lets them go on, so what the window does
// meanwhile does not depend on how fast the machine is.

int Count(const std::vector<std::string>& log, const char* entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), std::string(entry)));
}

TEST(Go, IsIgnoredWhileARunIsOnAndWorksAfterIt) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.Device->EndGate.At = 0;
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  t.Window->onGo();
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld()) << "the run never reached its first sheet's end";
  EXPECT_TRUE(t.Window->Busy());
  EXPECT_FALSE(t.Control<QPushButton>("goButton")->isEnabled());
  EXPECT_FALSE(t.Control<QPushButton>("printerSetupButton")->isEnabled());

  // GO again (a double click, a key press), and the hidden commands: none of
  // them deals or prints anything while the run is on.
  const SheetTable dealt = t.Window->Store().Sheets();
  t.Window->onGo();
  t.Window->Developer().onPrint();
  t.Window->Developer().onGenerate();
  EXPECT_EQ(t.Window->Store().Sheets(), dealt) << "the sheets being printed were dealt again";
  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  EXPECT_EQ(Count(t.Device->Log, "page"), 1) << "a second run started";
  EXPECT_EQ(t.Device->Jobs.size(), 3u);
  EXPECT_FALSE(t.Window->Busy());
  EXPECT_TRUE(t.Control<QPushButton>("goButton")->isEnabled());

  // Over: the next GO is a run of its own.
  t.ClickGo();
  EXPECT_EQ(finished.count(), 2);
  EXPECT_EQ(Count(t.Device->Log, "page"), 2);
  EXPECT_EQ(t.Device->Jobs.size(), 6u);
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

struct StopCase {
  const char* name;
  std::function<void(QProgressDialog*)> stop;
};

inline void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class GoStopped : public ::testing::TestWithParam<StopCase> {};

// A long run shows its progress over the window while the window goes on;
// Cancel and Escape both stop it after the sheet being handed over, the
// progress staying up until the run has stopped.
TEST_P(GoStopped, AfterTheSheetOnItsWayWithTheProgressUpUntilThen) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  t.Device->EndGate.At = 1;
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());

  // The window's own timer brings the progress up while the run stands.
  QPointer<QProgressDialog> progress = t.WaitForProgress();
  ASSERT_NE(progress, nullptr) << "no progress while the run stood still";
  // It leaves the window free, so that its close button still asks.
  EXPECT_FALSE(progress->isModal());
  EXPECT_TRUE(progress->labelText().contains(QStringLiteral("sheet 2 of 36"))) << progress->labelText().toStdString();
  EXPECT_EQ(progress->findChild<QProgressBar*>()->value(), 1);

  GetParam().stop(progress);
  EXPECT_TRUE(progress && progress->isVisible()) << "the progress went while the run was still on";
  EXPECT_EQ(progress->labelText(), QStringLiteral("Stopping after this sheet…"));
  EXPECT_EQ(finished.count(), 0);

  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  EXPECT_EQ(t.Device->Jobs.size(), 2u) << "the run did not stop after the sheet on its way";
  EXPECT_EQ(Count(t.Device->Log, "end"), 2) << "a sheet was left half done";
  ASSERT_EQ(t.Dialogs->Notices.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("handed to the print queue: 2 of 36")))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  EXPECT_FALSE(t.Window->Busy());
  EXPECT_EQ(progress, nullptr) << "the progress outlived its run";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ways, GoStopped,
    ::testing::Values(
        StopCase{"Cancel", [](QProgressDialog* p) {
          auto* cancel = p->findChild<QPushButton*>();
          ASSERT_NE(cancel, nullptr);
          QTest::mouseClick(cancel, Qt::LeftButton);
        }},
        StopCase{"Escape", [](QProgressDialog* p) { QTest::keyClick(p, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A run that has ended shows nothing of itself again: its progress is gone
// before its message comes up (a message box runs an event loop of its own,
// in which a progress still there could show itself), and after a run that
// went well.
TEST(Go, TheProgressIsGoneBeforeTheRunsMessage) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.Device->FailEndAt = 1;
  t.Device->EndGate.At = 1;
  bool progress_at_message = true;
  t.Dialogs->OnMessage = [&] { progress_at_message = t.Progress() != nullptr; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());
  ASSERT_NE(t.WaitForProgress(), nullptr);
  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_FALSE(progress_at_message) << "the progress was still there under the error";

  t.Device->FailEndAt = -1;
  t.ClickGo();
  EXPECT_EQ(t.Progress(), nullptr) << "the progress outlived its run";
}

struct CloseCase {
  const char* name;
  bool stop_and_close;                     // the teacher's answer
  std::function<bool(TestWindow&)> close;  // whether the window closed at once
};

inline void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseDuringARun : public ::testing::TestWithParam<CloseCase> {};

// Closing the window while sheets are going out asks first. Stopping ends
// the run after the sheet on its way, tells what went through, then closes;
// keeping on changes nothing.
TEST_P(CloseDuringARun, AsksThenStopsAndClosesOrKeepsPrinting) {
  const ScopedLanguage english(English());  // the messages are checked in English
  const CloseCase& c = GetParam();
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.Device->EndGate.At = 0;
  t.Dialogs->StopAndClose = c.stop_and_close;
  bool open_at_notice = false;
  t.Dialogs->OnMessage = [&] { open_at_notice = t.Window->isVisible(); };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());
  ASSERT_NE(t.WaitForProgress(), nullptr);

  EXPECT_FALSE(c.close(t)) << "the window closed while sheets were going out";
  EXPECT_EQ(t.Dialogs->StopAndCloseAsked, 1);
  EXPECT_TRUE(t.Window->isVisible());
  EXPECT_TRUE(t.Window->Busy());
  // Asked once: closing again while the run stops does not ask again.
  if (c.stop_and_close) {
    EXPECT_FALSE(t.Window->close());
    EXPECT_EQ(t.Dialogs->StopAndCloseAsked, 1);
  }

  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  if (c.stop_and_close) {
    EXPECT_EQ(t.Device->Jobs.size(), 1u);
    ASSERT_EQ(t.Dialogs->Notices.size(), 1u);
    EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("handed to the print queue: 1 of 3")))
        << t.Dialogs->Notices[0].toStdString();
    EXPECT_TRUE(open_at_notice) << "the window closed before the notice";
    EXPECT_TRUE(t.Dialogs->Actions.empty()) << "a window about to close offered the rest";
    EXPECT_FALSE(t.Window->isVisible()) << "the window did not close once the run had stopped";
  } else {
    EXPECT_EQ(t.Device->Jobs.size(), 3u);
    EXPECT_TRUE(t.Dialogs->Notices.empty());
    EXPECT_TRUE(t.Window->isVisible());
  }
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  EXPECT_EQ(t.Progress(), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseDuringARun,
    ::testing::Values(
        CloseCase{"StopAndClose", true, [](TestWindow& t) { return t.Window->close(); }},
        CloseCase{"KeepPrinting", false, [](TestWindow& t) { return t.Window->close(); }},
        // Quitting closes every window, the progress among them.
        CloseCase{"QuitStopAndClose", true, [](TestWindow& t) {
          QApplication::closeAllWindows();
          // The progress, closed first, hands the closing on to the window.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
          return !t.Window->isVisible();
        }},
        CloseCase{"QuitKeepPrinting", false, [](TestWindow& t) {
          QApplication::closeAllWindows();
          // The progress, closed first, hands the closing on to the window.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
          return !t.Window->isVisible();
        }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Go, WithNoRunOnClosingIsImmediate) {
  TestWindow t;
  t.ShowActive();
  t.ClickGo();
  EXPECT_TRUE(t.Window->close());
  EXPECT_EQ(t.Dialogs->StopAndCloseAsked, 0);
  EXPECT_FALSE(t.Window->isVisible());
}

}  // namespace
}  // namespace numoria::test
