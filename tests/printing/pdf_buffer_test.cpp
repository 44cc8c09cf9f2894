// What a PdfDocument needs of its buffer, on this system's buffer and, where
// it is not that one, on the temporary file Windows uses: the engine writes by
// name, the buffer reads it back whole, and nothing is left behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "printing/pdf/pdf_buffer.h"

namespace numoria {
namespace {

// Writes `bytes` to the file called `name`, as Qt's PDF engine does.
void WriteByName(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
}

// A document's worth of bytes, every one of them telling its place.
QByteArray Document(int size, char seed) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 31 + i / 251);
  return bytes;
}

std::unique_ptr<PdfBuffer> OpenBuffer() {
  auto buffer = std::make_unique<PdfBuffer>();
  int error = 0;
  QString step, words;
  EXPECT_TRUE(buffer->Open(error, step, words)) << step.toStdString() << ": " << error << " " << words.toStdString();
  return buffer;
}

TEST(PdfBuffer, ReadsBackWholeWhatWasWrittenByItsName) {
  const auto buffer = OpenBuffer();
  const QByteArray written = Document(3 * 1024 * 1024 + 7, 'a');
  WriteByName(buffer->Name(), written);
  QByteArray read;
  ASSERT_TRUE(buffer->Read(read));
  EXPECT_EQ(read, written);
}

TEST(PdfBuffer, NothingWrittenIsNothingRead) {
  const auto buffer = OpenBuffer();
  QByteArray read;
  EXPECT_FALSE(buffer->Read(read));
}

TEST(PdfBuffer, TwoBuffersAreTwoFiles) {
  const auto first = OpenBuffer();
  const auto second = OpenBuffer();
  ASSERT_NE(first->Name(), second->Name());
  WriteByName(first->Name(), Document(5000, 'x'));
  WriteByName(second->Name(), Document(70, 'y'));
  QByteArray read;
  ASSERT_TRUE(first->Read(read));
  EXPECT_EQ(read, Document(5000, 'x'));
  ASSERT_TRUE(second->Read(read));
  EXPECT_EQ(read, Document(70, 'y'));
}

TEST(PdfBuffer, LeavesNothingBehind) {
  auto buffer = OpenBuffer();
  const QString name = buffer->Name();
  WriteByName(name, Document(1000, 'z'));
  ASSERT_TRUE(QFileInfo::exists(name));
  buffer.reset();
  EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
}

}  // namespace
}  // namespace numoria
