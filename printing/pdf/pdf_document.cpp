/*
 * Draws a document with a QPainter on the caller's QPrinter, whose output goes into a PdfBuffer.
 * The constructor opens the buffer and sets up the engine, NewPage begins the painter on its first
 * call and breaks the page on later ones, and Close ends the painter before reading the bytes
 * back. A failed constructor leaves no buffer, so NewPage returns null and Failure gives the
 * stored reason.
 */
#include "printing/pdf/pdf_document.h"

#include <cerrno>
#include <cstring>

#include "version.h"

namespace numoria {

PdfDocument::PdfDocument(QPrinter& engine, const PrintTarget& target, const QString& title)
    : engine_(engine), buffer_(std::make_unique<PdfBuffer>()) {
  if (!buffer_->Open(error_, failed_step_, system_words_)) {
    buffer_.reset();
    return;
  }
  engine_.setOutputFormat(QPrinter::PdfFormat);
  engine_.setOutputFileName(buffer_->Name());
  engine_.setResolution(target.Resolution);
  engine_.setFullPage(false);
  engine_.setPageLayout(target.Layout);
  engine_.setColorMode(QPrinter::GrayScale);
  engine_.setDocName(title);
  engine_.setCreator(QStringLiteral("%1 %2").arg(QString::fromLatin1(kAppTitle), QString::fromLatin1(kAppVersion)));
}

PdfDocument::~PdfDocument() {
  // The canvas is built on the painter, so it goes first; ending the painter finishes with the
  // engine even when Close was not called.
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

Canvas* PdfDocument::NewPage() {
  if (!buffer_) return nullptr;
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
  QString words = system_words_;
  if (words.isEmpty()) {
    words = error_ != 0 ? QString::fromLocal8Bit(std::strerror(error_)) : QStringLiteral("failed");
  }
  return {PrintProblem::Kind::InternalError, where,
          failed_step_.isEmpty() ? words : QStringLiteral("%1: %2").arg(failed_step_, words)};
}

bool PdfDocument::Close() {
  canvas_.reset();
  if (!painter_ || !painter_->isActive() || !painter_->end()) return false;
  if (!buffer_->Read(bytes_)) return false;
  // A whole PDF ends with its end-of-file marker.
  return bytes_.trimmed().endsWith("%%EOF");
}

}  // namespace numoria
