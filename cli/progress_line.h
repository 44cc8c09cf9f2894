#pragma once
// How a command-line run hears of a stop signal, and its progress on a
// terminal: one line on the error stream that rewrites itself ("Printing
// sheet 12 of 36…").

#include <QString>
#include <QTextStream>
#include <atomic>
#include <functional>

#include "printing/run/print_run.h"

namespace numoria {

class ProgressLine final : public RunControl {
 public:
  // `stop` (may be null) is set when the run is to stop; the line is shown
  // only when `show` says so; `after_sheet` (may be empty) is told of every
  // sheet that is through, on the run's thread.
  ProgressLine(const std::atomic<int>* stop, QTextStream& err, bool show, std::function<void(int)> after_sheet);

  bool CancelRequested() const override;
  void SheetDone(int done, int count) override;

  // A new run starts: its first line of progress.
  void Begin(const QString& text, bool to_file);
  // The progress line goes before anything else is written.
  void ClearProgress();
  // The sheets of the run that are through.
  int Done() const { return done_; }

 private:
  void Show(const QString& text);

  const std::atomic<int>* stop_;
  QTextStream& err_;
  bool show_;
  std::function<void(int)> after_sheet_;
  bool to_file_ = false;
  int done_ = 0;
  qsizetype shown_ = 0;
};

}  // namespace numoria
