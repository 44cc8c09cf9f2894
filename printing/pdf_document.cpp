/*
 * Draws a PDF through Qt's print engine into a named buffer and reads the finished bytes back. The
 * constructor opens the buffer and points the engine at it, NewPage() starts the painter on its
 * first call and adds a page on later ones, and Close() ends the painter before reading. A step
 * that fails while making the document leaves its name and errno for Failure() to report.
 */
#include "printing/pdf_document.h"

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDir>
#include <QTemporaryFile>
#endif

#include "version.h"

namespace numoria {

#if defined(__linux__)

// A file in memory, named by its /proc entry.
struct PdfDocument::Buffer {
  int fd = -1;

  ~Buffer() {
    if (fd >= 0) close(fd);
  }
  bool Open(int& error, QString& step, QString& /*words*/) {
    fd = memfd_create("numoria-sheets", MFD_CLOEXEC);
    if (fd >= 0) return true;
    error = errno;
    step = QStringLiteral("memfd_create");
    return false;
  }
  // The name resolves only inside this process and only while fd stays open, so the buffer must
  // outlive the engine's writing.
  QString Name() const { return QStringLiteral("/proc/self/fd/%1").arg(fd); }
  bool Read(QByteArray& bytes) const {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size <= 0) return false;
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype at = 0;
    while (at < bytes.size()) {
      // pread may return less than asked, so the loop resumes at the new offset: 4096 of 10000
      // bytes leaves 5904 to read from 4096. Reaching the end early counts as failure.
      const ssize_t n = pread(fd, bytes.data() + at, static_cast<size_t>(bytes.size() - at), at);
      if (n <= 0) return false;
      at += n;
    }
    return true;
  }
};

#else

// A temporary file of the user's, closed between making it and reading it
// back (Qt's PDF engine opens it by its name), removed with the buffer.
struct PdfDocument::Buffer {
  QTemporaryFile file{QDir::tempPath() + QStringLiteral("/numoria-sheets-XXXXXX.pdf")};

  bool Open(int& error, QString& step, QString& words) {
    // Cleared first so that a failure that sets no errno doesn't report a stale one.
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
  QString Name() const { return file.fileName(); }
  bool Read(QByteArray& bytes) {
    if (!file.open()) return false;
    bytes = file.readAll();
    // readAll() has no failure result of its own, so the error state and the length are checked
    // too.
    const bool read = file.error() == QFileDevice::NoError && file.size() == bytes.size() && !bytes.isEmpty();
    file.close();
    return read;
  }
};

#endif

PdfDocument::PdfDocument(QPrinter& engine, const PrintTarget& target, const QString& title)
    : engine_(engine), buffer_(std::make_unique<Buffer>()) {
  // A null buffer_ marks a document that could not be set up: NewPage() then returns null and
  // painter_ is never created.
  if (!buffer_->Open(error_, failed_step_, system_words_)) {
    buffer_.reset();
    return;
  }
  // Set explicitly because the /proc name has no .pdf suffix from which Qt could infer the format.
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
  // The canvas draws through the painter, so it goes first.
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
    // With no system words and errno 0, a failed begin reads "QPainter::begin: failed".
    words = error_ != 0 ? QString::fromLocal8Bit(std::strerror(error_)) : QStringLiteral("failed");
  }
  return {PrintProblem::Kind::InternalError, where,
          failed_step_.isEmpty() ? words : QStringLiteral("%1: %2").arg(failed_step_, words)};
}

bool PdfDocument::Close() {
  canvas_.reset();
  // With no page drawn there is no painter, so this returns before buffer_, possibly null, is
  // used. end() must come before Read() because it completes the file.
  if (!painter_ || !painter_->isActive() || !painter_->end()) return false;
  if (!buffer_->Read(bytes_)) return false;
  // A whole PDF ends with its end-of-file marker.
  return bytes_.trimmed().endsWith("%%EOF");
}

}  // namespace numoria
