// GO through a real print spooler: jobs, pages, and what happens when the
// spooler has no printer or stops taking jobs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/queue_device.h"
#include "app/spin_edit.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/spooler.h"

namespace numoria::test {
extern PrivateSpooler* g_spooler;
namespace {

constexpr int kDpi = 100;

int Pages(const std::string& pdf) {
  std::string out;
  if (RunTool({"pdfinfo", pdf}, {}, &out) != 0) return -1;
  const auto at = out.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

// The first page of a PDF as grey pixels.
QImage Rendered(const std::string& pdf, const QString& scratch) {
  const QString prefix = QDir(scratch).filePath(QFileInfo(QString::fromStdString(pdf)).baseName());
  if (RunTool({"pdftoppm", "-r", std::to_string(kDpi), "-gray", "-singlefile", pdf, prefix.toStdString()}) != 0) {
    return {};
  }
  return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Sheet `sheet` as the printer would put it on a page of `size` pixels: the
// whole page, with the sheet drawn in the printable area.
QImage Expected(QPrinter& printer, const Sheet& sheet, const PrintSettings& s, QSize size) {
  // Drawn four times larger, then averaged down, as a PDF viewer does.
  QImage image(size * 4, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  const QRect full = printer.pageLayout().fullRectPixels(printer.resolution());
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(4.0 * size.width() / full.width(), 4.0 * size.height() / full.height());
  painter.translate(paint.topLeft());
  PainterCanvas canvas(painter);
  DrawSheet(canvas, LoadGlyphTables(Glyphs()),
            ComputePageMetrics(paint.width(), paint.height(), s.GlyphTune, s.AnswerTune), sheet,
            SheetOptions{s.AnswerStrip, s.AnswerBoxes});
  painter.end();
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How much of the ink of either picture has no ink of the other within a
// pixel, at the best of small shifts: 0 for the same drawing from two
// renderers, well above it once a single digit differs.
double Mismatch(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1;
  const int w = a.width(), h = a.height();
  auto ink = [](const QImage& im, int x, int y) { return im.constScanLine(y)[x] < 160; };
  auto near = [&](const QImage& im, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < w && yy < h && ink(im, xx, yy)) return true;
      }
    }
    return false;
  };
  double best = 1;
  for (int sy = -2; sy <= 2; ++sy) {
    for (int sx = -2; sx <= 2; ++sx) {
      long inked = 0, lonely = 0;
      for (int y = 3; y < h - 3; ++y) {
        for (int x = 3; x < w - 3; ++x) {
          if (ink(a, x, y)) {
            ++inked;
            if (!near(b, x + sx, y + sy)) ++lonely;
          }
          if (ink(b, x + sx, y + sy)) {
            ++inked;
            if (!near(a, x, y)) ++lonely;
          }
        }
      }
      if (inked > 0) best = std::min(best, double(lonely) / double(inked));
    }
  }
  return best;
}

void SetSheets(TestWindow& t, const QString& text) {
  auto* spin = t.Control<SpinEdit>("sheetCountEdit");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, text);
}

class ThroughSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(g_spooler, nullptr);
    g_spooler->RemoveQueue();
    completed_before_ = g_spooler->WaitForCompletedJobs(0, 0);
    kept_before_ = g_spooler->KeptJobFiles().size();
  }
  void TearDown() override { g_spooler->Accept(); }
  std::vector<std::string> NewKeptFiles() const {
    auto files = g_spooler->KeptJobFiles();
    return {files.begin() + static_cast<std::ptrdiff_t>(std::min(kept_before_, files.size())), files.end()};
  }
  int NewCompletedJobs(int expected) {
    return g_spooler->WaitForCompletedJobs(completed_before_ + expected) - completed_before_;
  }

  int completed_before_ = 0;
  std::size_t kept_before_ = 0;
};

TEST_F(ThroughSpooler, ThreeSheetsAreThreeJobsOfOnePageEachAndEachIsItsSheet) {
  g_spooler->AddQueue();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  SetSheets(t, "3");
  t.ClickGo();
  ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
  QPrinter& printer = t.Window->Printer().Get();
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(QSize(printer.width(), printer.height()), printer.pageLayout().paintRectPixels(1200).size());

  EXPECT_EQ(NewCompletedJobs(3), 3);
  // The printer reports a job done a moment before its file is complete.
  std::vector<std::string> files;
  for (int i = 0; i < 100 && (files = NewKeptFiles()).size() < 3; ++i) QTest::qWait(100);
  ASSERT_EQ(files.size(), 3u);
  QTemporaryDir scratch;
  std::vector<QImage> pages;
  for (int s = 0; s < 3; ++s) {
    const std::string& file = files[static_cast<std::size_t>(s)];
    EXPECT_NE(file.find("numoria_worksheet_" + std::to_string(s + 1) + "_of_3"), std::string::npos) << file;
    EXPECT_EQ(Pages(file), 1) << file;
    pages.push_back(Rendered(file, scratch.path()));
    ASSERT_FALSE(pages.back().isNull()) << file;
  }
  // Each job is its own sheet, and clearly not one of the others.
  for (int job = 0; job < 3; ++job) {
    for (int sheet = 0; sheet < 3; ++sheet) {
      const double d = Mismatch(pages[static_cast<std::size_t>(job)],
                                Expected(printer, t.Window->Store().SheetAt(sheet), PrintSettings{},
                                         pages[static_cast<std::size_t>(job)].size()));
      if (qEnvironmentVariableIsSet("NUMORIA_SAVE_PAGES")) {
        const QDir out(qEnvironmentVariable("NUMORIA_SAVE_PAGES"));
        pages[static_cast<std::size_t>(job)].save(out.filePath(QStringLiteral("job%1.png").arg(job + 1)));
        Expected(printer, t.Window->Store().SheetAt(sheet), PrintSettings{},
                 pages[static_cast<std::size_t>(job)].size())
            .save(out.filePath(QStringLiteral("sheet%1.png").arg(sheet + 1)));
      }
      if (sheet == job) {
        EXPECT_LT(d, 0.02) << "job " << job + 1 << " does not look like sheet " << sheet + 1;
      } else {
        EXPECT_GT(d, 0.05) << "job " << job + 1 << " looks like sheet " << sheet + 1 << " too";
      }
    }
  }
}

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
  t.Dialogs->OnSetup = [](QPrinter& p) {
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(QString::fromLatin1(PrivateSpooler::kQueue));
    return true;
  };
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u) << t.Dialogs->Errors.back().toStdString();
  EXPECT_EQ(NewCompletedJobs(1), 1);
}

