#pragma once
// The names of the PDF files a class set is saved under: one file holding the
// whole set, or one file a sheet in a folder (for handing the sheets out one
// pupil at a time), with the answer key beside them.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace numoria {

// The file of sheet `sheet_number` (1-based, its number in the class set) of
// the set `set_number`, the number zero-padded to two digits so that the
// files sort in order: "numoria-482913-01.pdf" ("numoria-01.pdf" without a
// set, `set_number` 0).
QString SheetFileName(std::int32_t set_number, int sheet_number);
// The one file holding the sheets of the set: "numoria-482913.pdf".
QString SetFileName(std::int32_t set_number);
// The file of the set's answer key, in the language the program speaks:
// "numoria-482913-解答.pdf" in Japanese, "numoria-482913-answers.pdf" in
// English.
QString AnswerKeyFileName(std::int32_t set_number);

// The paths in `folder` of the files that saving sheets first..first+count-1
// (0-based, as RunSettings::FirstSheet) of the set, and its answer key when
// `with_key`, one file a sheet, would write over: those that exist already,
// sheets in order, then the key.
QStringList ExistingFiles(const QString& folder, std::int32_t set_number, int first, int count, bool with_key);

}  // namespace numoria
