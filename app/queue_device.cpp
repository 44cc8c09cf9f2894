/*
 * An engaged document_ marks the open job: BeginJob fills it, and EndJob or AbortJob empties it,
 * whatever the outcome.
 */
#include "app/queue_device.h"

namespace numoria {

QueueDevice::QueueDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit)
    : target_(target), service_(answer_limit) {}

QString QueueDevice::JobName(int sheet, int count) {
  return QStringLiteral("Numoria worksheet %1 of %2").arg(sheet + 1).arg(count);
}

Canvas* QueueDevice::BeginJob(int sheet, int count) {
  job_name_ = JobName(sheet, count);
  // A document still open from an earlier call is destroyed here, so its sheet is dropped unsent.
  document_.emplace(target_, job_name_);
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) problem_ = {PrintProblem::Kind::OutOfMemory, target_.queue, {}};
  return canvas;
}

bool QueueDevice::EndJob() {
  if (!document_) return false;
  const bool complete = document_->Close();
  if (!complete) {
    document_.reset();
    problem_ = {PrintProblem::Kind::OutOfMemory, target_.queue, {}};
    return false;
  }
  // Assigned on success too, which clears a problem left by an earlier sheet.
  problem_ = service_.Print(target_, document_->Bytes(), job_name_);
  document_.reset();
  return !problem_;
}

void QueueDevice::AbortJob() noexcept { document_.reset(); }

}  // namespace numoria
