#pragma once
// Printing to a queue of the print service: one job a sheet.

#include <chrono>
#include <optional>

#include "app/pdf_document.h"
#include "app/print_device.h"
#include "app/print_service.h"
#include "app/print_target.h"

namespace numoria {

// Each sheet is drawn into a PDF document in memory and, once complete,
// handed to the scheduler as a job of its own named "Numoria worksheet 3 of
// 12"; it counts as printed when the scheduler accepted it. A sheet thrown
// away is never sent.
class QueueDevice final : public PrintDevice {
 public:
  QueueDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit);

  QSize PageSize() override { return target_.PrintableSize(); }
  Canvas* BeginJob(int sheet, int count) override;
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool Finish() override { return true; }
  PrintProblem Problem() const override { return problem_; }

  // The name of the job of sheet `sheet` (0-based) of `count`.
  static QString JobName(int sheet, int count);

 private:
  PrintTarget target_;
  PrintService service_;
  std::optional<PdfDocument> document_;
  QString job_name_;
  PrintProblem problem_;
};

}  // namespace numoria
