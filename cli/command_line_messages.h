#pragma once
// What the command line says, in its own words: every text of cli/ is
// translated in this class's context (CommandLineMessages::tr), and after a
// run it names its options (--printer, --pdf, --list-printers) where the
// window names its controls.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "printing/run/print_run.h"

namespace numoria {

class CommandLineMessages {
  Q_DECLARE_TR_FUNCTIONS(CommandLineMessages)

 public:
  // What to do after a run that failed with `result`; `file_option` is the
  // option that named the file it saved to (--pdf or --answer-key).
  static QString Advice(const RunResult& result, const QString& file_option);
  // After a stop signal: what went through (`drawn` sheets were finished
  // when it came; a PDF file `file` is then not written at all).
  static QString Stopped(const RunResult& result, const QString& file, int drawn);
  // The commands that do what is left, one a line.
  static QString RestIs(const QStringList& commands);
};

}  // namespace numoria
