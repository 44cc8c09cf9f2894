#pragma once
// What happened in a print run, in plain words for a teacher.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "printing/print_run.h"

namespace numoria {

class PrintMessages {
  Q_DECLARE_TR_FUNCTIONS(PrintMessages)

 public:
  // What went wrong, in one sentence.
  static QString WhatWentWrong(const PrintProblem& problem);
  // What happened in a run that failed, paragraph by paragraph: what went
  // wrong, the print service's or the system's own words (if it gave any),
  // and what went through. What to do about it is for each front end to say,
  // in the words of its own controls (WindowMessages, the command line's).
  static QStringList FailureFacts(const RunResult& result);
  // The facts, then `advice` (left out when empty), as one message.
  static QString Failure(const RunResult& result, const QString& advice);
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
