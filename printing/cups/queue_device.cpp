#include "printing/cups/queue_device.h"

#include "printing/run/job_names.h"

namespace numoria {

QueueDevice::QueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                         const std::atomic<int>* interrupt)
    : target_(target), service_(reply_limit, interrupt) {}

// A sheet still on its way is left to its own thread (see PrintService).
QueueDevice::~QueueDevice() = default;

Canvas* QueueDevice::BeginJob(int sheet, int count) { return Open(SheetJobName(sheet, count, set_number_, focus_)); }

Canvas* QueueDevice::BeginAnswerKeyJob(int first_sheet, int last_sheet) {
  return Open(numoria::AnswerKeyJobName(set_number_, first_sheet, last_sheet, focus_));
}

Canvas* QueueDevice::NewPage() {
  if (!document_) return nullptr;
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) tally_.Problem = document_->Failure(target_.Queue);
  return canvas;
}

Canvas* QueueDevice::Open(const QString& name) {
  job_name_ = name;
  if (target_.PdfEngine == nullptr) {
    tally_.Problem = {PrintProblem::Kind::InternalError, target_.Queue, QStringLiteral("no PDF engine")};
    return nullptr;
  }
  document_.emplace(*target_.PdfEngine, target_, job_name_);
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) tally_.Problem = document_->Failure(target_.Queue);
  return canvas;
}

bool QueueDevice::EndJob() {
  if (!document_) return false;
  const bool complete = document_->Close();
  QByteArray bytes = complete ? document_->Bytes() : QByteArray();
  document_.reset();
  if (!complete) {
    tally_.Problem = {PrintProblem::Kind::OutOfMemory, target_.Queue, {}};
    return false;
  }
  if (!Collect()) return false;  // the sheet before was turned away: this one stays here
  tally_.Problem = service_.Send(target_, bytes, job_name_);
  return !tally_.Problem;
}

bool QueueDevice::Collect() {
  if (!service_.Sending()) return !tally_.Problem;
  return tally_.Count(service_.Collect(), target_.Queue);
}

void QueueDevice::AbortJob() noexcept { document_.reset(); }

}  // namespace numoria
