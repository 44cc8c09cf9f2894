// GO through a real print spooler: jobs, pages, and what happens when the
// spooler has no printer or stops taking jobs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "printing/cups/queue_device.h"
#include "render/answer_key.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "support/spooler.h"
#include "through_spooler.h"
#include "window/print_again_dialog.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// Checks the route from GO to paper both ways: each kept file is rendered and compared with
// freshly drawn pictures of all three sheets, so a job has to match its own sheet and differ from
// the other two.
TEST_F(ThroughSpooler, ThreeSheetsAreThreeJobsOfOnePageEachAndEachIsItsSheet) {
  g_spooler->AddQueue();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  QPrinter& printer = t.Window->Printer().Get();
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  // The layout is asked for its paintable area at 1200 dots per inch, so this also fails when the
  // printer runs at another resolution.
  EXPECT_EQ(QSize(printer.width(), printer.height()), printer.pageLayout().paintRectPixels(1200).size());

  EXPECT_EQ(NewCompletedJobs(3), 3);
  const std::vector<std::string> files = WaitForKeptFiles(3);
  // Stops the test here because the loop below indexes three files.
  ASSERT_EQ(files.size(), 3u);
  QTemporaryDir scratch;
  std::vector<QImage> pages;
  for (int s = 0; s < 3; ++s) {
    const std::string& file = files[static_cast<std::size_t>(s)];
    // The files have to come in the order the sheets were sent: index 0 must carry "1_of_3", index
    // 2 "3_of_3".
    EXPECT_NE(file.find("numoria_worksheet_" + std::to_string(s + 1) + "_of_3"), std::string::npos) << file;
    EXPECT_EQ(Pages(file), 1) << file;
    pages.push_back(Rendered(file, scratch.path()));
    ASSERT_FALSE(pages.back().isNull()) << file;
  }
  // Each job is its own sheet, and clearly not one of the others.
  for (int job = 0; job < 3; ++job) {
    for (int sheet = 0; sheet < 3; ++sheet) {
      // The expected picture is drawn with the printer's own layout and resolution and is given
      // the rendered page's size, so the two can be compared.
      const double d = Mismatch(pages[static_cast<std::size_t>(job)],
                                Expected(printer.pageLayout(), printer.resolution(), t.Window->Store().SheetAt(sheet),
                                         RunSettings{}, pages[static_cast<std::size_t>(job)].size()));
      // For looking into a mismatch: set the variable to an existing folder, as QImage::save makes
      // none. The sheet pictures are written again for each job, so those of the last job remain.
      if (qEnvironmentVariableIsSet("NUMORIA_SAVE_PAGES")) {
        const QDir out(qEnvironmentVariable("NUMORIA_SAVE_PAGES"));
        pages[static_cast<std::size_t>(job)].save(out.filePath(QStringLiteral("job%1.png").arg(job + 1)));
        Expected(printer.pageLayout(), printer.resolution(), t.Window->Store().SheetAt(sheet), RunSettings{},
                 pages[static_cast<std::size_t>(job)].size())
            .save(out.filePath(QStringLiteral("sheet%1.png").arg(sheet + 1)));
      }
      // Of the nine pairs three must stay below 0.02 and six must exceed 0.05. A value between,
      // such as 0.03, fails either way, which keeps a blurred result from passing as a match or as
      // a difference.
      if (sheet == job) {
        EXPECT_LT(d, 0.02) << "job " << job + 1 << " does not look like sheet " << sheet + 1;
      } else {
        EXPECT_GT(d, 0.05) << "job " << job + 1 << " looks like sheet " << sheet + 1 << " too";
      }
    }
  }
}

// No queue is added before the window is made, so the first GO has nowhere to print. The same
// window must then recover through printer setup, without being made again.
TEST_F(ThroughSpooler, WithoutPrintersGoTellsWhatToDoAndWorksOnceOneIsChosen) {
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].startsWith(QStringLiteral("There is no printer")))
      << t.Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(t.Window->isVisible());

  // A printer is installed, and the user picks it in printer setup.
  g_spooler->AddQueue();
  // Plays the user's part in the setup dialog. Qt lets a printer made without any queue write PDF,
  // so the native format is chosen along with the queue's name.
  t.Dialogs->OnSetup = [](QPrinter& p) {
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(QString::fromLatin1(PrivateSpooler::kQueue));
    return true;
  };
  ASSERT_TRUE(t.ClickPrinterSetup());
  t.ClickGo();
  // Errors are collected over the whole test: still one means that the second GO added none.
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  EXPECT_EQ(NewCompletedJobs(1), 1);
}

// Of three sheets the first goes through, the second is refused and the third must not be tried.
// The message has to give the reason, the queue and the count of 1 of 3.
TEST_F(ThroughSpooler, AQueueThatStopsTakingJobsStopsTheRunAndKeepsTheFirstJob) {
  g_spooler->AddQueue();
  // The queue turns jobs away from the second job of the first run on.
  TestWindow t(AfterFirstJobOfFirstRun([] { g_spooler->Reject(); }));
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QStringLiteral("is not accepting print jobs"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromLatin1(PrivateSpooler::kQueue))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("handed to the print queue before this: 1 of 3")))
      << message.toStdString();
  // Guards against a doubled full stop where the message's parts are joined.
  EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();
  EXPECT_EQ(NewCompletedJobs(1), 1);
  // The completed count alone would not show a refused job that was left in another state.
  EXPECT_EQ(NewJobs().size(), 1u) << "a refused job reached the scheduler";

  // Once the queue takes jobs again, so does GO in the same window.
  g_spooler->Accept();
  t.TypeInto("sheetCountEdit", "1");
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u);
  // Jobs are counted from the start of the test: one from the stopped run and one from this.
  EXPECT_EQ(NewCompletedJobs(2), 2);
}

