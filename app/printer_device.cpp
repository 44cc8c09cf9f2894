#include "app/printer_device.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintEngine>

namespace numoria {
namespace {

// The print engine key under which Qt's CUPS engine takes extra job options
// (name/value pairs), read when the job is handed over.
constexpr auto kCupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

const QString kNoPrinter = QStringLiteral(
    "There is no printer to print on.\n\n"
    "Choose a printer with printersetup, or choose printing to a PDF file there, then press GO again.");

QString QueueName(const QPrinter& printer) { return printer.printerName().section(u'/', 0, 0); }

}  // namespace

QPrinter& AppPrinter::Get() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

PrinterDevice::~PrinterDevice() { AbortJob(); }

QString PrinterDevice::JobFileName(const QString& chosen, int sheet, int count) {
  if (count <= 1) return chosen;
  const QFileInfo info(chosen);
  QString name = QStringLiteral("%1-%2").arg(info.completeBaseName()).arg(sheet + 1, 2, 10, QChar(u'0'));
  if (!info.suffix().isEmpty()) name += u'.' + info.suffix();
  return info.dir().filePath(name);
}

bool PrinterDevice::ToFile() const { return app_.Get().outputFormat() == QPrinter::PdfFormat; }

QSize PrinterDevice::PageSize() {
  // The printer's own paint-device size is the printable area in the same
  // device pixels that the painter of a job draws in.
  QPrinter& printer = app_.Get();
  return {printer.width(), printer.height()};
}

Canvas* PrinterDevice::BeginJob(int sheet, int count) {
  AbortJob();
  error_.clear();
  QPrinter& printer = app_.Get();
  const bool to_file = ToFile();
  if ((to_file && printer.outputFileName().isEmpty()) || (!to_file && printer.printerName().isEmpty())) {
    // Qt falls back to PDF output without a file when it finds no printer.
    error_ = kNoPrinter;
    return nullptr;
  }
  printer.setDocName(QStringLiteral("Numoria worksheet %1 of %2").arg(sheet + 1).arg(count));
  // A sheet is black and grey only: print it as grey, so the pictures go
  // over as one grey channel and a colour printer uses its black ink. The
  // mode chosen in printer setup comes back after the job.
  user_colour_ = printer.colorMode();
  printer.setColorMode(QPrinter::GrayScale);
  if (to_file) {
    chosen_file_ = printer.outputFileName();
    job_file_ = JobFileName(chosen_file_, sheet, count);
    printer.setOutputFileName(job_file_);
  }
  painter_.emplace();
  if (!painter_->begin(&printer)) {
    painter_.reset();
    RestoreUserSettings();
    if (to_file) {
      error_ = QStringLiteral(
                   "The worksheet could not be saved as \"%1\": that file cannot be written.\n\n"
                   "Choose a folder you may write to with printersetup, then press GO again.")
                   .arg(job_file_);
    } else {
      error_ = QStringLiteral(
                   "A print job for the printer \"%1\" could not be started.\n\n"
                   "Check the printer, or choose another one with printersetup, then press GO again.")
                   .arg(printer.printerName());
    }
    return nullptr;
  }
  canvas_.emplace(*painter_);
  return &*canvas_;
}

bool PrinterDevice::EndJob() {
  if (!painter_) return false;
  QPrinter& printer = app_.Get();
  const bool to_file = ToFile();
  canvas_.reset();
  const bool ended = painter_->end();
  // Read libcups's verdict on the job before anything else talks to CUPS.
  const ipp_status_t status = cupsLastError();
  const QString status_text = QString::fromLocal8Bit(cupsLastErrorString());
  painter_.reset();
  RestoreUserSettings();

  if (to_file) {
    const QString file = job_file_;
    if (!ended || QFileInfo(file).size() <= 0) {
      error_ = QStringLiteral(
                   "The worksheet could not be saved completely as \"%1\".\n\n"
                   "Check that there is room on the disk, or choose another folder with printersetup, "
                   "then press GO again.")
                   .arg(file);
      return false;
    }
    return true;
  }
  if (!ended || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    error_ = QStringLiteral(
                 "The printer \"%1\" did not take the worksheet: %2.\n\n"
                 "Check that the printer is switched on and accepts jobs, or choose another printer "
                 "with printersetup, then press GO again.")
                 .arg(printer.printerName(), ended ? status_text : QStringLiteral("the job could not be finished"));
    return false;
  }
  return true;
}

void PrinterDevice::AbortJob() noexcept {
  if (!painter_) return;
  try {
    QPrinter& printer = app_.Get();
    canvas_.reset();
    const bool to_file = ToFile();
    const QString title = printer.docName();
    QPrintEngine* engine = printer.printEngine();
    // Engines that can cancel a running job do so here; Qt's PDF and CUPS
    // engines cannot, and hand over whatever was drawn when the painter ends.
    // So a CUPS job goes over on hold and is cancelled, and a file is removed.
    const bool aborted = printer.abort();
    QVariant options;
    if (!aborted && !to_file && engine != nullptr) {
      options = engine->property(kCupsOptionsKey);
      QStringList held = options.toStringList();
      held << QStringLiteral("job-hold-until") << QStringLiteral("indefinite");
      engine->setProperty(kCupsOptionsKey, held);
    }
    painter_->end();
    painter_.reset();
    RestoreUserSettings();
    if (to_file) {
      QFile::remove(job_file_);
    } else if (!aborted) {
      if (engine != nullptr) engine->setProperty(kCupsOptionsKey, options);
      CancelHeldJob(QueueName(printer), title);
    }
  } catch (...) {
    painter_.reset();
  }
}

void PrinterDevice::CancelHeldJob(const QString& queue, const QString& title) {
  const QByteArray queue_name = queue.toLocal8Bit();
  const QByteArray job_title = title.toLocal8Bit();
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue_name.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
  int newest = 0;
  for (int i = 0; i < n; ++i) {
    if (jobs[i].title != nullptr && job_title == jobs[i].title && jobs[i].id > newest) newest = jobs[i].id;
  }
  cupsFreeJobs(n, jobs);
  if (newest > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_name.constData(), newest, 1);
}

void PrinterDevice::RestoreUserSettings() {
  QPrinter& printer = app_.Get();
  if (!chosen_file_.isEmpty()) printer.setOutputFileName(chosen_file_);
  chosen_file_.clear();
  if (user_colour_) printer.setColorMode(*user_colour_);
  user_colour_.reset();
}

}  // namespace numoria
