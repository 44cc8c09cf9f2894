// Printing to PDF files through the application's printer: one file per
// sheet, nothing overwritten, failures told.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/print_run.h"
#include "app/printer_device.h"
#include "problems/problem_store.h"
#include "support/app_fakes.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

// Pages in a PDF written by Qt: one "/Type /Page" object per page.
int PdfPages(const QString& file) {
  // Each byte becomes one character through Latin-1, so the pattern can run over binary data too.
  // The `[^s]` keeps the "/Type /Pages" tree node out of the count. An unreadable file or one
  // without the PDF header gives -1, which is not to be mistaken for a PDF of no pages.
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = f.readAll();
  if (!data.startsWith("%PDF-")) return -1;
  return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class PdfOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    GenerateProblems(store_);
  }
  QString In(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // An empty drawer leaves the drawing to PrintRun; a test passes its own to interrupt a run
  // between sheets.
  void Print(int sheets, const SheetDrawer& draw = {}) {
    PrintRun(device_, Glyphs(), store_.Sheets(), PrintSettings{sheets, 0, 0, true, true}, draw);
  }

  // The order of these members matters: the store is built from `random_` and the device from
  // `printer_`, so each must be declared after what it is built from. The fixed seed makes the
  // problems the same on each run.
  QTemporaryDir dir_;
  SeededRandom random_{7};
  ProblemStore store_{random_};
  AppPrinter printer_;
  PrinterDevice device_{printer_};
};

// `sheet` counts from 0 and the name from 1, with two digits: sheet 11 of 12 becomes "-12". The
// number goes before the last dot, so "class 5b.v2.PDF" keeps its ".v2" and its capitals, and a
// name without an extension gets the number at its end. A run of one sheet leaves the name alone.
TEST(JobFileName, NumbersEachSheetBesideTheChosenFile) {
  struct Case {
    QString chosen;
    int sheet, count;
    QString expected;
  };
  // clang-format off
  const Case cases[] = {
      {"/home/t/worksheet.pdf", 0, 3, "/home/t/worksheet-01.pdf"},
      {"/home/t/worksheet.pdf", 11, 12, "/home/t/worksheet-12.pdf"},
      {"/home/t/worksheet.pdf", 35, 36, "/home/t/worksheet-36.pdf"},
      {"/home/t/worksheet.pdf", 0, 1, "/home/t/worksheet.pdf"},
      {"/home/t/class 5b.v2.PDF", 1, 2, "/home/t/class 5b.v2-02.PDF"},
      {"/home/t/worksheet", 1, 2, "/home/t/worksheet-02"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterDevice::JobFileName(c.chosen, c.sheet, c.count), c.expected) << c.chosen.toStdString();
  }
}

