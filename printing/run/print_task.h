#pragma once
// One print run on a thread of its own, so that the window stays alive.

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "printing/run/print_device.h"
#include "printing/run/print_run.h"

namespace numoria {

// Runs PrintRun (or PrintAnswerKey) over a device on its own thread.
// progressed() and finished() arrive on the window's thread. Cancel() stops
// the run after the sheet being handed over; the run then reports what went
// through. Destroying a task cancels it and waits for its thread, which
// never takes longer than the reply limit of one sheet.
class PrintTask : public QObject {
  Q_OBJECT

 public:
  // What the task prints: the sheets (PrintRun) or their answer key
  // (PrintAnswerKey).
  enum class What { Sheets, AnswerKey };

  PrintTask(std::unique_ptr<PrintDevice> device, const GlyphStore& glyphs, const SheetTable& sheets,
            const RunSettings& settings, SheetDrawer draw, QObject* parent = nullptr);
  PrintTask(What what, std::unique_ptr<PrintDevice> device, const GlyphStore& glyphs, const SheetTable& sheets,
            const RunSettings& settings, SheetDrawer draw = {}, QObject* parent = nullptr);
  ~PrintTask() override;

  void Start();
  void Cancel();
  bool CancelRequested() const { return cancel_.load(); }
  bool SavesToFile() const { return saves_to_file_; }
  What Prints() const { return what_; }

 signals:
  // `done` of `count` sheets are through.
  void progressed(int done, int count);
  void finished(const numoria::RunResult& result);

 private:
  class Control;

  What what_;
  std::unique_ptr<PrintDevice> device_;
  const GlyphStore& glyphs_;
  SheetTable sheets_;  // a copy: the window may deal new sheets meanwhile
  RunSettings settings_;
  SheetDrawer draw_;
  bool saves_to_file_;
  std::atomic<bool> cancel_{false};
  RunResult result_;
  std::unique_ptr<QThread> thread_;
};

}  // namespace numoria

Q_DECLARE_METATYPE(numoria::RunResult)
