#include "printing/pdf_document.h"

#include <sys/mman.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "version.h"

namespace numoria {

PdfDocument::PdfDocument(QPrinter& engine, const PrintTarget& target, const QString& title) : engine_(engine) {
  memory_file_ = memfd_create("numoria-sheets", MFD_CLOEXEC);
  if (memory_file_ < 0) {
    error_ = errno;
    failed_step_ = QStringLiteral("memfd_create");
    return;
  }
  engine_.setOutputFormat(QPrinter::PdfFormat);
  engine_.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory_file_));
  engine_.setResolution(target.Resolution);
  engine_.setFullPage(false);
  engine_.setPageLayout(target.Layout);
  engine_.setColorMode(QPrinter::GrayScale);
  engine_.setDocName(title);
  engine_.setCreator(QStringLiteral("%1 %2").arg(QString::fromLatin1(kAppTitle), QString::fromLatin1(kAppVersion)));
}

PdfDocument::~PdfDocument() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  if (memory_file_ >= 0) close(memory_file_);
}

Canvas* PdfDocument::NewPage() {
  if (memory_file_ < 0) return nullptr;
  canvas_.reset();
  if (!painter_) {
    painter_.emplace();
    errno = 0;
    if (!painter_->begin(&engine_)) {
      error_ = errno;
      failed_step_ = QStringLiteral("QPainter::begin");
      return nullptr;
    }
  } else if (!engine_.newPage()) {
    error_ = errno;
    failed_step_ = QStringLiteral("QPrinter::newPage");
    return nullptr;
  }
  ++pages_;
  canvas_.emplace(*painter_);
  return &*canvas_;
}

PrintProblem PdfDocument::Failure(const QString& where) const {
  if (error_ == ENOMEM) return {PrintProblem::Kind::OutOfMemory, where, {}};
  const QString words = error_ != 0 ? QString::fromLocal8Bit(std::strerror(error_)) : QStringLiteral("failed");
  return {PrintProblem::Kind::InternalError, where,
          failed_step_.isEmpty() ? words : QStringLiteral("%1: %2").arg(failed_step_, words)};
}

bool PdfDocument::Close() {
  canvas_.reset();
  if (!painter_ || !painter_->isActive() || !painter_->end()) return false;
  struct stat info {};
  if (fstat(memory_file_, &info) != 0 || info.st_size <= 0) return false;
  bytes_.resize(static_cast<qsizetype>(info.st_size));
  qsizetype at = 0;
  while (at < bytes_.size()) {
    const ssize_t n = pread(memory_file_, bytes_.data() + at, static_cast<size_t>(bytes_.size() - at), at);
    if (n <= 0) return false;
    at += n;
  }
  // A whole PDF ends with its end-of-file marker.
  return bytes_.trimmed().endsWith("%%EOF");
}

}  // namespace numoria
