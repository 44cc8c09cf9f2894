/*
 * Keeps one line on the error stream by rewriting it from its start, and reads the stop flag for
 * the run.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <utility>

#include "printing/run/print_messages.h"

namespace numoria {

ProgressLine::ProgressLine(const std::atomic<int>* stop, QTextStream& err, bool show,
                           std::function<void(int)> after_sheet)
    : stop_(stop), err_(err), show_(show), after_sheet_(std::move(after_sheet)) {}

bool ProgressLine::CancelRequested() const { return stop_ != nullptr && stop_->load() != 0; }

void ProgressLine::SheetDone(int done, int count) {
  done_ = done;
  // With 12 of 36 done the line names sheet 13; after the last sheet it stays unchanged.
  if (done < count) Show(PrintMessages::Progress(done + 1, count, to_file_));
  if (after_sheet_) after_sheet_(done);
}

void ProgressLine::Begin(const QString& text, bool to_file) {
  done_ = 0;
  to_file_ = to_file;
  Show(text);
}

void ProgressLine::ClearProgress() {
  if (shown_ == 0) return;
  err_ << '\r' << QString(shown_, u' ') << '\r' << Qt::flush;
  shown_ = 0;
}

void ProgressLine::Show(const QString& text) {
  if (!show_) return;
  const qsizetype width = text.size();
  err_ << '\r' << text;
  // A 25-character text over a 30-character one needs five spaces to cover the old end.
  if (width < shown_) err_ << QString(shown_ - width, u' ');
  err_ << Qt::flush;
  shown_ = std::max(shown_, width);
}

}  // namespace numoria
