/*
 * Keeps the document in an anonymous memory file whose descriptor the buffer owns; the engine
 * reaches it through /proc, and Read takes it back through the descriptor.
 */
#include "printing/pdf/pdf_buffer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace numoria {

// A file in memory, named by its /proc entry.
struct PdfBuffer::File {
  int fd = -1;

  ~File() {
    if (fd >= 0) close(fd);
  }
};

PdfBuffer::PdfBuffer() : file_(std::make_unique<File>()) {}

PdfBuffer::~PdfBuffer() = default;

bool PdfBuffer::Open(int& error, QString& step, QString& /*words*/) {
  file_->fd = memfd_create("numoria-sheets", MFD_CLOEXEC);
  if (file_->fd >= 0) return true;
  error = errno;
  step = QStringLiteral("memfd_create");
  return false;
}

QString PdfBuffer::Name() const { return QStringLiteral("/proc/self/fd/%1").arg(file_->fd); }

bool PdfBuffer::Read(QByteArray& bytes) {
  struct stat info {};
  if (fstat(file_->fd, &info) != 0 || info.st_size <= 0) return false;
  bytes.resize(static_cast<qsizetype>(info.st_size));
  qsizetype at = 0;
  while (at < bytes.size()) {
    // pread may return fewer bytes than asked, so the loop resumes at `at`; 0 here means the file
    // ended before the size fstat gave, and the read fails.
    const ssize_t n = pread(file_->fd, bytes.data() + at, static_cast<size_t>(bytes.size() - at), at);
    if (n <= 0) return false;
    at += n;
  }
  return true;
}

}  // namespace numoria
