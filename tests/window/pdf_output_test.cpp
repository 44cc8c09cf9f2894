// Printing to a PDF file: one document under exactly the chosen name, whole
// or not at all, the earlier file untouched when anything goes wrong.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "printing/pdf/pdf_file_device.h"
#include "printing/run/print_run.h"
#include "problems/problem_store.h"
#include "support/app_fakes.h"
#include "support/cancel_after.h"
#include "support/file_bytes.h"
#include "support/languages.h"
#include "support/spooler.h"
#include "types/generation.h"
#include "window/print_again_dialog.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// The page count of a whole PDF, as a PDF reader finds it; -1 when the file
// is missing or not a whole PDF.
int WholePdfPages(const QString& file) {
  std::string out;
  if (RunTool({"pdfinfo", file.toStdString()}, {}, &out) != 0) return -1;
  const auto at = out.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

PrintTarget FileTarget(const QString& file) {
  PrintTarget t;
  t.Destination = PrintTarget::Kind::PdfFile;
  t.File = file;
  t.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  return t;
}

class PdfOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    GenerateProblems(store_);
  }
  QString In(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  RunResult Print(const QString& file, int sheets, const SheetDrawer& draw = {}, RunControl* control = nullptr) {
    PrintTarget target = FileTarget(file);
    target.PdfEngine = &engine_;
    PdfFileDevice device(target);
    return PrintRun(device, Glyphs(), store_.Sheets(),
                    RunSettings{.Sheets = sheets, .AnswerStrip = true, .AnswerBoxes = true}, draw, control);
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

  QTemporaryDir dir_;
  SeededRandom random_{7};
  ProblemStore store_{random_};
  QPrinter engine_{QPrinter::HighResolution};
};

TEST_F(PdfOutput, EverySheetIsAPageOfOneDocumentUnderExactlyTheChosenName) {
  // A file from before under the chosen name, and an unrelated one beside it
  // named as sheets once were.
  Write(In("worksheet.pdf"), "an earlier worksheet");
  Write(In("worksheet-01.pdf"), "somebody else's file");
  const RunResult result = Print(In("worksheet.pdf"), 3);
  EXPECT_FALSE(result.Problem);
  EXPECT_EQ(result.HandedOver, 3);
  EXPECT_TRUE(result.ToFile);
  EXPECT_EQ(WholePdfPages(In("worksheet.pdf")), 3);
  EXPECT_EQ(Contents(In("worksheet-01.pdf")), QByteArray("somebody else's file"));
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("worksheet-01.pdf"), QStringLiteral("worksheet.pdf")}));

  // Thirty-six sheets, thirty-six different pages.
  ASSERT_FALSE(Print(In("worksheet.pdf"), 36).Problem);
  EXPECT_EQ(WholePdfPages(In("worksheet.pdf")), 36);
}

TEST_F(PdfOutput, NamesAreTakenAsTheyAre) {
  for (const QString& name :
       {QStringLiteral("marks %1 %2.pdf"), QStringLiteral("<h1>Class 5b.pdf"), QStringLiteral("算数 プリント.pdf")}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_FALSE(Print(In(name), 2).Problem);
    EXPECT_EQ(WholePdfPages(In(name)), 2);
  }
  EXPECT_EQ(Files().size(), 3);
}

TEST_F(PdfOutput, PicturesGoInOnceGreyAndWithoutLoss) {
  ASSERT_FALSE(Print(In("worksheet.pdf"), 3).Problem);
  const QByteArray pdf = Contents(In("worksheet.pdf"));
  // Every embedded picture is one grey channel, compressed without loss; a
  // sheet shows at most the 34 pictures of the set, and three sheets share
  // them.
  const QRegularExpression image(QStringLiteral("/Subtype /Image\\s[^>]*?/ColorSpace /(\\w+)"));
  int images = 0;
  for (const QRegularExpressionMatch& m : image.globalMatch(QString::fromLatin1(pdf))) {
    ++images;
    EXPECT_EQ(m.captured(1), QStringLiteral("DeviceGray"));
  }
  EXPECT_GT(images, 20);
  EXPECT_LE(images, 34);
  EXPECT_FALSE(pdf.contains("/DCTDecode")) << "no JPEG around pencil strokes";
}

// The sheet is laid out in exactly the device pixels a printer at the same
// paper would have given it.
TEST(PdfPage, ThePrintableAreaIsTheSameAsAPrintersOnTheSamePaper) {
  for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::B5}) {
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
      SCOPED_TRACE(QPageSize(id).key().toStdString() +
                   (orientation == QPageLayout::Portrait ? " portrait" : " landscape"));
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(id));
      printer.setPageOrientation(orientation);
      PrintTarget target = FileTarget(QStringLiteral("unused.pdf"));
      target.Layout = printer.pageLayout();
      target.Resolution = printer.resolution();
      EXPECT_EQ(target.PrintableSize(), QSize(printer.width(), printer.height()));
      QPdfWriter writer(QStringLiteral("/dev/null"));
      writer.setResolution(target.Resolution);
      writer.setPageLayout(target.Layout);
      EXPECT_EQ(target.PrintableSize(), QSize(writer.width(), writer.height()));
    }
  }
}