TEST_F(ThroughSpooler, AJobInterruptedWhileDrawingNeverReachesThePrinter) {
  g_spooler->AddQueue();
  // Declared before the window, since the drawer given to it holds a reference to this count.
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& c, const GlyphTables& g, const PageMetrics& m, const Sheet& s, const SheetOptions& o) {
    DrawSheet(c, g, m, s, o);
    // Thrown after the sheet is fully drawn, so the job being dropped already has content. The
    // count goes on rising, so just the second drawing fails.
    if (++drawn == 2) throw std::runtime_error("interrupted");
  };
  TestWindow t(/*real_printer=*/true, draw);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_EQ(NewCompletedJobs(1), 1);
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  ASSERT_EQ(jobs.size(), 1u) << "the interrupted sheet reached the scheduler";
  EXPECT_NE(jobs[0].Name.find("1 of 3"), std::string::npos)
      << "name [" << jobs[0].Name << "] state " << jobs[0].State << " id " << jobs[0].Id;
}

TEST_F(ThroughSpooler, PrintingToAFileThatCannotBeWrittenTellsSo) {
  g_spooler->AddQueue();
  QTemporaryDir dir;
  // A regular file stands where the path needs a folder, so saving fails even for root, whom
  // folder permissions would not stop.
  QFile blocker(QDir(dir.path()).filePath(QStringLiteral("regular-file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Dialogs->OnSetup = [&](QPrinter& p) {
    p.setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("regular-file/worksheet.pdf")));
    return true;
  };
  ASSERT_TRUE(t.ClickPrinterSetup());
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("cannot be saved there")))
      << t.Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(t.Window->isVisible());
  // A queue is there on purpose: a failed save must not turn into a print job.
  EXPECT_TRUE(NewJobs().empty()) << "the spooler got a job";
}

// Print again through the print service: sheets 2 and 3 of the last GO are
// the jobs GO sent for them, drawing for drawing (the documents differ only
// in their titles and dates); the key of the whole set is one job of as many
// pages as it takes.
TEST_F(ThroughSpooler, SheetsPrintedAgainAreGosSheetsAndTheKeyIsOneJob) {
  const ScopedLanguage english(English());  // job names read in English
  g_spooler->AddQueue();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  const std::string set = std::to_string(t.Window->LastSetNumber());
  ASSERT_EQ(NewCompletedJobs(3), 3);

  // Sets what the dialog will be told, then opens it from the main window. The range is typed as
  // the user sees it, counted from 1, and `button` chooses between sheets and key.
  auto print_again = [&](const char* first, const char* last, const char* button) {
    t.Dialogs->OnPrintAgain = [=](PrintAgainDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("firstSheetEdit"))->setText(QString::fromLatin1(first));
      d.findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"))->setText(QString::fromLatin1(last));
      QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    // Listening starts before the click, so a run that ends quickly is not missed.
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
    ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
    ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  };
  print_again("2", "3", "printSheetsButton");
  // Three jobs from GO and two sheets again make five; the key adds one more, not one for each
  // sheet.
  ASSERT_EQ(NewCompletedJobs(5), 5);
  print_again("1", "36", "printAnswerKeyButton");
  ASSERT_EQ(NewCompletedJobs(6), 6);
  const std::vector<std::string> files = WaitForKeptFiles(6);
  ASSERT_EQ(files.size(), 6u);
  for (const std::string& file : files) EXPECT_NE(file.find("set_" + set), std::string::npos) << file;

  QTemporaryDir scratch;
  std::vector<QImage> pages;
  // The first five files are single sheets: 0 to 2 from GO, 3 and 4 printed again. The key at
  // index 5 has several pages and is checked apart.
  for (std::size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(Pages(files[j]), 1) << files[j];
    pages.push_back(Rendered(files[j], scratch.path()));
    ASSERT_FALSE(pages.back().isNull()) << files[j];
  }
  // A sheet printed again keeps its place in GO's run: "2_of_3", not "1_of_2".
  EXPECT_NE(files[3].find("worksheet_2_of_3"), std::string::npos) << files[3];
  EXPECT_NE(files[4].find("worksheet_3_of_3"), std::string::npos) << files[4];
  // Compared pixel for pixel, with no tolerance, as both pages came through the same spooler and
  // renderer.
  EXPECT_TRUE(pages[3] == pages[1]) << "sheet 2 printed again is not GO's sheet 2";
  EXPECT_TRUE(pages[4] == pages[2]) << "sheet 3 printed again is not GO's sheet 3";
  // Without this, the two checks above would also pass if all the pages looked alike.
  EXPECT_FALSE(pages[1] == pages[2]);

  // The key: one job, named so, of as many pages as the page holds sheets.
  QPrinter& printer = t.Window->Printer().Get();
  // The page count is worked out from the printer's size, not written down. It covers all 36
  // sheets of the set, though GO printed three.
  const int key_pages = AnswerKeyPages(ComputePageMetrics(printer.width(), printer.height(), 0, 0), 36);
  EXPECT_GT(key_pages, 1);
  EXPECT_NE(files[5].find("answer_key"), std::string::npos) << files[5];
  EXPECT_NE(files[5].find("sheets_1-36"), std::string::npos) << files[5];
  EXPECT_EQ(Pages(files[5]), key_pages) << files[5];
}

}  // namespace
}  // namespace numoria::test
