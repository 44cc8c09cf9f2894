#pragma once
// What the two devices that print on a printer's queue share: one job a
// sheet (the answer key one job of several pages), named for the set and
// its focus, each job handed to a thread of the device's own with one sheet
// on its way at a time, and the tally of the sheets through and unsure.

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "printing/run/print_device.h"
#include "printing/walk_away/sheet_on_its_way.h"
#include "problems/focus.h"

namespace numoria {

// The base of QueueDevice (over libcups) and EngineQueueDevice (through Qt's
// print engine). A derived device draws a job (Open, NewPage, EndJob,
// AbortJob) and hands it over; the base names the jobs, waits for the sheet
// on its way (Settle, and Collect before each hand-over) and counts what
// came of each.
class SheetQueueDevice : public PrintDevice {
 public:
  QSize PageSize() final { return page_size_; }
  Canvas* BeginJob(int sheet, int count) final;
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) final;
  void SetSetNumber(std::int32_t set_number) final { set_number_ = set_number; }
  void SetFocus(Focus focus) final { focus_ = focus; }
  bool Settle() final { return Collect(); }
  bool Finish() final { return true; }
  int SheetsThrough() const final { return tally_.Through; }
  PrintProblem Problem() const final { return tally_.Problem; }
  int SheetsUnsure() const final { return tally_.Unsure; }

 protected:
  // `queue`: the queue's name, where a failure is; `page_size`: the
  // printable area in device pixels.
  SheetQueueDevice(QString queue, QSize page_size) : queue_(std::move(queue)), page_size_(page_size) {}

  // Opens the job `name`: the canvas of its first page, or null with
  // Fail's problem.
  virtual Canvas* Open(const QString& name) = 0;
  // Whether a sheet is on its way, and the wait for its reply (nothing when
  // none came in time).
  virtual bool Sending() const = 0;
  virtual std::optional<PrintProblem> CollectReply() = 0;

  // Waits for the sheet on its way and counts it; false when it, or a sheet
  // before it, failed: nothing more is handed over then.
  bool Collect();
  void Fail(PrintProblem problem) { tally_.Problem = std::move(problem); }
  const QString& Queue() const { return queue_; }

 private:
  const QString queue_;
  const QSize page_size_;
  std::int32_t set_number_ = 0;
  Focus focus_ = Focus::All;
  SheetTally tally_;  // Through: taken by the queue, or by the printer's driver
};

}  // namespace numoria
