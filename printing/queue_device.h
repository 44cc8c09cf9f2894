#pragma once
// Printing to a queue of the print service: one job a sheet.

#include <chrono>
#include <functional>
#include <optional>

#include "printing/pdf_document.h"
#include "printing/print_device.h"
#include "printing/print_service.h"
#include "printing/print_target.h"

namespace numoria {

// Each sheet is drawn into a PDF document in memory and, once complete,
// handed to the scheduler as a job of its own named "Numoria worksheet 3 of
// 12"; it counts as printed when the scheduler accepted it. A sheet thrown
// away is never sent. The hand-over of one sheet goes on while the next is
// drawn; a sheet is sent only once the one before it was accepted, so the
// jobs stay in order and nothing is sent after a refusal. Waiting for the
// scheduler's answer about one sheet ends at the answer limit (the run then
// fails with ServiceNotAnswering) or on Cancel (the run ends as cancelled):
// that sheet is counted as neither through nor refused (SheetsUnsure).
class QueueDevice final : public PrintDevice {
 public:
  QueueDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit);
  ~QueueDevice() override;

  QSize PageSize() override { return target_.PrintableSize(); }
  Canvas* BeginJob(int sheet, int count) override;
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool Settle() override { return Collect(); }
  bool Finish() override { return true; }
  int SheetsThrough() const override { return accepted_; }
  PrintProblem Problem() const override { return problem_; }
  void HearCancel(std::function<bool()> cancelled) override { cancelled_ = std::move(cancelled); }
  int SheetsUnsure() const override { return unsure_; }

  // The name of the job of sheet `sheet` (0-based) of `count`.
  static QString JobName(int sheet, int count);

 private:
  // Waits for the sheet on its way; false when the scheduler did not take it
  // or did not answer in time.
  bool Collect();

  PrintTarget target_;
  PrintService service_;
  std::optional<PdfDocument> document_;
  QString job_name_;
  std::function<bool()> cancelled_;
  int accepted_ = 0;
  int unsure_ = 0;
  bool stopped_ = false;  // Cancel came while waiting: nothing more is sent
  PrintProblem problem_;
};

}  // namespace numoria
