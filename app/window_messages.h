#pragma once
// What the window tells the teacher to do after a print run: its own
// controls (printersetup, GO) by name.

#include <QCoreApplication>
#include <QString>

#include "printing/print_run.h"

namespace numoria {

class WindowMessages {
  Q_DECLARE_TR_FUNCTIONS(WindowMessages)

 public:
  // What to do after a run that failed with `result`.
  static QString Advice(const RunResult& result);
  // The whole message after a failed run: what happened, then the advice.
  static QString Failure(const RunResult& result);
};

}  // namespace numoria