TEST_F(PdfOutput, AFolderThatCannotBeWrittenStopsTheRunAndWritesNothing) {
  // A path below a regular file cannot be made, not even by root.
  Write(In("not-a-folder"), "");
  const RunResult result = Print(In("not-a-folder/worksheet.pdf"), 2);
  EXPECT_EQ(result.Problem.Cause, PrintProblem::Kind::FileNotWritable);
  EXPECT_EQ(result.HandedOver, 0);
  EXPECT_EQ(result.Problem.Where, QDir::toNativeSeparators(In("not-a-folder/worksheet.pdf")));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("not-a-folder")});
}

TEST_F(PdfOutput, ASheetThatFailsWhileDrawnLeavesTheEarlierFileAndNothingElse) {
  Write(In("worksheet.pdf"), "an earlier worksheet");
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet,
                         const SheetOptions& o) {
    DrawSheet(canvas, tables, m, sheet, o);
    if (++drawn == 2) throw std::runtime_error("interrupted");
  };
  const RunResult result = Print(In("worksheet.pdf"), 3, draw);
  EXPECT_EQ(result.Problem.Cause, PrintProblem::Kind::InternalError);
  EXPECT_EQ(result.HandedOver, 0);
  EXPECT_EQ(Contents(In("worksheet.pdf")), QByteArray("an earlier worksheet"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("worksheet.pdf")});
}

TEST_F(PdfOutput, CancelKeepsTheSheetsDoneSoFar) {
  CancelAfter cancel(2);
  const RunResult result = Print(In("worksheet.pdf"), 5, {}, &cancel);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_FALSE(result.Problem);
  EXPECT_EQ(result.HandedOver, 2);
  EXPECT_EQ(WholePdfPages(In("worksheet.pdf")), 2);

  // Cancelled before the first sheet: nothing is written at all.
  CancelAfter at_once(0);
  EXPECT_EQ(Print(In("nothing.pdf"), 5, {}, &at_once).HandedOver, 0);
  EXPECT_FALSE(QFileInfo::exists(In("nothing.pdf")));
}

// Through the window: a save the teacher cancels writes exactly the sheets
// the notice names; a window that goes while saving, without the teacher
// having stopped it, writes nothing and leaves the earlier file.
TEST_F(PdfOutput, ACancelledSaveHoldsWhatTheNoticeSays) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(In("worksheet.pdf"));
  t.TypeInto("sheetCountEdit", "3");
  t.RealGate.At = 1;
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.RealGate.WaitUntilHeld());
  QProgressDialog* progress = t.WaitForProgress();
  ASSERT_NE(progress, nullptr);
  QTest::keyClick(progress, Qt::Key_Escape);
  t.RealGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  ASSERT_EQ(t.Dialogs->Notices.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("holds the first 2 of the 3 sheets")))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_EQ(WholePdfPages(In("worksheet.pdf")), 2);
}

// The rest of a cancelled save goes to a new file, offered beside the
// first; never over the file that holds the first sheets.
TEST_F(PdfOutput, TheRestOfACancelledSaveGoesToANewFile) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow::Setup setup;
  setup.RealPrinter = true;
  setup.ManualProgressDelay = true;
  TestWindow t(setup);
  t.ShowActive();
  const QString sheets = In("class.pdf");
  t.Printer().setOutputFileName(sheets);
  t.TypeInto("sheetCountEdit", "5");
  t.RealGate.At = 1;
  t.Dialogs->OnAction = [](const QString&) { return true; };
  int asked = 0;
  t.Dialogs->OnPdfFile = [&](const QString& offered) { return ++asked == 1 ? sheets : offered; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.RealGate.WaitUntilHeld());
  ASSERT_TRUE(t.Delay->Fire());
  ASSERT_NE(t.Progress(), nullptr);
  QTest::keyClick(t.Progress(), Qt::Key_Escape);
  t.RealGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));

  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Dialogs->Notices.size(), 2u);
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("holds the first 2 of the 5 sheets")))
      << t.Dialogs->Notices[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Notices[0].contains(QStringLiteral("sheets 3–5 of set %1 in a new file").arg(set)))
      << t.Dialogs->Notices[0].toStdString();
  // The file with the first sheets was turned down without a question.
  EXPECT_TRUE(t.Dialogs->Notices[1].contains(QStringLiteral("Choose another file")))
      << t.Dialogs->Notices[1].toStdString();
  EXPECT_TRUE(t.Dialogs->WriteOverAsked.empty());
  EXPECT_EQ(t.Dialogs->PdfFileOffers, (std::vector<QString>{In("class-3-5.pdf"), In("class-3-5.pdf")}));
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  EXPECT_EQ(WholePdfPages(sheets), 2);
  EXPECT_EQ(WholePdfPages(In("class-3-5.pdf")), 3);
  EXPECT_EQ(t.Printer().outputFileName(), sheets);
}

