#include "app/app_printer.h"

#include <QCoreApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace numoria {
namespace {

// The print engine key under which Qt's CUPS engine keeps the options chosen
// in the printer's properties (name/value pairs).
constexpr auto kCupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

}  // namespace

// What the making thread and the window share. The thread may outlive the
// window (a print service that never answers); then it throws its printers
// away itself.
struct AppPrinter::Maker {
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false;
  bool done = false;      // the printers are made
  bool finished = false;  // the thread is over
  bool abandoned = false;
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPrinter> pdf_engine;
};

namespace {

// How long a window that closes waits for the printers still being made: the
// thread must not be left making a QPrinter while the application goes away.
// Only a print service that hangs takes longer; then the thread is left to
// the end of the program.
constexpr std::chrono::seconds kFarewellWait(5);

}  // namespace

void UseDefaultPaper(QPrinter& printer) {
  QPageSize paper(QPageSize::A4);
  if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
    const QPageSize queue_default = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
    if (queue_default.isValid()) paper = queue_default;
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageSize(paper);
}

AppPrinter::AppPrinter(QObject* parent) : QObject(parent), maker_(std::make_shared<Maker>()) {}

AppPrinter::~AppPrinter() {
  std::unique_lock lock(maker_->mutex);
  maker_->abandoned = true;
  maker_->changed.wait_for(lock, kFarewellWait, [this] { return !maker_->started || maker_->finished; });
}

void AppPrinter::Start() {
  {
    const std::lock_guard lock(maker_->mutex);
    if (maker_->started) return;
    maker_->started = true;
  }
  std::thread([maker = maker_, self = this] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseDefaultPaper(*printer);
    auto pdf_engine = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_engine->setOutputFormat(QPrinter::PdfFormat);
    {
      const std::lock_guard lock(maker->mutex);
      if (!maker->abandoned) {
        maker->printer = std::move(printer);
        maker->pdf_engine = std::move(pdf_engine);
        maker->done = true;
        maker->changed.notify_all();
        // Hand the printers over on the window's thread. Whether the window
        // still exists is asked there, under the lock, before `self` is
        // touched.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [maker, self] {
              std::unique_lock inner(maker->mutex);
              if (maker->abandoned) return;
              inner.unlock();
              self->Adopt();
            },
            Qt::QueuedConnection);
      }
    }
    // Printers nobody wants any more go here, before the thread says it is over.
    printer.reset();
    pdf_engine.reset();
    const std::lock_guard lock(maker->mutex);
    maker->finished = true;
    maker->changed.notify_all();
  }).detach();
}

bool AppPrinter::WaitUntilReady(std::chrono::milliseconds limit) {
  if (!Ready()) {
    Start();
    std::unique_lock lock(maker_->mutex);
    if (!maker_->changed.wait_for(lock, limit, [this] { return maker_->done; })) return false;
    lock.unlock();
    Adopt();
  }
  return Ready();
}

QPrinter& AppPrinter::Get() {
  while (!WaitUntilReady(std::chrono::hours(1))) {}
  return *printer_;
}

void AppPrinter::Adopt() {
  if (printer_) return;
  {
    const std::lock_guard lock(maker_->mutex);
    if (!maker_->printer) return;
    printer_ = std::move(maker_->printer);
    pdf_engine_ = std::move(maker_->pdf_engine);
  }
  emit ready();
  emit paperChanged(Paper());
}

QPageLayout AppPrinter::PaperWithoutPrinter() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

QPageLayout AppPrinter::Paper() const { return printer_ ? printer_->pageLayout() : PaperWithoutPrinter(); }

PrintTarget AppPrinter::Target() const {
  PrintTarget t;
  if (!printer_) return t;
  t.pdf_engine = pdf_engine_.get();
  const QPrinter& p = *printer_;
  t.layout = p.pageLayout();
  t.resolution = p.resolution();
  if (p.outputFormat() == QPrinter::PdfFormat) {
    t.file = p.outputFileName();
    if (!t.file.isEmpty()) t.kind = PrintTarget::Kind::PdfFile;
    return t;
  }
  // A queue's instance ("queue/instance") only names a set of saved options.
  t.queue = p.printerName().section(u'/', 0, 0);
  if (t.queue.isEmpty()) return t;
  t.kind = PrintTarget::Kind::Queue;
  t.copies = p.copyCount();
  t.collate = p.collateCopies();
  t.duplex = p.duplex();
  if (QPrintEngine* engine = p.printEngine()) t.options = engine->property(kCupsOptionsKey).toStringList();
  return t;
}

void AppPrinter::SettingsConfirmed() { emit paperChanged(Paper()); }

}  // namespace numoria
