#include "printing/pdf/pdf_folder_device.h"

#include <QDir>
#include <utility>

#include "printing/pdf/pdf_file_names.h"
#include "printing/run/job_names.h"

namespace numoria {

PdfFolderDevice::PdfFolderDevice(const PrintTarget& target, QString folder, QString answer_key_file)
    : target_(target), folder_(std::move(folder)), answer_key_file_(std::move(answer_key_file)) {}

template <typename Begin>
Canvas* PdfFolderDevice::Open(const QString& file, const QString& title, Begin begin) {
  // Each job is a one-file device of its own, so that a sheet's file is
  // drawn, classified when it fails and written exactly as the one file of
  // a whole run.
  PrintTarget one_file = target_;
  one_file.Destination = PrintTarget::Kind::PdfFile;
  one_file.File = file;
  job_.emplace(one_file, title);
  job_->SetSetNumber(set_number_);
  job_->SetFocus(focus_);
  job_file_ = file;
  Canvas* canvas = begin(*job_);
  if (canvas == nullptr) {
    problem_ = job_->Problem();
    job_.reset();
  }
  return canvas;
}

Canvas* PdfFolderDevice::BeginJob(int sheet, int count) {
  // `sheet` is the sheet's place in the class set, whatever the run's first.
  return Open(QDir(folder_).filePath(SheetFileName(set_number_, sheet + 1)),
              SheetJobName(sheet, count, set_number_, focus_),
              [&](PdfFileDevice& job) { return job.BeginJob(sheet, count); });
}

Canvas* PdfFolderDevice::BeginAnswerKeyJob(int first_sheet, int last_sheet) {
  const QString name = answer_key_file_.isEmpty() ? AnswerKeyFileName(set_number_) : answer_key_file_;
  return Open(QDir(folder_).filePath(name), QString(),
              [&](PdfFileDevice& job) { return job.BeginAnswerKeyJob(first_sheet, last_sheet); });
}

Canvas* PdfFolderDevice::NewPage() { return job_ ? job_->NewPage() : nullptr; }

bool PdfFolderDevice::EndJob() {
  if (!job_) {
    problem_ = {PrintProblem::Kind::InternalError, QDir::toNativeSeparators(folder_), QStringLiteral("no open job")};
    return false;
  }
  const bool saved = job_->EndJob() && job_->Finish();
  if (saved) {
    saved_files_ << job_file_;
  } else {
    problem_ = job_->Problem();
  }
  job_.reset();
  return saved;
}

void PdfFolderDevice::AbortJob() noexcept { job_.reset(); }

}  // namespace numoria
