/*
 * Builds the translated names of sheet jobs and answer key jobs. Both functions choose a text with
 * or without the set number, fill in the numbers, and pass the result to WithFocusWords, which
 * adds the unit's words last.
 */
#include "printing/run/job_names.h"

#include <QCoreApplication>

#include "printing/run/unit_titles.h"

namespace numoria {

QString WithFocusWords(QString name, Focus focus) {
  const QString words = FocusInSentence(focus);
  if (words.isEmpty()) return name;
  // One arg call with both texts fills the markers in a single pass, so a "%2" inside `name` would
  // not be replaced.
  return QCoreApplication::translate("PrintJobs", "%1, %2", "a job's or a file's name, then the unit it practises")
      .arg(name, words);
}

QString SheetJobName(int sheet, int count, std::int32_t set_number, Focus focus) {
  // Each case has a whole text of its own, so a translation can put the set number where its
  // language wants it.
  if (set_number == 0) {
    return WithFocusWords(QCoreApplication::translate("PrintJobs", "Numoria worksheet %1 of %2")
                              .arg(QString::number(sheet + 1), QString::number(count)),
                          focus);
  }
  return WithFocusWords(QCoreApplication::translate("PrintJobs", "Numoria worksheet %1 of %2, set %3")
                            .arg(QString::number(sheet + 1), QString::number(count), QString::number(set_number)),
                        focus);
}

QString AnswerKeyJobName(std::int32_t set_number, int first_sheet, int last_sheet, Focus focus) {
  // Both ends are 0-based and inclusive, so each gets 1 added: 0 and 11 without a set give "sheets
  // 1-12".
  const QString first = QString::number(first_sheet + 1);
  const QString last = QString::number(last_sheet + 1);
  if (set_number == 0) {
    return WithFocusWords(QCoreApplication::translate("PrintJobs", "Numoria answer key, sheets %1-%2").arg(first, last),
                          focus);
  }
  return WithFocusWords(QCoreApplication::translate("PrintJobs", "Numoria answer key, set %1, sheets %2-%3")
                            .arg(QString::number(set_number), first, last),
                        focus);
}

}  // namespace numoria
