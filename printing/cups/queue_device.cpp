/*
 * Draws each sheet into document_, then closes it, takes out its bytes and passes them to service_
 * as one job. document_ holds a value only from Open until EndJob or AbortJob, so without an open
 * job NewPage returns null and EndJob false.
 */
#include "printing/cups/queue_device.h"

namespace numoria {

QueueDevice::QueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                         const std::atomic<int>* interrupt)
    : SheetQueueDevice(target.Queue, target.PrintableSize()), target_(target), service_(reply_limit, interrupt) {}

// A sheet still on its way is left to its own thread (see PrintService).
QueueDevice::~QueueDevice() = default;

Canvas* QueueDevice::NewPage() {
  if (!document_) return nullptr;
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) Fail(document_->Failure(target_.Queue));
  return canvas;
}

Canvas* QueueDevice::Open(const QString& name) {
  job_name_ = name;
  if (target_.PdfEngine == nullptr) {
    Fail({PrintProblem::Kind::InternalError, target_.Queue, QStringLiteral("no PDF engine")});
    return nullptr;
  }
  document_.emplace(*target_.PdfEngine, target_, job_name_);
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) Fail(document_->Failure(target_.Queue));
  return canvas;
}

bool QueueDevice::EndJob() {
  if (!document_) return false;
  const bool complete = document_->Close();
  // Taken out before the reset below destroys the document, and only once Close has succeeded.
  QByteArray bytes = complete ? document_->Bytes() : QByteArray();
  document_.reset();
  if (!complete) {
    Fail({PrintProblem::Kind::OutOfMemory, target_.Queue, {}});
    return false;
  }
  if (!Collect()) return false;  // the sheet before was turned away: this one stays here
  // Send reports a started hand-over as an empty problem, so true here means the job is on its
  // way, not that the scheduler accepted it.
  Fail(service_.Send(target_, bytes, job_name_));
  return !Problem();
}

void QueueDevice::AbortJob() noexcept { document_.reset(); }

}  // namespace numoria
