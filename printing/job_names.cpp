/*
 * Builds translated job titles from zero-based sheet indexes, passing the numbers to arg() in one
 * call so that a translation may reorder the placeholders.
 */
#include "printing/job_names.h"

#include <QCoreApplication>

namespace numoria {

QString SheetJobName(int sheet, int count, std::int32_t set_number) {
  if (set_number == 0) {
    return QCoreApplication::translate("PrintJobs", "Numoria worksheet %1 of %2")
        .arg(QString::number(sheet + 1), QString::number(count));
  }
  return QCoreApplication::translate("PrintJobs", "Numoria worksheet %1 of %2, set %3")
      .arg(QString::number(sheet + 1), QString::number(count), QString::number(set_number));
}

QString AnswerKeyJobName(std::int32_t set_number, int first_sheet, int last_sheet) {
  // Both ends are inclusive and each moves up by one: 4 and 9 read as "5-10", and a key for one
  // sheet still reads as a range, such as "5-5".
  const QString first = QString::number(first_sheet + 1);
  const QString last = QString::number(last_sheet + 1);
  if (set_number == 0) {
    return QCoreApplication::translate("PrintJobs", "Numoria answer key, sheets %1-%2").arg(first, last);
  }
  return QCoreApplication::translate("PrintJobs", "Numoria answer key, set %1, sheets %2-%3")
      .arg(QString::number(set_number), first, last);
}

}  // namespace numoria
