#include "window/print_run_controller.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "printing/printers/make_device.h"
#include "printing/printers/paper_in_force.h"
#include "printing/run/abandonable_device.h"
#include "printing/run/print_messages.h"
#include "printing/run/print_task.h"
#include "printing/run/run_rest.h"
#include "window/dialogs.h"
#include "window/window_messages.h"
#include "window/window_printer.h"

namespace numoria {
namespace {

constexpr std::chrono::milliseconds kProgressDelay(500);

// The progress of a run. Escape and its close button are Cancel: QDialog
// would only hide it, and the run would go on with nothing on the screen.
// The program closing its windows (quitting) closes the main window instead,
// which asks the teacher.
class RunProgressDialog final : public QProgressDialog {
 public:
  explicit RunProgressDialog(QWidget* parent) : QProgressDialog(parent) {}
  void reject() override { emit canceled(); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (event->spontaneous()) {
      emit canceled();
    } else if (QWidget* window = parentWidget()) {
      QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
  }
};

}  // namespace

std::optional<RunSettings> PrintRunController::RestOf(const RunResult& result, const RunSettings& settings) {
  // Sheets without a set number cannot be dealt again.
  if (settings.SetNumber == 0) return std::nullopt;
  // A file is written whole or not at all: one that failed holds nothing.
  const bool file_not_written = result.ToFile && result.Problem;
  const RunRest left = RunRest::After(RunPlan::Of(settings), RunPart::Sheets, result, file_not_written);
  // Nothing through to a queue: a new GO does as well.
  if (!left.SheetsLeft() || (!left.PartWay() && !file_not_written)) return std::nullopt;
  RunSettings rest = settings;
  rest.FirstSheet = left.Sheets().First;
  rest.Sheets = left.Sheets().Count;
  return rest;
}

PrintRunController::PrintRunController(QWidget& window, WindowPrinter& printer, Dialogs& dialogs,
                                       const GlyphStore& glyphs, DeviceMaker make_device, SheetDrawer draw,
                                       std::chrono::milliseconds reply_limit, std::unique_ptr<ProgressDelay> delay)
    : window_(window),
      printer_(printer),
      dialogs_(dialogs),
      glyphs_(glyphs),
      make_device_(std::move(make_device)),
      draw_(std::move(draw)),
      reply_limit_(reply_limit),
      show_delay_(delay ? std::move(delay) : std::make_unique<TimerProgressDelay>()) {
  printer_wait_.setSingleShot(true);
  connect(&printer_wait_, &QTimer::timeout, this, &PrintRunController::OnWaitTimedOut);
  connect(&printer_, &WindowPrinter::ready, this, &PrintRunController::OnPrinterReady);
}

PrintRunController::~PrintRunController() {
  show_delay_->Stop();
  printer_wait_.stop();
  if (task_) abandoned_->store(true);
  delete progress_.data();
  task_.reset();  // cancels the run and waits for its thread
}

bool PrintRunController::Start(Order order) {
  if (Busy()) return false;
  order_ = std::move(order);
  after_wait_ = nullptr;
  stop_requested_ = false;
  closing_ = false;
  file_.clear();
  SetPhase(Phase::WaitingForPrinter);
  StartShowDelay();
  if (printer_.Ready()) {
    Launch();
    return true;
  }
  // The printer is still being made (the print service is slow to reply):
  // the run starts when it is there, or gives up after the reply limit.
  OpenProgress(WindowMessages::WaitingForPrintService(), order_.Settings.Sheets);
  printer_wait_.start(reply_limit_);
  return true;
}

bool PrintRunController::WhenPrinterReady(std::function<void()> then) {
  if (Busy()) return false;
  if (printer_.Ready()) {
    then();
    return true;
  }
  after_wait_ = std::move(then);
  stop_requested_ = false;
  closing_ = false;
  SetPhase(Phase::WaitingForPrinter);
  StartShowDelay();
  OpenProgress(WindowMessages::WaitingForPrintService(), 0);
  printer_wait_.start(reply_limit_);
  return true;
}

void PrintRunController::RequestStop() {
  if (!Busy() || stop_requested_) return;
  stop_requested_ = true;
  if (task_) {
    task_->Cancel();
    if (progress_) {
      progress_->setLabelText(WindowMessages::Stopping());
      // Hidden, not deleted: this may be the button's own click.
      if (auto* cancel = progress_->findChild<QPushButton*>()) cancel->hide();
    }
    return;
  }
  // Still waiting for the printer: nothing has gone anywhere. The end comes
  // from the event loop, never from inside the dialog's own signal.
  printer_wait_.stop();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (phase_ != Phase::WaitingForPrinter) return;
        if (after_wait_) {
          after_wait_ = nullptr;
          CloseProgress();
          SetPhase(Phase::Idle);
          return;
        }
        RunResult result;
        result.Requested = std::min(order_.Settings.Sheets, kSheets);
        result.Cancelled = true;
        Finish(result);
      },
      Qt::QueuedConnection);
}

