#pragma once
// PrintRunController: one print run, from the press that asked for it to its
// last message.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "printing/print_device.h"
#include "printing/print_run.h"
#include "printing/print_target.h"

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace numoria {

class AppPrinter;
class Dialogs;
class PrintTask;

// Owns whatever a run has while it lasts: the wait for the printer to be
// made (AppPrinter::ready, up to the answer limit), the run's device and its
// PrintTask, the progress dialog with Cancel, and the message at its end.
// Nothing of a run outlives it: when the message is shown, the dialog and its
// timers are gone.
//
// What is printed is the caller's business: Start takes the run's settings
// (PrintSettings::Sheets is how many sheets it counts) and a TaskMaker that
// makes the PrintTask over the device made for the run. GO passes a task over
// the sheets it just dealt; any other run of sheets goes the same way.
//
// The progress dialog stands over `window`, without blocking it, and appears
// once the run (the wait for the printer included) has taken half a second. Cancel, Escape
// and closing it, and RequestStop(), all stop the run after the sheet being
// handed over; the dialog stays up until the run has really stopped, then the
// notice says what went through.
class PrintRunController final : public QObject {
  Q_OBJECT

 public:
  using DeviceMaker = std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)>;
  // Makes the run's task over its device (never null).
  using TaskMaker = std::function<std::unique_ptr<PrintTask>(std::unique_ptr<PrintDevice> device)>;

  // `make_device` makes the device of a run over the printer's target.
  PrintRunController(QWidget& window, AppPrinter& printer, Dialogs& dialogs, DeviceMaker make_device,
                     std::chrono::milliseconds answer_limit);
  // A run still going is cancelled and waited for; a PDF file it was saving
  // is not written (nobody chose to keep part of it).
  ~PrintRunController() override;

  // Starts a run; false, and nothing happens, while Busy().
  bool Start(const PrintSettings& settings, TaskMaker make_task);
  // Runs `then` as soon as the printer is made, at once if it is; meanwhile
  // the waiting dialog is up, as for a run. After the answer limit the
  // teacher is told that the print service does not answer; Cancel ends the
  // wait quietly. False, and nothing happens, while Busy().
  bool WhenPrinterReady(std::function<void()> then);

  // A run, or a wait for the printer, is on.
  bool Busy() const { return phase_ != Phase::Idle; }
  // A run is on (sheets are going out, or will once the printer is made).
  bool Running() const { return Busy() && !after_wait_; }
  // What Cancel does: the run stops after the sheet being handed over (a
  // wait for the printer ends at once). The end comes through runFinished().
  void RequestStop();

 signals:
  void busyChanged(bool busy);
  // A run has ended (printed, failed or cancelled) and its message, if any,
  // has been shown.
  void runFinished();

 private:
  enum class Phase { Idle, WaitingForPrinter, Printing };

  void SetPhase(Phase phase);
  void OnPrinterReady();
  void OnWaitTimedOut();
  void Launch();
  void Finish(const RunResult& result);
  void OpenProgress(const QString& text, int count);
  void CloseProgress();

  QWidget& window_;
  AppPrinter& printer_;
  Dialogs& dialogs_;
  DeviceMaker make_device_;
  std::chrono::milliseconds answer_limit_;

  Phase phase_ = Phase::Idle;
  PrintSettings settings_;
  TaskMaker make_task_;
  std::function<void()> after_wait_;  // set while printer setup waits for the printer
  QString file_;                      // the PDF file of the run, if it saves to one
  bool stop_requested_ = false;
  std::unique_ptr<PrintTask> task_;
  std::shared_ptr<std::atomic<bool>> abandoned_;  // the run's device writes no file
  QPointer<QProgressDialog> progress_;
  QPointer<QProgressBar> progress_bar_;  // the dialog's
  QTimer show_timer_;                    // shows the progress once the run has taken half a second
  QTimer printer_wait_;                  // how long a run waits for the printer to be made
};

}  // namespace numoria
