#pragma once
// What happened in a print run, in plain words for a teacher.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "printing/run/print_run.h"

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
  // How many of the run's sheets went through, to the print queue or the
  // printer's driver: "Sheets handed to the print queue: 7 of 36." Told
  // after a run that was stopped.
  static QString SheetsHanded(const RunResult& result);
  // The sheets `count` sheets from `first` (0-based) are: "sheet 5",
  // "sheets 13–36".
  static QString SheetRange(int first, int count);
  // Sentences one after the other: with a space after a Latin full stop,
  // none after a Japanese one; empty ones left out.
  static QString JoinSentences(const QStringList& sentences);
  // While sheet `current` (1-based) of `count` is on its way.
  static QString Progress(int current, int count, bool to_file);
  // While the answer key is on its way.
  static QString AnswerKeyProgress(bool to_file);
};

}  // namespace numoria
