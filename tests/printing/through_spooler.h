#pragma once
// What the printing tests share: the private spooler of the test program, a
// fixture that starts every test from one known queue, and ways to look at
// the job files the emulated printer kept.

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "printing/run/print_run.h"
#include "support/app_fakes.h"
#include "support/spooler.h"

namespace numoria::test {

extern PrivateSpooler* g_spooler;

// The page count of a whole PDF; -1 when it is not one.
int Pages(const std::string& pdf);
// The size of a PDF's first page in points; empty when it is not a PDF.
QSizeF PageSizePoints(const std::string& pdf);
// The first page of a PDF as grey pixels at 100 dpi.
QImage Rendered(const std::string& pdf, const QString& scratch);
// A sheet as a printer with `layout` at `resolution` puts it on a page of
// `size` pixels: the whole page, the sheet drawn in the printable area.
QImage Expected(const QPageLayout& layout, int resolution, const Sheet& sheet, const RunSettings& s, QSize size);
// How much of the ink of either picture has no ink of the other within a
// pixel, at the best of small shifts: 0 for the same drawing from two
// renderers, well above it once a single digit differs.
double Mismatch(const QImage& a, const QImage& b);

// The real queue of a run, and something happening to the print service once
// the first job of the window's first run is in.
TestWindow::Setup AfterFirstJobOfFirstRun(std::function<void()> then,
                                          std::chrono::milliseconds reply_limit = std::chrono::seconds(30));

// Every test starts with the one A4 queue made again, as the default queue,
// accepting jobs.
class ThroughSpooler : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The job files kept since the test began, oldest first.
  std::vector<std::string> NewKeptFiles() const;
  // Waits for `expected` more completed jobs; how many there are.
  int NewCompletedJobs(int expected, const char* queue = PrivateSpooler::kQueue);
  // Waits until `n` job files have been kept since the test began, each a
  // whole PDF (or a generous time is up).
  std::vector<std::string> WaitForKeptFiles(std::size_t n) const;
  // The jobs the scheduler got since the test began, in any state: read once
  // a run has ended, it is everything that run sent.
  std::vector<PrivateSpooler::Job> NewJobs() const;

  int completed_before_ = 0;
  int letter_completed_before_ = 0;
  std::size_t kept_before_ = 0;
  int last_job_before_ = 0;
};

}  // namespace numoria::test
