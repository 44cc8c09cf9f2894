#include "window/window_printer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

#include "printing/printers/paper_in_force.h"
#include "printing/printers/printer_maker.h"
#include "printing/walk_away/walk_away.h"

namespace numoria {
namespace {

// The window's printer and the printer that draws the PDF documents of runs.
struct Printers {
  std::unique_ptr<QPrinter> Printer;
  std::unique_ptr<QPrinter> PdfEngine;
};

// Asks the print service for its printers and the default paper: as long as
// the service takes.
Printers MakePrinters() {
  return {MakePrinter(QPrinterInfo()), MakePdfEngine()};
}

}  // namespace

// The printers being made. When the window goes first, the printers stay
// with the thread, which throws them away itself.
struct WindowPrinter::Making {
  explicit Making(std::function<void()> made) : Call(MakePrinters, {}, std::move(made)) {}
  WalkAwayCall<Printers> Call;
};

WindowPrinter::WindowPrinter(QObject* parent) : QObject(parent) {}

WindowPrinter::~WindowPrinter() = default;

void WindowPrinter::Start() {
  if (making_ || printer_) return;
  // The printers are handed over on the window's thread, and only while the
  // window still exists.
  QPointer<WindowPrinter> self(this);
  making_ = std::make_unique<Making>([self] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
          if (self) self->Adopt();
        },
        Qt::QueuedConnection);
  });
}

bool WindowPrinter::WaitUntilReady(std::chrono::milliseconds limit) {
  if (!Ready()) {
    Start();
    using Outcome = WalkAwayCall<Printers>::Outcome;
    const Outcome outcome = making_->Call.Wait(std::chrono::steady_clock::now() + limit, nullptr);
    if (outcome != Outcome::Done && outcome != Outcome::Failed) return false;
    Adopt();
  }
  return Ready();
}

QPrinter& WindowPrinter::Get() {
  while (!WaitUntilReady(std::chrono::hours(1))) {}
  return *printer_;
}

void WindowPrinter::Adopt() {
  if (printer_ || !making_) return;
  using Outcome = WalkAwayCall<Printers>::Outcome;
  const Outcome outcome = making_->Call.Wait(std::chrono::steady_clock::now(), nullptr);
  if (outcome != Outcome::Done && outcome != Outcome::Failed) return;
  // Printers the thread could not make (no memory, no thread) are made here.
  Printers made = outcome == Outcome::Done ? making_->Call.Take() : MakePrinters();
  making_.reset();
  printer_ = std::move(made.Printer);
  pdf_engine_ = std::move(made.PdfEngine);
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
