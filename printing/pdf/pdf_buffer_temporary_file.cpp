#include "printing/pdf/pdf_buffer.h"

#include <QDir>
#include <QTemporaryFile>
#include <cerrno>

namespace numoria {

// A temporary file of the user's, closed between making it and reading it
// back (Qt's PDF engine opens it by its name), removed with the buffer.
struct PdfBuffer::File {
  QTemporaryFile file{QDir::tempPath() + QStringLiteral("/numoria-sheets-XXXXXX.pdf")};
};

PdfBuffer::PdfBuffer() : file_(std::make_unique<File>()) {}

PdfBuffer::~PdfBuffer() = default;

bool PdfBuffer::Open(int& error, QString& step, QString& words) {
  QTemporaryFile& file = file_->file;
  errno = 0;
  if (!file.open()) {
    error = errno;
    step = QStringLiteral("QTemporaryFile::open");
    words = file.errorString();
    return false;
  }
  file.close();
  return true;
}

QString PdfBuffer::Name() const { return file_->file.fileName(); }

bool PdfBuffer::Read(QByteArray& bytes) {
  QTemporaryFile& file = file_->file;
  if (!file.open()) return false;
  bytes = file.readAll();
  const bool read = file.error() == QFileDevice::NoError && file.size() == bytes.size() && !bytes.isEmpty();
  file.close();
  return read;
}

}  // namespace numoria
