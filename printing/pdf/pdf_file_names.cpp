/*
 * Builds the names from one pattern in FileName, and ExistingFiles makes its candidates with the
 * same functions that name the files, so its check follows a change in naming.
 */
#include "printing/pdf/pdf_file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace numoria {
namespace {

// "numoria-482913" with `tail` after a dash (if any), and ".pdf".
QString FileName(std::int32_t set_number, const QString& tail) {
  QString name = QStringLiteral("numoria");
  if (set_number != 0) name += QLatin1Char('-') + QString::number(set_number);
  if (!tail.isEmpty()) name += QLatin1Char('-') + tail;
  return name + QStringLiteral(".pdf");
}

}  // namespace

QString SheetFileName(std::int32_t set_number, int sheet_number) {
  // Two digits is a minimum width: sheet 7 gives "07", and sheet 123 stays "123".
  return FileName(set_number, QStringLiteral("%1").arg(sheet_number, 2, 10, QLatin1Char('0')));
}

QString SetFileName(std::int32_t set_number) { return FileName(set_number, {}); }

QString AnswerKeyFileName(std::int32_t set_number) {
  return FileName(set_number, QCoreApplication::translate(
                                  "PdfFileNames", "answers",
                                  "the answer key's file beside the sheets' files: numoria-482913-answers.pdf"));
}

QStringList ExistingFiles(const QString& folder, std::int32_t set_number, int first, int count, bool with_key) {
  const QDir dir(folder);
  QStringList names;
  // `first` counts from 0 but names count from 1: first 4 and count 3 look for sheets 05, 06 and
  // 07.
  for (int sheet = first; sheet < first + count; ++sheet) names << SheetFileName(set_number, sheet + 1);
  // The key's name is translated, so only the file named in the current language is looked for.
  if (with_key) names << AnswerKeyFileName(set_number);
  QStringList existing;
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    if (QFileInfo::exists(path)) existing << path;
  }
  return existing;
}

}  // namespace numoria
