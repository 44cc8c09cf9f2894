#pragma once
// What the window says about print runs, in plain words for a teacher.

#include <QCoreApplication>
#include <QString>

#include "printing/print_run.h"

namespace numoria {

class PrintMessages {
  Q_DECLARE_TR_FUNCTIONS(PrintMessages)

 public:
  // After a run that failed: what went wrong, what went through, what to do.
  static QString Failure(const RunResult& result);
  // After a run the teacher cancelled: what went through.
  static QString Cancelled(const RunResult& result, const QString& file);
  // While sheet `current` (1-based) of `count` is on its way.
  static QString Progress(int current, int count, bool to_file);
  // While the answer key is on its way.
  static QString AnswerKeyProgress(bool to_file);
  static QString Stopping();
  static QString WaitingForPrintService();
  static QString ProgressTitle();
  static QString CancelButton();
};

}  // namespace numoria
