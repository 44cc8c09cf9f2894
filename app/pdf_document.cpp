#include "app/pdf_document.h"

#include <QCoreApplication>

#include "app/version.h"

namespace numoria {

PdfDocument::PdfDocument(const PrintTarget& target, const QString& title) : buffer_(&bytes_), writer_(&buffer_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_.setResolution(target.resolution);
  writer_.setPageLayout(target.layout);
  writer_.setTitle(title);
  writer_.setCreator(QStringLiteral("%1 %2").arg(QString::fromLatin1(kAppTitle), QString::fromLatin1(kAppVersion)));
}

PdfDocument::~PdfDocument() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

Canvas* PdfDocument::NewPage() {
  canvas_.reset();
  if (!painter_) {
    painter_.emplace();
    if (!painter_->begin(&writer_)) return nullptr;
  } else if (!writer_.newPage()) {
    return nullptr;
  }
  ++pages_;
  canvas_.emplace(*painter_);
  return &*canvas_;
}

bool PdfDocument::Close() {
  canvas_.reset();
  if (!painter_ || !painter_->isActive()) return false;
  // Writing into memory fails only when memory runs out; the document is
  // whole when the painter ends well and the buffer took every byte.
  return painter_->end() && !bytes_.isEmpty();
}

}  // namespace numoria