void PrintRunController::StopForClosing() {
  if (!Busy()) return;
  closing_ = true;
  RequestStop();
}

void PrintRunController::StartShowDelay() {
  show_delay_->Start(kProgressDelay, [this] {
    if (progress_) progress_->show();
  });
}

void PrintRunController::SetPhase(Phase phase) {
  const bool was_busy = Busy();
  phase_ = phase;
  if (was_busy != Busy()) emit busyChanged(Busy());
}

void PrintRunController::OnPrinterReady() {
  if (phase_ != Phase::WaitingForPrinter || stop_requested_ || task_) return;
  printer_wait_.stop();
  if (after_wait_) {
    const std::function<void()> then = std::move(after_wait_);
    after_wait_ = nullptr;
    CloseProgress();
    SetPhase(Phase::Idle);
    then();
    return;
  }
  Launch();
}

void PrintRunController::OnWaitTimedOut() {
  if (phase_ != Phase::WaitingForPrinter) return;
  RunResult result;
  result.Problem.Cause = PrintProblem::Kind::ServiceNotReplying;
  if (after_wait_) {
    after_wait_ = nullptr;
    CloseProgress();
    SetPhase(Phase::Idle);
    dialogs_.ShowError(&window_, WindowMessages::Failure(result));
    return;
  }
  result.Requested = std::min(order_.Settings.Sheets, kSheets);
  Finish(result);
}

void PrintRunController::Launch() {
  printer_wait_.stop();
  PrintTarget target = printer_.Target();
  // A run of its own file (the answer key, the rest of a save) saves there;
  // the printer settings keep theirs.
  if (order_.SaveAs) {
    target = SavedAsPdf(target, order_.SaveAs->Kind, order_.SaveAs->Path);
  } else if (order_.File && target.Destination == PrintTarget::Kind::PdfFile) {
    target.File = *order_.File;
  }
  file_ = target.File;
  std::unique_ptr<PrintDevice> device = make_device_ ? make_device_(target) : MakePrintDevice(target, reply_limit_);
  if (!device) {
    RunResult result;
    result.Problem.Cause = PrintProblem::Kind::NoPrinter;
    Finish(result);
    return;
  }
  abandoned_ = std::make_shared<std::atomic<bool>>(false);
  // A run the program gives up without the teacher having stopped it (the
  // window goes while sheets are being saved) leaves no file.
  task_ = std::make_unique<PrintTask>(
      order_.What,
      std::make_unique<AbandonableDevice>(std::move(device), [abandoned = abandoned_] { return abandoned->load(); }),
      glyphs_, order_.Sheets, order_.Settings, draw_);
  SetPhase(Phase::Printing);
  const bool to_file = task_->SavesToFile();
  // An answer key is one job: it has one thing to say while it goes.
  const bool key = order_.What == PrintTask::What::AnswerKey;
  const int sheets = std::clamp(order_.Settings.Sheets, 1, kSheets);
  connect(task_.get(), &PrintTask::progressed, this, [this, to_file, key](int done, int count) {
    if (!progress_ || stop_requested_) return;
    progress_bar_->setValue(done);
    if (!key) progress_->setLabelText(PrintMessages::Progress(std::min(done + 1, count), count, to_file));
  });
  connect(task_.get(), &PrintTask::finished, this, &PrintRunController::Finish);
  OpenProgress(key ? PrintMessages::AnswerKeyProgress(to_file) : PrintMessages::Progress(1, sheets, to_file), sheets);
  task_->Start();
}

