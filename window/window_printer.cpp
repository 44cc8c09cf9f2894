#include "window/window_printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "printing/printer_maker.h"
#include "printing/printer_settings.h"

namespace numoria {
// What the making thread and the window share. The thread may outlive the
// window (a print service that never answers); then it throws its printers
// away itself.
struct WindowPrinter::Maker {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Started = false;
  bool Done = false;      // the printers are made
  bool Finished = false;  // the thread is over
  bool Abandoned = false;
  std::unique_ptr<QPrinter> Printer;
  std::unique_ptr<QPrinter> PdfEngine;
};

namespace {

// How long a window that closes waits for the printers still being made: the
// thread must not be left making a QPrinter while the application goes away.
// Only a print service that hangs takes longer; then the thread is left to
// the end of the program.
constexpr std::chrono::seconds kFarewellWait(5);

}  // namespace

WindowPrinter::WindowPrinter(QObject* parent) : QObject(parent), maker_(std::make_shared<Maker>()) {}

WindowPrinter::~WindowPrinter() {
  std::unique_lock lock(maker_->Mutex);
  maker_->Abandoned = true;
  maker_->Changed.wait_for(lock, kFarewellWait, [this] { return !maker_->Started || maker_->Finished; });
}

void WindowPrinter::Start() {
  {
    const std::lock_guard lock(maker_->Mutex);
    if (maker_->Started) return;
    maker_->Started = true;
  }
  std::thread([maker = maker_, self = this] {
    std::unique_ptr<QPrinter> printer = MakePrinter(QPrinterInfo());
    std::unique_ptr<QPrinter> pdf_engine = MakePdfEngine();
    {
      const std::lock_guard lock(maker->Mutex);
      if (!maker->Abandoned) {
        maker->Printer = std::move(printer);
        maker->PdfEngine = std::move(pdf_engine);
        maker->Done = true;
        maker->Changed.notify_all();
        // Hand the printers over on the window's thread. Whether the window
        // still exists is asked there, under the lock, before `self` is
        // touched.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [maker, self] {
              std::unique_lock inner(maker->Mutex);
              if (maker->Abandoned) return;
              inner.unlock();
              self->Adopt();
            },
            Qt::QueuedConnection);
      }
    }
    // Printers nobody wants any more go here, before the thread says it is over.
    printer.reset();
    pdf_engine.reset();
    const std::lock_guard lock(maker->Mutex);
    maker->Finished = true;
    maker->Changed.notify_all();
  }).detach();
}

bool WindowPrinter::WaitUntilReady(std::chrono::milliseconds limit) {
  if (!Ready()) {
    Start();
    std::unique_lock lock(maker_->Mutex);
    if (!maker_->Changed.wait_for(lock, limit, [this] { return maker_->Done; })) return false;
    lock.unlock();
    Adopt();
  }
  return Ready();
}

QPrinter& WindowPrinter::Get() {
  while (!WaitUntilReady(std::chrono::hours(1))) {}
  return *printer_;
}

void WindowPrinter::Adopt() {
  if (printer_) return;
  {
    const std::lock_guard lock(maker_->Mutex);
    if (!maker_->Printer) return;
    printer_ = std::move(maker_->Printer);
    pdf_engine_ = std::move(maker_->PdfEngine);
  }
  emit ready();
  emit paperChanged(Paper());
}

QPageLayout WindowPrinter::Paper() const { return printer_ ? printer_->pageLayout() : PaperWithoutPrinter(); }

PrintTarget WindowPrinter::Target() const {
  if (!printer_) return {};
  return TargetOf(*printer_, pdf_engine_.get());
}

void WindowPrinter::SettingsConfirmed() { emit paperChanged(Paper()); }

}  // namespace numoria
