#pragma once
// Where Qt's PDF engine writes a document being drawn: a file it opens by
// name, read back whole once the engine has ended it.
//
// On Linux nothing touches a disk: the file lives in memory (memfd_create)
// under its /proc name, so neither a full disk nor a full temporary folder can
// leave half a document anywhere (pdf_buffer_memfd.cpp). Elsewhere (Windows)
// it is a temporary file of the user's, removed with the buffer whatever
// happens; a full temporary folder then shows as a document that is not
// complete (pdf_buffer_temporary_file.cpp). printing/CMakeLists.txt builds one
// of the two.

#include <QByteArray>
#include <QString>
#include <memory>

namespace numoria {

class PdfBuffer {
 public:
  PdfBuffer();
  ~PdfBuffer();
  PdfBuffer(const PdfBuffer&) = delete;
  PdfBuffer& operator=(const PdfBuffer&) = delete;

  // Makes the file. False when it cannot be made, with errno in `error`, the
  // step that failed in `step` and, when the system's words are not those
  // of an errno, the words in `words`.
  bool Open(int& error, QString& step, QString& words);
  // The name the engine writes to, once open.
  QString Name() const;
  // All that was written; false when it cannot be read whole or is empty.
  bool Read(QByteArray& bytes);

 private:
  struct File;  // this system's file
  std::unique_ptr<File> file_;
};

}  // namespace numoria
