#include "through_spooler.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "printing/cups/queue_device.h"
#include "printing/run/forwarding_device.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "window/spin_edit.h"

namespace numoria::test {

namespace {

constexpr int kDpi = 100;

class AfterFirstJob final : public ForwardingDevice {
 public:
  AfterFirstJob(const PrintTarget& target, std::chrono::milliseconds reply_limit, std::function<void()> then)
      : ForwardingDevice(std::make_unique<QueueDevice>(target, reply_limit)), then_(std::move(then)) {}
  bool EndJob() override {
    const bool ok = Inner().EndJob();
    // Once the first job is with the scheduler (the queue sends on while
    // the next sheet is drawn), the trouble begins.
    if (ok && ++ended_ == 1 && then_ && Inner().Settle()) then_();
    return ok;
  }

 private:
  std::function<void()> then_;
  int ended_ = 0;
};

}  // namespace

TestWindow::Setup AfterFirstJobOfFirstRun(std::function<void()> then, std::chrono::milliseconds reply_limit) {
  TestWindow::Setup setup;
  setup.RealPrinter = true;
  setup.ReplyLimit = reply_limit;
  auto runs = std::make_shared<int>(0);
  setup.MakeDevice = [runs, then, reply_limit](const PrintTarget& target) -> std::unique_ptr<PrintDevice> {
    if (target.Destination != PrintTarget::Kind::Queue) return nullptr;
    return std::make_unique<AfterFirstJob>(target, reply_limit, ++*runs == 1 ? then : std::function<void()>());
  };
  return setup;
}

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
QImage Expected(const QPageLayout& layout, int resolution, const Sheet& sheet, const RunSettings& s, QSize size) {
  // Drawn four times larger, then averaged down, as a PDF viewer does.
  QImage image(size * 4, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  const QRect full = layout.fullRectPixels(resolution);
  const QRect paint = layout.paintRectPixels(resolution);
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

QSizeF PageSizePoints(const std::string& pdf) {
  std::string out;
  if (RunTool({"pdfinfo", pdf}, {}, &out) != 0) return {};
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(QString::fromStdString(out));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

void ThroughSpooler::SetUp() {
  ASSERT_NE(g_spooler, nullptr);
  g_spooler->RemoveQueue();
  g_spooler->RemoveQueue(PrivateSpooler::kLetterQueue);
  completed_before_ = g_spooler->WaitForCompletedJobs(0, 0);
  letter_completed_before_ = g_spooler->WaitForCompletedJobs(0, 0, PrivateSpooler::kLetterQueue);
  kept_before_ = g_spooler->KeptJobFiles().size();
  const std::vector<PrivateSpooler::Job> jobs = g_spooler->AllJobs();
  last_job_before_ = jobs.empty() ? 0 : jobs.back().Id;
}

std::vector<PrivateSpooler::Job> ThroughSpooler::NewJobs() const {
  std::vector<PrivateSpooler::Job> jobs = g_spooler->AllJobs();
  std::erase_if(jobs, [this](const PrivateSpooler::Job& j) { return j.Id <= last_job_before_; });
  return jobs;
}

void ThroughSpooler::TearDown() {
  g_spooler->ContinueScheduler();
  g_spooler->Accept();
}

std::vector<std::string> ThroughSpooler::NewKeptFiles() const {
  auto files = g_spooler->KeptJobFiles();
  return {files.begin() + static_cast<std::ptrdiff_t>(std::min(kept_before_, files.size())), files.end()};
}

int ThroughSpooler::NewCompletedJobs(int expected, const char* queue) {
  const int before = std::string(queue) == PrivateSpooler::kQueue ? completed_before_ : letter_completed_before_;
  return g_spooler->WaitForCompletedJobs(before + expected, 120000, queue) - before;
}

std::vector<std::string> ThroughSpooler::WaitForKeptFiles(std::size_t n) const {
  // The printer reports a job done a moment before its file is complete:
  // a file counts once it is a whole PDF.
  std::vector<std::string> files;
  (void)QTest::qWaitFor(
      [&] {
        files = NewKeptFiles();
        if (files.size() < n) return false;
        for (const std::string& f : files) {
          if (Pages(f) < 0) return false;
        }
        return true;
      },
      60000);
  return NewKeptFiles();
}

}  // namespace numoria::test