void PrintRunController::Finish(const RunResult& result) {
  // The dialog and its timer go before any message box opens its own event
  // loop: nothing of this run shows itself again.
  show_delay_->Stop();
  printer_wait_.stop();
  CloseProgress();
  // The run's thread has ended; the task goes once this call is over (it
  // is the one reporting).
  if (task_) task_.release()->deleteLater();
  SetPhase(Phase::Idle);
  last_result_ = result;
  // A folder holds one whole file a sheet: what went through stays saved,
  // as on a queue.
  const bool answer_key = order_.What == PrintTask::What::AnswerKey;
  const bool to_folder = order_.SaveAs && order_.SaveAs->Kind == PrintTarget::Kind::PdfFolder;
  if (result.ToFile && result.HandedOver > 0 && !answer_key && !file_.isEmpty() && !to_folder) {
    emit sheetsSaved(file_);
  }

  // The rest is offered for a run of sheets (the key is one job), unless
  // the window is about to close. A folder's sheets saved are kept as a
  // queue's are.
  std::optional<Rest> rest;
  if (!answer_key && !closing_) {
    RunResult done = result;
    if (to_folder) done.ToFile = false;
    if (const std::optional<RunSettings> left = RestOf(done, order_.Settings)) {
      rest = Rest{*left, order_.Sheets, done.ToFile ? file_ : QString(), done.ToFile && !result.Problem, order_.SaveAs};
    }
  }
  bool rest_chosen = false;
  if (result.Problem) {
    if (rest) {
      rest_chosen = dialogs_.ShowErrorWithAction(&window_, WindowMessages::Failure(result, rest->Settings),
                                                 WindowMessages::RestButton());
    } else {
      dialogs_.ShowError(&window_, WindowMessages::Failure(result));
    }
  } else if (result.Cancelled) {
    if (rest) {
      const QString message = to_folder ? WindowMessages::CancelledInFolder(result, file_, rest->Settings)
                                        : WindowMessages::Cancelled(result, file_, rest->Settings);
      rest_chosen = dialogs_.ShowNoticeWithAction(&window_, message, WindowMessages::RestButton());
    } else {
      dialogs_.ShowNotice(&window_, to_folder ? WindowMessages::CancelledInFolder(result, file_)
                                              : WindowMessages::Cancelled(result, file_));
    }
  }
  emit runFinished();
  if (rest_chosen) emit restChosen(*rest);
}

// Not modal: the window stays usable (the run has its own copy of the
// settings; GO and the other commands wait while Busy()), and above all it
// can still be closed, which asks whether to stop. A window-modal dialog
// would have the window's close button ignored while it is up. Shown by the
// controller's timer, never earlier on the dialog's guess of how long the run
// will take.
void PrintRunController::OpenProgress(const QString& text, int count) {
  if (!progress_) {
    auto* dialog = new RunProgressDialog(&window_);
    dialog->setObjectName(QStringLiteral("printProgress"));
    dialog->setWindowTitle(WindowMessages::ProgressTitle());
    dialog->setCancelButtonText(WindowMessages::CancelButton());
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setMinimumDuration(std::numeric_limits<int>::max());
    // The dialog's own setValue() may run the event loop, in which the run
    // may end and the dialog go: the bar is set directly.
    auto* bar = new QProgressBar(dialog);
    bar->setObjectName(QStringLiteral("printProgressBar"));
    dialog->setBar(bar);
    progress_bar_ = bar;
    // The dialog stays up until the run has really stopped.
    // (Qt's own hides it at once: every connection of canceled() to the
    // dialog itself goes.)
    disconnect(dialog, &QProgressDialog::canceled, dialog, nullptr);
    connect(dialog, &QProgressDialog::canceled, this, &PrintRunController::RequestStop);
    progress_ = dialog;
  }
  progress_->setLabelText(text);
  // No count (a wait that prints nothing) shows a busy bar.
  progress_bar_->setRange(0, count > 0 ? std::min(count, kSheets) : 0);
  progress_bar_->setValue(0);
  if (!show_delay_->Pending()) progress_->show();
}

void PrintRunController::CloseProgress() {
  show_delay_->Stop();
  delete progress_.data();
  progress_.clear();
}

}  // namespace numoria
