// The rest of a run that got part of its sheets through: the same sheets of
// the same set, with the settings that run used, through the same printer;
// and the answer key, which never takes the sheets' file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <ostream>

#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "window/print_again_dialog.h"
#include "window/spin_edit.h"
#include "window/window_messages.h"

namespace numoria::test {
namespace {

// Sheet `index` (0-based) of the set as a run of `s` draws it.
std::vector<CanvasOp> Drawn(const Sheet& sheet, QSize page, const RunSettings& s, int index) {
  RecordingCanvas canvas;
  DrawSheet(canvas, LoadGlyphTables(Glyphs()),
            ComputePageMetrics(page.width(), page.height(), s.GlyphTune, s.AnswerTune), sheet,
            SheetOptions{.AnswerStrip = s.AnswerStrip,
                         .AnswerBoxes = s.AnswerBoxes,
                         .SheetNumber = s.SheetNumbers,
                         .SetNumber = s.SetNumber,
                         .SheetIndex = index + 1});
  return canvas.Ops();
}

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// A sheet is refused part-way; meanwhile the teacher has changed a
// fine-tune. The rest is the same set's remaining sheets, drawn with the
// settings of the run that failed, and no new set is dealt.
TEST(GoRest, AfterARefusedSheetPrintsTheRestOfTheSameSetWithTheRunsSettings) {
  const ScopedLanguage english(English());
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  t.TypeInto("glyphTuneEdit", "5");
  QTest::mouseClick(t.Control<QCheckBox>("sheetNumbersBox"), Qt::LeftButton);
  t.Device->FailEndAt = 11;  // sheet 12 is refused
  t.Device->EndGate.At = 2;  // the run stands at sheet 3 while the teacher works on
  t.Dialogs->OnAction = [](const QString&) { return true; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());
  const std::int32_t set = t.Window->LastSetNumber();
  const RunSettings run = t.Window->Settings();
  t.TypeInto("glyphTuneEdit", "-3");
  t.Control<SpinEdit>("glyphTuneEdit")->Commit();
  ASSERT_EQ(t.Window->Settings().GlyphTune, -3);
  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));

  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QStringLiteral("sheets 12–36 of set %1").arg(set))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("GO"))) << message.toStdString();
  EXPECT_EQ(t.Dialogs->Actions, std::vector<QString>{QStringLiteral("Print the rest")});
  EXPECT_EQ(t.Window->LastSetNumber(), set) << "the rest dealt a new set";
  EXPECT_EQ(Count(t.Device->Log, "page"), 2);
  EXPECT_EQ(Count(t.Device->Log, "begin 12/36"), 2) << "the refused sheet is the first of the rest";
  EXPECT_EQ(Count(t.Device->Log, "begin 13/36"), 1);
  EXPECT_EQ(Count(t.Device->Log, "begin 36/36"), 1);
  EXPECT_EQ(t.Device->SetNumber, set);

  RunSettings settings = run;
  settings.SetNumber = set;
  ASSERT_EQ(settings.GlyphTune, 5);
  ASSERT_EQ(t.Device->Jobs.size(), 12u + 25u);
  for (int sheet = 11; sheet < 36; ++sheet) {
    EXPECT_TRUE(t.Device->Jobs[static_cast<std::size_t>(sheet + 1)].Ops() ==
                Drawn(t.Window->Store().SheetAt(sheet), t.Device->Page, settings, sheet))
        << "sheet " << sheet + 1 << " of the rest is not the set's, as the run drew it";
  }
  EXPECT_TRUE(t.Dialogs->Notices.empty());
  EXPECT_FALSE(t.Window->Busy());
}

struct StopCase {
  const char* name;
  bool rest_chosen;
};
inline void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class GoStoppedRest : public ::testing::TestWithParam<StopCase> {};

