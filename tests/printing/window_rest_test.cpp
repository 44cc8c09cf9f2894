// The window's rest of a run and its answer key's own file, through the
// private print spooler.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "render/answer_key.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "support/spooler.h"
#include "through_spooler.h"
#include "window/print_again_dialog.h"
#include "window/window_messages.h"

namespace numoria::test {
namespace {

class GoRestThroughSpooler : public ThroughSpooler {};

// The queue turns jobs away after the first sheet of 36. The teacher lets
// it take jobs again and presses "Print the rest": in the end the printer
// has had sheets 1 to 36 of the one set, each once.
TEST_F(GoRestThroughSpooler, AfterAQueueRefusedPartWayThePrinterGetsEverySheetOfOneSetOnce) {
  const ScopedLanguage english(English());  // job names and messages read in English
  g_spooler->AddQueue();
  TestWindow t(AfterFirstJobOfFirstRun([] { g_spooler->Reject(); }));
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "36");
  t.Dialogs->OnAction = [](const QString&) {
    g_spooler->Accept();
    return true;
  };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));

  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QStringLiteral("is not accepting print jobs"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("sheets 2–36 of set %1").arg(set))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("GO"))) << message.toStdString();
  EXPECT_EQ(t.Dialogs->Actions.size(), 1u);

  ASSERT_EQ(NewCompletedJobs(36), 36);
  // Every job the scheduler got, in any state, now that both runs are over.
  const QRegularExpression name(QStringLiteral("^Numoria worksheet (\\d+) of 36, set (\\d+)$"));
  std::map<int, int> sheets;  // sheet number: jobs
  const std::vector<PrivateSpooler::Job> jobs = NewJobs();
  for (const PrivateSpooler::Job& job : jobs) {
    const QRegularExpressionMatch m = name.match(QString::fromStdString(job.Name));
    ASSERT_TRUE(m.hasMatch()) << job.Name;
    EXPECT_EQ(m.captured(2).toInt(), set) << job.Name;
    ++sheets[m.captured(1).toInt()];
  }
  EXPECT_EQ(jobs.size(), 36u);
  for (int sheet = 1; sheet <= 36; ++sheet) EXPECT_EQ(sheets[sheet], 1) << "sheet " << sheet;
}

class PrintAgainKeyThroughSpooler : public ThroughSpooler {};

// GO saves its sheets to the PDF file chosen in printer setup; the answer
// key of the set goes to a file of its own beside it, the sheets' file
// untouched, and nothing goes to the print queue.
TEST_F(PrintAgainKeyThroughSpooler, TheKeyOfSheetsSavedToAFileGoesToAFileOfItsOwn) {
  g_spooler->AddQueue();
  QTemporaryDir dir;
  const QString sheets = QDir(dir.path()).filePath(QStringLiteral("class.pdf"));
  // Beside it, named after it in the program's language.
  const QString key = WindowMessages::AnswerKeyFile(sheets);
  ASSERT_EQ(QFileInfo(key).dir(), QDir(dir.path()));
  ASSERT_NE(QFileInfo(key).fileName(), QStringLiteral("class.pdf"));
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(sheets);
  t.TypeInto("sheetCountEdit", "3");
  t.ClickGo();
  ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  ASSERT_EQ(Pages(sheets.toStdString()), 3);
  QFile file(sheets);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  file.close();

  // The key of the whole set, in the file offered.
  t.Dialogs->OnPdfFile = [](const QString& offered) { return offered; };
  t.Dialogs->OnPrintAgain = [](PrintAgainDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"))->setText(QStringLiteral("36"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  EXPECT_EQ(t.Dialogs->PdfFileOffers, std::vector<QString>{key});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll() == saved) << "the key changed the sheets' file";
  const QSize area = t.Window->Printer().Target().PrintableSize();
  const int key_pages = AnswerKeyPages(ComputePageMetrics(area.width(), area.height(), 0, 0), 36);
  EXPECT_GT(key_pages, 1);
  EXPECT_EQ(Pages(key.toStdString()), key_pages);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "something else was written";
  EXPECT_TRUE(NewJobs().empty()) << "the print queue got a job";
}

}  // namespace
}  // namespace numoria::test
