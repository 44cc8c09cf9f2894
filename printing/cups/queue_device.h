#pragma once
// Printing to a queue of the print service: one job a sheet.

#include <chrono>
#include <optional>

#include "printing/cups/print_service.h"
#include "printing/pdf/pdf_document.h"
#include "printing/run/print_target.h"
#include "printing/walk_away/sheet_queue_device.h"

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
class QueueDevice final : public SheetQueueDevice {
 public:
  // `interrupt`: see PrintService.
  QueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
              const std::atomic<int>* interrupt = nullptr);
  ~QueueDevice() override;

  Canvas* NewPage() override;
  bool EndJob() override;
  void AbortJob() noexcept override;

 private:
  // Opens the job `name` with the canvas of its first page.
  Canvas* Open(const QString& name) override;
  // The sheet on its way is with the print service until the scheduler
  // accepted it, refused it, or did not reply in time.
  bool Sending() const override { return service_.Sending(); }
  std::optional<PrintProblem> CollectReply() override { return service_.Collect(); }

  PrintTarget target_;
  PrintService service_;
  std::optional<PdfDocument> document_;
  QString job_name_;
};

}  // namespace numoria
