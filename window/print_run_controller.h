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
#include <optional>

#include "printing/run/print_device.h"
#include "printing/run/print_run.h"
#include "printing/run/print_target.h"
#include "printing/run/print_task.h"
#include "render/glyphs.h"
#include "window/progress_delay.h"

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace numoria {

class WindowPrinter;
class Dialogs;

// Owns whatever a run has while it lasts: the wait for the printer to be
// made (WindowPrinter::ready, up to the reply limit), the run's device and its
// PrintTask, the progress dialog with Cancel, and the message at its end.
// Nothing of a run outlives it: when the message is shown, the dialog and its
// timers are gone.
//
// Start takes what to print as plain data (an Order: the sheets or their
// answer key, which sheets of which set, and where they go); the controller
// makes the run's device and its PrintTask. GO passes the sheets it just
// dealt; any other run goes the same way.
//
// The progress dialog stands over `window`, without blocking it, and appears
// once the run (the wait for the printer included) has taken half a second. Cancel, Escape
// and closing it, and RequestStop(), all stop the run after the sheet being
// handed over; the dialog stays up until the run has really stopped, then the
// notice says what went through. When some sheets went through and others
// not, the message offers to print the rest: restChosen() hands it to the
// window, which starts it as a run of its own.
class PrintRunController final : public QObject {
  Q_OBJECT

 public:
  using DeviceMaker = std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)>;

  // A run saved as PDF whatever the printer settings say: one file of every
  // sheet (PdfFile) or one file a sheet in a folder (PdfFolder) at Path.
  struct PdfSave {
    PrintTarget::Kind Kind = PrintTarget::Kind::PdfFile;
    QString Path;
  };

  // What a run prints, and where. The run keeps its own copy: the window
  // may deal new sheets and change its settings meanwhile.
  struct Order {
    PrintTask::What What = PrintTask::What::Sheets;  // the sheets, or their answer key
    // Which sheets of which set, and how they look (Sheets is how many the
    // run counts).
    RunSettings Settings;
    SheetTable Sheets{};  // the set, as dealt for Settings.Focus
    // A run that saves to a PDF file saves to this one instead of the file of
    // the printer settings (which stay as they are).
    std::optional<QString> File{};
    // The run saves as PDF here, on the paper in force (SavedAsPdf), whatever
    // the printer settings point at.
    std::optional<PdfSave> SaveAs{};
  };

  // The sheets a run of sheets left out when it failed or was stopped after
  // some went through (or, saving to a file that was not written, all of
  // them): plain data, to print them as that run would have.
  struct Rest {
    RunSettings Settings;  // the run's own, for sheets FirstSheet..FirstSheet+Sheets-1
    SheetTable Sheets{};     // the run's set
    QString File;            // the PDF file the run saved to; empty for a queue
    // The file holds the run's first sheets (a cancelled save): the rest
    // must go to another.
    bool FileHoldsFirstSheets = false;
    std::optional<PdfSave> SaveAs;  // the run's, when it saved as PDF
  };
  // The rest the window offers after a run of sheets of `settings` that
  // ended with `result` (what is left, RunRest): the sheets after those that
  // went through, when some did and some did not; all of them when its PDF
  // file could not be written. Nothing after a run that went through or got
  // nothing to a queue (a new GO does as well), nor for sheets without a set
  // number.
  static std::optional<RunSettings> RestOf(const RunResult& result, const RunSettings& settings);

  // `make_device` makes the device of a run over the printer's target
  // (MakePrintDevice when empty); the sheets are drawn with `glyphs` by
  // `draw` (DrawSheet when empty); `delay` shows the progress (a QTimer of
  // half a second when null).
  PrintRunController(QWidget& window, WindowPrinter& printer, Dialogs& dialogs, const GlyphStore& glyphs,
                     DeviceMaker make_device, SheetDrawer draw, std::chrono::milliseconds reply_limit,
                     std::unique_ptr<ProgressDelay> delay = nullptr);
  // A run still going is cancelled and waited for; a PDF file it was saving
  // is not written (nobody chose to keep part of it).
  ~PrintRunController() override;

  // Starts a run of `order`; false, and nothing happens, while Busy().
  bool Start(Order order);
  // Runs `then` as soon as the printer is made, at once if it is; meanwhile
  // the waiting dialog is up, as for a run. After the reply limit the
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
  // The same, for a window that closes once the run has stopped: its notice
  // offers no rest.
  void StopForClosing();
  // What the last run that ended came to.
  const RunResult& LastResult() const { return last_result_; }

 signals:
  void busyChanged(bool busy);
  // A run of sheets saved at least one sheet in `file` (said before the
  // run's message).
  void sheetsSaved(const QString& file);
  // A run has ended (printed, failed or cancelled) and its message, if any,
  // has been shown.
  void runFinished();
  // After runFinished(): the teacher chose to print the rest of the run
  // in its message.
  void restChosen(const numoria::PrintRunController::Rest& rest);

 private:
  enum class Phase { Idle, WaitingForPrinter, Printing };

  void SetPhase(Phase phase);
  void StartShowDelay();
  void OnPrinterReady();
  void OnWaitTimedOut();
  void Launch();
  void Finish(const RunResult& result);
  void OpenProgress(const QString& text, int count);
  void CloseProgress();

  QWidget& window_;
  WindowPrinter& printer_;
  Dialogs& dialogs_;
  const GlyphStore& glyphs_;
  DeviceMaker make_device_;
  SheetDrawer draw_;
  std::chrono::milliseconds reply_limit_;

  Phase phase_ = Phase::Idle;
  Order order_;                       // what the run prints, and where
  std::function<void()> after_wait_;  // set while printer setup waits for the printer
  QString file_;                      // the PDF file of the run, if it saves to one
  bool stop_requested_ = false;
  bool closing_ = false;  // the window closes once the run has stopped
  std::unique_ptr<PrintTask> task_;
  std::shared_ptr<std::atomic<bool>> abandoned_;  // the run's device writes no file
  QPointer<QProgressDialog> progress_;
  QPointer<QProgressBar> progress_bar_;        // the dialog's
  std::unique_ptr<ProgressDelay> show_delay_;  // shows the progress once the run has taken half a second
  QTimer printer_wait_;                        // how long a run waits for the printer to be made
  RunResult last_result_;                      // of the last run that ended
};

}  // namespace numoria