TEST_F(PdfOutput, EverySheetIsAFileOfOnePageAndTheChoiceStays) {
  printer_.Get().setOutputFileName(In("worksheet.pdf"));
  Print(3);
  for (const char* name : {"worksheet-01.pdf", "worksheet-02.pdf", "worksheet-03.pdf"}) {
    EXPECT_EQ(PdfPages(In(name)), 1) << name;
  }
  // In a run of several sheets the chosen name is only the pattern for the numbered ones, so no
  // file may appear under it.
  EXPECT_FALSE(QFileInfo::exists(In("worksheet.pdf")));
  EXPECT_FALSE(QFileInfo::exists(In("worksheet-04.pdf")));
  EXPECT_EQ(printer_.Get().outputFileName(), In("worksheet.pdf"));

  // Different sheets, different files.
  QFile a(In("worksheet-01.pdf")), b(In("worksheet-02.pdf"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_NE(a.readAll(), b.readAll());

  // One sheet keeps the chosen name.
  Print(1);
  EXPECT_EQ(PdfPages(In("worksheet.pdf")), 1);
}

TEST_F(PdfOutput, SheetsGoOutGreyLosslessAndTheColourChoiceStays) {
  printer_.Get().setColorMode(QPrinter::Color);
  printer_.Get().setOutputFileName(In("worksheet.pdf"));
  Print(1);
  QFile f(In("worksheet.pdf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  // Every embedded picture is one grey channel, compressed without loss.
  const QRegularExpression image(QStringLiteral("/Subtype /Image\\s[^>]*?/ColorSpace /(\\w+)"));
  int images = 0;
  for (const QRegularExpressionMatch& m : image.globalMatch(QString::fromLatin1(pdf))) {
    ++images;
    EXPECT_EQ(m.captured(1), QStringLiteral("DeviceGray"));
  }
  // Without this check the loop would pass on a PDF in which the pattern found no picture at all.
  EXPECT_GT(images, 0);
  EXPECT_FALSE(pdf.contains("/DCTDecode")) << "no JPEG around pencil strokes";
  EXPECT_EQ(printer_.Get().colorMode(), QPrinter::Color);
}

// The size is compared three ways: with the page layout, with the device under an active painter
// and with that painter's viewport. A difference would shift or scale everything laid out from
// PageSize().
TEST_F(PdfOutput, PageSizeIsThePaintersOwnSpace) {
  QPrinter& printer = printer_.Get();
  printer.setOutputFileName(In("probe.pdf"));
  const QSize page = device_.PageSize();
  EXPECT_EQ(page, printer.pageLayout().paintRectPixels(printer.resolution()).size());
  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  EXPECT_EQ(page, QSize(painter.device()->width(), painter.device()->height()));
  EXPECT_EQ(painter.viewport().size(), page);
  painter.end();
}

TEST_F(PdfOutput, AFolderThatCannotBeWrittenStopsTheRunWithAMessage) {
  // A path below a regular file cannot be created, not even by root.
  QFile blocker(In("not-a-folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString chosen = In("not-a-folder/worksheet.pdf");
  printer_.Get().setOutputFileName(chosen);
  try {
    Print(2);
    FAIL() << "printing into a file below a file succeeded";
  } catch (const PrintFailure& f) {
    // The message names the numbered file that failed, not the name chosen.
    EXPECT_TRUE(f.Message().contains(In("not-a-folder/worksheet-01.pdf"))) << f.Message().toStdString();
    EXPECT_TRUE(f.Message().contains(QStringLiteral("printersetup")));
  }
  // The device puts the chosen name back even when a run ends in an exception; otherwise the next
  // run would number an already numbered name.
  EXPECT_EQ(printer_.Get().outputFileName(), chosen);

  // Another folder, and the same device prints again.
  printer_.Get().setOutputFileName(In("worksheet.pdf"));
  Print(2);
  EXPECT_EQ(PdfPages(In("worksheet-02.pdf")), 1);
}

TEST_F(PdfOutput, AJobInterruptedWhileDrawingLeavesNoFileBehind) {
  printer_.Get().setOutputFileName(In("worksheet.pdf"));
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet,
                         const SheetOptions& o) {
    DrawSheet(canvas, tables, m, sheet, o);
    // The exception comes after the second sheet is drawn but before its job is finished. Sheet 1
    // is therefore a whole file, sheet 2 must be taken away again and sheet 3 is never begun.
    if (++drawn == 2) throw std::runtime_error("interrupted");
  };
  EXPECT_THROW(Print(3, draw), std::runtime_error);
  EXPECT_EQ(PdfPages(In("worksheet-01.pdf")), 1);
  EXPECT_FALSE(QFileInfo::exists(In("worksheet-02.pdf")));
  EXPECT_FALSE(QFileInfo::exists(In("worksheet-03.pdf")));
  EXPECT_EQ(printer_.Get().outputFileName(), In("worksheet.pdf"));
}

TEST_F(PdfOutput, NothingToPrintOnWithoutAPrinterOrAFile) {
  // No spooler can be reached here: Qt falls back to PDF output without a file.
  ASSERT_EQ(printer_.Get().outputFormat(), QPrinter::PdfFormat);
  // These two checks guard the rest: on a machine with a real printer they end the test before
  // Print could send it a sheet.
  ASSERT_TRUE(printer_.Get().outputFileName().isEmpty());
  try {
    Print(1);
    FAIL() << "printed without a printer";
  } catch (const PrintFailure& f) {
    EXPECT_TRUE(f.Message().startsWith(QStringLiteral("There is no printer"))) << f.Message().toStdString();
  }
}

}  // namespace
}  // namespace numoria::test
