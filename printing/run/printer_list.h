#pragma once
// The printers there are and the default one, as the print service told, or
// why it could not tell: the reply of either print path to the question.

#include <QString>
#include <QStringList>

#include "printing/run/print_problem.h"

namespace numoria {

struct PrinterList {
  QStringList Names;
  QString Default;  // empty when there is none
  // ServiceNotRunning when the print service could not be asked;
  // ServiceNotReplying when it gave no reply in time.
  PrintProblem Problem;
  bool Stopped = false;  // a stop signal ended the wait first (Problem is ServiceNotReplying then)
};

}  // namespace numoria
