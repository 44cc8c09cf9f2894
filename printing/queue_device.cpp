/*
 * Draws each sheet into a PDF in memory and sends it to the queue as a job of its own. EndJob
 * closes the document, waits in Collect for the sheet before, and only then sends this one, so at
 * most one sheet is on its way. The last sheet has no EndJob after it, so Settle must collect it.
 */
#include "printing/queue_device.h"

#include <QCoreApplication>

namespace numoria {

QueueDevice::QueueDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit)
    : target_(target), service_(answer_limit) {}

// A sheet still on its way is left to its own thread (see PrintService).
QueueDevice::~QueueDevice() = default;

QString QueueDevice::JobName(int sheet, int count) {
  return QCoreApplication::translate("PrintJobs", "Numoria worksheet %1 of %2")
      .arg(QString::number(sheet + 1), QString::number(count));
}

Canvas* QueueDevice::BeginJob(int sheet, int count) {
  job_name_ = JobName(sheet, count);
  if (target_.PdfEngine == nullptr) {
    problem_ = {PrintProblem::Kind::InternalError, target_.Queue, QStringLiteral("no PDF engine")};
    return nullptr;
  }
  document_.emplace(*target_.PdfEngine, target_, job_name_);
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) problem_ = document_->Failure(target_.Queue);
  return canvas;
}

bool QueueDevice::EndJob() {
  if (!document_) return false;
  const bool complete = document_->Close();
  // The bytes are taken out before reset() destroys the document that made them.
  QByteArray bytes = complete ? document_->Bytes() : QByteArray();
  document_.reset();
  if (!complete) {
    problem_ = {PrintProblem::Kind::OutOfMemory, target_.Queue, {}};
    return false;
  }
  if (!Collect()) return false;  // the sheet before was turned away: this one stays here
  if (stopped_) return true;     // cancelled while waiting: the run stops before the next sheet
  problem_ = service_.Send(target_, bytes, job_name_);
  return !problem_;
}

bool QueueDevice::Collect() {
  // With nothing on its way, the last recorded problem decides, so a failed Send keeps being
  // reported.
  if (!service_.Sending()) return !problem_;
  bool on_cancel = false;
  const std::optional<PrintProblem> answer = service_.Collect(cancelled_, &on_cancel);
  // No reply: the sheet is unsure whether the limit or a cancel ended the wait, but only the limit
  // is a failure.
  if (!answer) {
    ++unsure_;
    if (on_cancel) {
      stopped_ = true;
      return true;
    }
    problem_ = {PrintProblem::Kind::ServiceNotAnswering, target_.Queue, {}};
    return false;
  }
  problem_ = *answer;
  if (problem_) return false;
  ++accepted_;
  return true;
}

// Drops only the open document; a sheet already handed to the service is untouched.
void QueueDevice::AbortJob() noexcept { document_.reset(); }

}  // namespace numoria
