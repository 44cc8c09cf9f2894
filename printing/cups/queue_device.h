#pragma once
// Printing to a queue of the print service: one job a sheet.

#include <chrono>
#include <functional>
#include <optional>

#include "printing/run/job_names.h"
#include "printing/pdf/pdf_document.h"
#include "printing/run/print_device.h"
#include "printing/cups/print_service.h"
#include "printing/run/print_target.h"
#include "printing/walk_away/sheet_on_its_way.h"

namespace numoria {

// Each sheet is drawn into a PDF document in memory and, once complete,
// handed to the scheduler as a job of its own named "Numoria worksheet 3 of
// 12, set 482913"; the answer key is one job of as many pages as it takes,
// "Numoria answer key, set 482913, sheets 1-12". A job counts as printed
// when the scheduler accepted it. A sheet thrown away is never sent. The
// hand-over of one sheet goes on while the next is drawn; a sheet is sent
// only once the one before it was accepted, so the jobs stay in order and
// nothing is sent after a refusal. Waiting for the scheduler's reply about
// one sheet ends at the reply limit at the latest (the run then fails with
// ServiceNotReplying, and that sheet counts as neither through nor refused:
// SheetsUnsure). Cancel stops the run after the sheet being handed over,
// so it waits for that reply too.
class QueueDevice final : public PrintDevice {
 public:
  // `interrupt`: see PrintService.
  QueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
              const std::atomic<int>* interrupt = nullptr);
  ~QueueDevice() override;

  QSize PageSize() override { return target_.PrintableSize(); }
  Canvas* BeginJob(int sheet, int count) override;
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) override;
  Canvas* NewPage() override;
  void SetSetNumber(std::int32_t set_number) override { set_number_ = set_number; }
  void SetFocus(Focus focus) override { focus_ = focus; }
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool Settle() override { return Collect(); }
  bool Finish() override { return true; }
  int SheetsThrough() const override { return tally_.Through; }
  PrintProblem Problem() const override { return tally_.Problem; }
  int SheetsUnsure() const override { return tally_.Unsure; }

  // The name of the job of sheet `sheet` (0-based) of `count`, of the class
  // set `set_number` (none when 0).
  static QString JobName(int sheet, int count, std::int32_t set_number = 0, Focus focus = Focus::All) {
    return SheetJobName(sheet, count, set_number, focus);
  }
  // The name of the job of the answer key of sheets first_sheet..last_sheet
  // (0-based, inclusive) of the class set `set_number` (none when 0).
  static QString AnswerKeyJobName(std::int32_t set_number, int first_sheet, int last_sheet, Focus focus = Focus::All) {
    return numoria::AnswerKeyJobName(set_number, first_sheet, last_sheet, focus);
  }

 private:
  // Waits for the sheet on its way; false when the scheduler did not take it
  // or did not reply in time.
  bool Collect();
  // Opens the job `name` with the canvas of its first page.
  Canvas* Open(const QString& name);

  PrintTarget target_;
  PrintService service_;
  std::optional<PdfDocument> document_;
  QString job_name_;
  std::int32_t set_number_ = 0;
  Focus focus_ = Focus::All;
  SheetTally tally_;  // Through: accepted by the scheduler
};

}  // namespace numoria