// The real queue, and something happening to it once the first job is in.
class AfterFirstJob final : public PrintDevice {
 public:
  AfterFirstJob(const PrintTarget& target, std::function<void()> then)
      : real_(target, std::chrono::seconds(30)), then_(std::move(then)) {}
  QSize PageSize() override { return real_.PageSize(); }
  Canvas* BeginJob(int s, int n) override { return real_.BeginJob(s, n); }
  bool EndJob() override {
    const bool ok = real_.EndJob();
    if (ok && ++ended_ == 1) then_();
    return ok;
  }
  void AbortJob() noexcept override { real_.AbortJob(); }
  bool Finish() override { return real_.Finish(); }
  PrintProblem Problem() const override { return real_.Problem(); }

 private:
  QueueDevice real_;
  std::function<void()> then_;
  int ended_ = 0;
};

TEST_F(ThroughSpooler, AQueueThatStopsTakingJobsStopsTheRunAndKeepsTheFirstJob) {
  g_spooler->AddQueue();
  // The queue turns jobs away from the second job of the first run on.
  auto runs = std::make_shared<int>(0);
  TestWindow t(std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)>([runs](const PrintTarget& target) {
    return std::make_unique<AfterFirstJob>(target, [first = ++*runs == 1] {
      if (first) g_spooler->Reject();
    });
  }));
  t.ShowActive();
  SetSheets(t, "3");
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  const QString& message = t.Dialogs->Errors[0];
  EXPECT_TRUE(message.contains(QStringLiteral("is not accepting print jobs"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromLatin1(PrivateSpooler::kQueue))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("handed to the print queue before this: 1 of 3"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();
  EXPECT_EQ(NewCompletedJobs(1), 1);
  QTest::qWait(1500);
  EXPECT_EQ(g_spooler->WaitForCompletedJobs(0, 0) - completed_before_, 1) << "a refused job was printed";

  // Once the queue takes jobs again, so does GO in the same window.
  g_spooler->Accept();
  SetSheets(t, "1");
  t.ClickGo();
  EXPECT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_EQ(NewCompletedJobs(2), 2);
}

TEST_F(ThroughSpooler, AJobInterruptedWhileDrawingNeverReachesThePrinter) {
  g_spooler->AddQueue();
  int drawn = 0;
  SheetDrawer draw = [&](Canvas& c, const GlyphTables& g, const PageMetrics& m, const Sheet& s, const SheetOptions& o) {
    DrawSheet(c, g, m, s, o);
    if (++drawn == 2) throw std::runtime_error("interrupted");
  };
  TestWindow t(/*real_printer=*/true, draw);
  t.ShowActive();
  SetSheets(t, "3");
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_EQ(NewCompletedJobs(1), 1);
  QTest::qWait(1500);
  std::string active;
  RunTool({"lpstat", "-o", PrivateSpooler::kQueue}, {}, &active);
  EXPECT_EQ(active, "") << "a job was left in the queue";
  EXPECT_EQ(NewKeptFiles().size(), 1u) << "the interrupted sheet reached the printer";
}

TEST_F(ThroughSpooler, PrintingToAFileThatCannotBeWrittenTellsSo) {
  g_spooler->AddQueue();
  QTemporaryDir dir;
  QFile blocker(QDir(dir.path()).filePath(QStringLiteral("regular-file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Dialogs->OnSetup = [&](QPrinter& p) {
    p.setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("regular-file/worksheet.pdf")));
    return true;
  };
  QTest::mouseClick(t.Control<QPushButton>("printerSetupButton"), Qt::LeftButton);
  t.ClickGo();
  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("cannot be saved there")))
      << t.Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(t.Window->isVisible());
  EXPECT_EQ(g_spooler->WaitForCompletedJobs(0, 0), completed_before_) << "the spooler got a job";
}

}  // namespace
}  // namespace numoria::test
