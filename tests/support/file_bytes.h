#pragma once
// A file's bytes, read and written whole, for the tests of files the program
// saves (PDF files, one a run or one a sheet).

#include <QByteArray>
#include <QString>

namespace numoria::test {

// The bytes of `file`; empty when it cannot be read.
QByteArray Contents(const QString& file);

// Writes `bytes` as the whole of `file` (a fatal test failure when it cannot).
void Write(const QString& file, const QByteArray& bytes);

}  // namespace numoria::test