// A run stopped with Cancel offers the rest in its notice; only the button
// prints it.
TEST_P(GoStoppedRest, TheNoticeOffersTheRestAndOnlyItsButtonPrintsIt) {
  const ScopedLanguage english(English());
  const StopCase& c = GetParam();
  TestWindow::Setup setup;
  setup.ManualProgressDelay = true;
  TestWindow t(setup);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "5");
  t.Device->EndGate.At = 1;
  t.Dialogs->OnAction = [&](const QString&) { return c.rest_chosen; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());
  ASSERT_TRUE(t.Delay->Fire());
  QPointer<QProgressDialog> progress = t.Progress();
  ASSERT_TRUE(progress && progress->isVisible());
  QTest::keyClick(progress, Qt::Key_Escape);
  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, c.rest_chosen ? 2 : 1));

  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_GE(t.Dialogs->Notices.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("handed to the print queue: 2 of 5")))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("sheets 3–5 of set %1").arg(set)))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_EQ(t.Dialogs->Actions, std::vector<QString>{QStringLiteral("Print the rest")});
  EXPECT_FALSE(t.Window->Busy());
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), c.rest_chosen ? 2 : 1);
  if (!c.rest_chosen) {
    EXPECT_EQ(t.Device->Jobs.size(), 2u);
    return;
  }
  EXPECT_EQ(t.Device->Log, (std::vector<std::string>{"page", "begin 1/5", "end", "begin 2/5", "end", "page",
                                                     "begin 3/5", "end", "begin 4/5", "end", "begin 5/5", "end"}));
  RunSettings settings = t.Window->Settings();
  settings.SetNumber = set;
  ASSERT_EQ(t.Device->Jobs.size(), 5u);
  for (int sheet = 2; sheet < 5; ++sheet) {
    EXPECT_TRUE(t.Device->Jobs[static_cast<std::size_t>(sheet)].Ops() ==
                Drawn(t.Window->Store().SheetAt(sheet), t.Device->Page, settings, sheet))
        << "sheet " << sheet + 1;
  }
  EXPECT_EQ(t.Dialogs->Notices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, GoStoppedRest,
                         ::testing::Values(StopCase{"RestChosen", true}, StopCase{"RestNotChosen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks for the answer key in print again, and waits for its run if one starts.
void PrintAnswerKey(TestWindow& t) {
  t.Dialogs->OnPrintAgain = [](PrintAgainDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  if (t.Window->Busy()) {
    EXPECT_TRUE(TestWindow::WaitForRuns(finished, 1));
  }
}

// With a PDF file chosen in printer setup, the key asks for a file of its
// own, offered beside the sheets'. A file GO saved sheets to is taken only
// when the teacher says so; the printer settings keep the sheets' file.
TEST(PrintAgainKeyFile, AsksForAFileOfItsOwnAndTakesTheSheetsFileOnlyWhenTold) {
  FakeDevice printer;
  printer.ToFile = true;
  std::vector<QString> files;  // the file of every run, as its device got it
  TestWindow t([&](const PrintTarget& target) {
    files.push_back(target.File);
    return printer.MakeRunDevice();
  });
  t.ShowActive();
  QTemporaryDir dir;
  const QString sheets = QDir(dir.path()).filePath(QStringLiteral("class.pdf"));
  const QString key = QDir(dir.path()).filePath(QStringLiteral("class-解答.pdf"));
  t.Printer().setOutputFileName(sheets);
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_EQ(files, std::vector<QString>{sheets});

  // Cancel in the save dialog: nothing is printed.
  PrintAnswerKey(t);
  EXPECT_EQ(t.Dialogs->PrintAgainAsked, 1);
  EXPECT_EQ(t.Dialogs->PdfFileOffers, std::vector<QString>{key});
  EXPECT_EQ(t.Dialogs->PdfFileTitles, std::vector<QString>{WindowMessages::AnswerKeyFileTitle()});
  EXPECT_EQ(files.size(), 1u);
  EXPECT_EQ(Count(printer.Log, "key 1-3"), 0);
  EXPECT_FALSE(t.Window->Busy());

  // The sheets' file: asked; "no" asks for a file again.
  int asked = 0;
  t.Dialogs->OnPdfFile = [&](const QString& offered) { return ++asked == 1 ? sheets : offered; };
  PrintAnswerKey(t);
  EXPECT_EQ(t.Dialogs->WriteOverAsked, std::vector<QString>{sheets});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(files, (std::vector<QString>{sheets, key}));
  EXPECT_EQ(Count(printer.Log, "key 1-3"), 1);
  EXPECT_EQ(t.Printer().outputFileName(), sheets) << "the key changed the printer settings";

  // "Yes": the teacher's word.
  t.Dialogs->WriteOver = true;
  t.Dialogs->OnPdfFile = [&](const QString&) { return sheets; };
  PrintAnswerKey(t);
  EXPECT_EQ(t.Dialogs->WriteOverAsked.size(), 2u);
  EXPECT_EQ(files.back(), sheets);

  // GO still saves its sheets where printer setup says.
  t.ClickGo();
  EXPECT_EQ(files.back(), sheets);
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

}  // namespace
}  // namespace numoria::test
