/*
 * Whole-file helpers over QFile: an unreadable file reads like an empty one, and a failed Write
 * ends only Write, not its caller.
 */
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>

namespace numoria::test {

QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace numoria::test
