#pragma once
// The application's printer (a QPrinter) and the print device over it.

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

#include "app/print_device.h"
#include "render/painter_canvas.h"

namespace numoria {

// The one printer object of the run, made the first time it is needed so
// that starting the program never waits on the print spooler. Printer setup
// edits it, and every later print run prints with what was chosen there.
class AppPrinter {
 public:
  QPrinter& Get();
  bool Made() const { return printer_ != nullptr; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Prints through the application's printer: to a CUPS queue, or to PDF files
// when printing to a file was chosen.
//
// A CUPS queue gets one job per sheet, named "Numoria worksheet 3 of 12".
// QPainter::end() reports success even when CUPS turned the job down, so
// after every job libcups is asked, in this thread, whether it took it.
//
// PDF output: with one sheet the chosen file is written as it is; with more,
// each sheet goes to a numbered file beside it (worksheet.pdf becomes
// worksheet-01.pdf, worksheet-02.pdf, ...), so no sheet overwrites another.
// The chosen name itself is left as it was after every job.
class PrinterDevice final : public PrintDevice {
 public:
  explicit PrinterDevice(AppPrinter& printer) : app_(printer) {}
  ~PrinterDevice() override;

  QSize PageSize() override;
  Canvas* BeginJob(int sheet, int count) override;
  bool EndJob() override;
  void AbortJob() noexcept override;
  QString LastError() const override { return error_; }

  // The file sheet `sheet` (0-based) of `count` is written to when `chosen`
  // is the PDF file picked in printer setup.
  static QString JobFileName(const QString& chosen, int sheet, int count);

 private:
  bool ToFile() const;
  void RestoreUserSettings();
  void CancelHeldJob(const QString& queue, const QString& title);

  AppPrinter& app_;
  std::optional<QPainter> painter_;
  std::optional<PainterCanvas> canvas_;
  QString chosen_file_;                             // the PDF name from printer setup, while a job is open
  std::optional<QPrinter::ColorMode> user_colour_;  // the colour mode from printer setup, while a job is open
  QString job_file_;
  QString error_;
};

}  // namespace numoria