// A file that could not be saved holds nothing: its rest is every sheet,
// saved where the teacher then says. The answer key, one job, has no rest.
TEST_F(PdfOutput, ASaveThatFailedIsDoneWholeWhereTheTeacherSaysButNotTheKey) {
  const ScopedLanguage english(English());  // the messages are checked in English
  Write(In("not-a-folder"), "");
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(In("not-a-folder/class.pdf"));
  t.TypeInto("sheetCountEdit", "3");
  t.Dialogs->OnAction = [](const QString&) { return true; };
  t.Dialogs->OnPdfFile = [&](const QString&) { return In("class.pdf"); };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("cannot be saved there")))
      << t.Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("sheets 1–3 of set %1").arg(set)))
      << t.Dialogs->Errors[0].toStdString();
  EXPECT_EQ(t.Dialogs->PdfFileOffers, std::vector<QString>{In("not-a-folder/class.pdf")});
  EXPECT_EQ(WholePdfPages(In("class.pdf")), 3);

  // The key to a place that cannot be written: the error offers nothing more.
  t.Dialogs->OnPdfFile = [&](const QString&) { return In("not-a-folder/key.pdf"); };
  t.Dialogs->OnPrintAgain = [](PrintAgainDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  };
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 3));
  ASSERT_EQ(t.Dialogs->Errors.size(), 2u);
  EXPECT_TRUE(t.Dialogs->Errors[1].contains(QStringLiteral("cannot be saved there")))
      << t.Dialogs->Errors[1].toStdString();
  EXPECT_EQ(t.Dialogs->Actions.size(), 1u) << "the answer key offered a rest";
  EXPECT_EQ(t.Dialogs->PdfFileOffers.size(), 2u);
}

TEST_F(PdfOutput, AWindowGoneWhileSavingWritesNothing) {
  Write(In("worksheet.pdf"), "an earlier worksheet");
  auto t = std::make_unique<TestWindow>(/*real_printer=*/true);
  t->ShowActive();
  t->Printer().setOutputFileName(In("worksheet.pdf"));
  t->TypeInto("sheetCountEdit", "3");
  t->RealGate.At = 2;
  QTest::mouseClick(t->Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t->RealGate.WaitUntilHeld());
  // The last sheet is let through only once the window is going.
  QProgressDialog* progress = t->Progress();
  ASSERT_NE(progress, nullptr);
  QObject::connect(progress, &QObject::destroyed, [&gate = t->RealGate] { gate.Open(); });
  // The window goes first (the test window would open its gates before).
  t->Window.reset();
  t.reset();
  EXPECT_EQ(Contents(In("worksheet.pdf")), QByteArray("an earlier worksheet"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("worksheet.pdf")}) << "something half-written was left";
}

// A disk that fills up: a small filesystem of the test's own (root only).
class FullDisk : public PdfOutput {
 protected:
  void SetUp() override {
    PdfOutput::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
    mount_ = In("small");
    ASSERT_TRUE(QDir().mkpath(mount_));
    ASSERT_EQ(RunTool({"mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", mount_.toStdString()}), 0);
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) RunTool({"umount", mount_.toStdString()});
  }
  QString OnDisk(const QString& name) const { return QDir(mount_).filePath(name); }
  // Leaves `room` bytes free.
  void Fill(qint64 room) {
    QFile filler(OnDisk(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (QStorageInfo(mount_).bytesAvailable() > room && filler.write(block) == block.size()) filler.flush();
  }

  QString mount_;
  bool mounted_ = false;
};

TEST_F(FullDisk, GoSaysTheDiskIsFullKeepsTheEarlierFileAndWorksOnceThereIsRoom) {
  const ScopedLanguage english(English());  // the messages are checked in English
  Write(OnDisk("worksheet.pdf"), "an earlier worksheet");
  Fill(40 * 1024);
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(OnDisk("worksheet.pdf"));
  t.TypeInto("sheetCountEdit", "36");
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QStringLiteral("not enough free space"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(OnDisk("worksheet.pdf")))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Nothing was saved"))) << message.toStdString();
  EXPECT_EQ(Contents(OnDisk("worksheet.pdf")), QByteArray("an earlier worksheet"));
  EXPECT_EQ(QDir(mount_).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("filler"), QStringLiteral("worksheet.pdf")}))
      << "nothing half-written is left";

  // Room again: the next GO in the same window goes through.
  ASSERT_TRUE(QFile::remove(OnDisk("filler")));
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  EXPECT_EQ(WholePdfPages(OnDisk("worksheet.pdf")), 36);
}

}  // namespace
}  // namespace numoria::test
