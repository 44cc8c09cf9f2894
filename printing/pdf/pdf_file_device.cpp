#include "printing/pdf/pdf_file_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <utility>

#include "printing/run/job_names.h"

namespace numoria {
namespace {

PrintProblem FileProblem(PrintProblem::Kind kind, const QString& file, const QString& detail = {}) {
  return {kind, QDir::toNativeSeparators(file), detail};
}

// A failed write on a disk without room for what was still to be written
// (or with next to no room at all) is a full disk.
PrintProblem WriteFailure(const QString& file, const QString& reason, qint64 still_to_write) {
  const QStorageInfo disk(QFileInfo(file).absolutePath());
  const bool full = disk.isValid() && disk.bytesAvailable() < std::max<qint64>(still_to_write, 64 * 1024);
  return FileProblem(full ? PrintProblem::Kind::DiskFull : PrintProblem::Kind::FileWriteFailed, file, reason);
}

}  // namespace

PdfFileDevice::PdfFileDevice(const PrintTarget& target, QString title) : target_(target), title_(std::move(title)) {}

QString PdfFileDevice::DocumentTitle(std::int32_t set_number, Focus focus) {
  if (set_number == 0) return WithFocusWords(QCoreApplication::translate("PrintJobs", "Numoria worksheets"), focus);
  return WithFocusWords(
      QCoreApplication::translate("PrintJobs", "Numoria worksheets, set %1").arg(QString::number(set_number)), focus);
}

Canvas* PdfFileDevice::BeginJob(int /*sheet*/, int /*count*/) {
  return Page(title_.isEmpty() ? DocumentTitle(set_number_, focus_) : title_);
}

Canvas* PdfFileDevice::BeginAnswerKeyJob(int first_sheet, int last_sheet) {
  return Page(AnswerKeyJobName(set_number_, first_sheet, last_sheet, focus_));
}

Canvas* PdfFileDevice::NewPage() {
  if (!document_) return nullptr;
  return Page(QString());
}

Canvas* PdfFileDevice::Page(const QString& title) {
  if (aborted_) return nullptr;
  if (target_.PdfEngine == nullptr) {
    problem_ = FileProblem(PrintProblem::Kind::InternalError, target_.File, QStringLiteral("no PDF engine"));
    return nullptr;
  }
  if (!document_) document_.emplace(*target_.PdfEngine, target_, title);
  Canvas* canvas = document_->NewPage();
  if (canvas == nullptr) problem_ = document_->Failure(QDir::toNativeSeparators(target_.File));
  return canvas;
}

bool PdfFileDevice::EndJob() {
  ++finished_;
  return true;
}

void PdfFileDevice::AbortJob() noexcept {
  // The page being drawn is part of the document already: the whole
  // document goes, and nothing is written.
  aborted_ = true;
  document_.reset();
}

bool PdfFileDevice::Finish() {
  if (aborted_ || !document_ || finished_ == 0) return true;
  if (!document_->Close()) {
    problem_ = FileProblem(PrintProblem::Kind::OutOfMemory, target_.File);
    return false;
  }
  problem_ = WriteWhole(target_.File, document_->Bytes());
  document_.reset();
  if (problem_) return false;
  saved_ = finished_;
  return true;
}

PrintProblem PdfFileDevice::WriteWhole(const QString& file, const QByteArray& bytes) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    return FileProblem(PrintProblem::Kind::FileNotWritable, file, out.errorString());
  }
  // A write may take fewer bytes than asked without an error; only a write
  // that takes none says what went wrong.
  qint64 at = 0;
  while (at < bytes.size()) {
    const qint64 n = out.write(bytes.constData() + at, bytes.size() - at);
    if (n <= 0) {
      const QString reason = out.errorString();
      out.cancelWriting();
      return WriteFailure(file, reason, bytes.size() - at);
    }
    at += n;
  }
  // The last bytes reach the disk here: commit() flushes, syncs and renames.
  if (!out.commit()) return WriteFailure(file, out.errorString(), 0);
  return {};
}

}  // namespace numoria
