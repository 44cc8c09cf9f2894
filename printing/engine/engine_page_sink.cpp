#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "printing/engine/cups_options_key.h"
#include "printing/engine/page_sink.h"
#include "render/painter_canvas.h"
#include "version.h"

namespace numoria {
namespace {

// A QPrinter of its own for one job, made and used on the hand-over thread.
//
// The printer's coordinates start at the corner of the paper (full page, no
// margins), and every page is moved by where the printable area of the
// run's paper begins: the sheet lands where the run laid it out, whatever
// margins the engine would have chosen for this printer itself.
class EnginePageSink final : public PageSink {
 public:
  EnginePageSink(const QPrinterInfo& info, const TargetByValue& printer)
      : printer_(info, QPrinter::HighResolution),
        queue_(printer.Queue),
        origin_(printer.Layout.paintRectPixels(printer.Resolution).topLeft()) {
    printer_.setFullPage(true);
    printer_.setResolution(printer.Resolution);
    printer_.setPageOrientation(printer.Layout.orientation());
    paper_ = printer_.setPageSize(printer.Layout.pageSize());
    printer_.setCopyCount(printer.Copies);
    printer_.setCollateCopies(printer.Collate);
    printer_.setDuplex(printer.Duplex);
    // A sheet is black on white.
    printer_.setColorMode(QPrinter::GrayScale);
    printer_.setCreator(QStringLiteral("%1 %2").arg(QString::fromLatin1(kAppTitle), QString::fromLatin1(kAppVersion)));
    if (!printer.Options.isEmpty()) {
      if (QPrintEngine* engine = printer_.printEngine()) engine->setProperty(kCupsOptionsKey, printer.Options);
    }
    // Last, since a new paper brings the printer's margins back: the Win32
    // engine puts the origin at the margins even on a full page, Qt's PDF
    // engine (CUPS) at the paper's corner; with none, both at the corner.
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  }
  ~EnginePageSink() override { AbortJob(); }
  EnginePageSink(const EnginePageSink&) = delete;
  EnginePageSink& operator=(const EnginePageSink&) = delete;

  // Whether the printer is the one asked for, on the paper asked for.
  PrintProblem Check() const {
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName() != queue_) {
      return {PrintProblem::Kind::QueueGone, queue_, {}};
    }
    if (!paper_) return {PrintProblem::Kind::JobRefused, queue_, {}};
    return {};
  }

  Canvas* BeginJob(const QString& name) override {
    printer_.setDocName(name);
    painter_.emplace();
    if (!painter_->begin(&printer_)) {
      painter_.reset();
      // The engine says no more than that it could not open the printer.
      const bool listed = QPrinterInfo::availablePrinterNames().contains(queue_);
      problem_ = {listed ? PrintProblem::Kind::JobRefused : PrintProblem::Kind::QueueGone, queue_, {}};
      return nullptr;
    }
    return Page();
  }

  Canvas* NewPage() override {
    canvas_.reset();
    if (!painter_ || !printer_.newPage()) {
      problem_ = {PrintProblem::Kind::JobRefused, queue_, {}};
      return nullptr;
    }
    return Page();
  }

  bool EndJob() override {
    canvas_.reset();
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    if (!ended) problem_ = {PrintProblem::Kind::JobRefused, queue_, {}};
    return ended;
  }

  void AbortJob() noexcept override {
    canvas_.reset();
    if (painter_ && painter_->isActive()) {
      // Only some engines can take a job back (Qt's CUPS engine cannot).
      printer_.abort();
      painter_->end();
    }
    painter_.reset();
  }

  PrintProblem Problem() const override { return problem_; }

 private:
  // The canvas of the page just begun: a fresh pen, as on every device.
  Canvas* Page() {
    painter_->resetTransform();
    painter_->translate(origin_);
    canvas_.emplace(*painter_);
    return &*canvas_;
  }

  QPrinter printer_;
  QString queue_;
  QPoint origin_;
  bool paper_ = false;
  std::optional<QPainter> painter_;
  std::optional<PainterCanvas> canvas_;
  PrintProblem problem_;
};

}  // namespace

std::unique_ptr<PageSink> MakeEnginePageSink(const TargetByValue& printer, PrintProblem& problem) {
  // Without this check a QPrinter for a printer that is gone would print on
  // the default printer instead.
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer.Queue);
  if (printer.Queue.isEmpty() || info.isNull()) {
    problem = {PrintProblem::Kind::QueueGone, printer.Queue, {}};
    return nullptr;
  }
  auto sink = std::make_unique<EnginePageSink>(info, printer);
  problem = sink->Check();
  if (problem) return nullptr;
  return sink;
}

}  // namespace numoria
