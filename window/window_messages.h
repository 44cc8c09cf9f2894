#pragma once
// What the window tells the teacher to do after a print run: its own
// controls (printersetup, GO, the rest's button) by name.

#include <QCoreApplication>
#include <QString>

#include "printing/run/print_run.h"

namespace numoria {

class WindowMessages {
  Q_DECLARE_TR_FUNCTIONS(WindowMessages)

 public:
  // What to do after a run that failed with `result` and got nothing through.
  static QString Advice(const RunResult& result);
  // The whole message after a failed run: what happened, then the advice.
  static QString Failure(const RunResult& result);

  // The sheets `sheets` covers (FirstSheet..FirstSheet+Sheets-1), named with
  // their set: "sheets 13–36 of set 482913".
  static QString SheetsOfSet(const RunSettings& sheets);
  // What to do after a run that failed with `result` and left `rest`: mend
  // the cause, then print the rest with its button (never a new GO, which
  // would deal another set).
  static QString RestAdvice(const RunResult& result, const RunSettings& rest);
  // The whole message after such a run: what happened, then RestAdvice.
  static QString Failure(const RunResult& result, const RunSettings& rest);
  // After a run the teacher stopped, which left `rest`: what went through
  // (to `file`, if it saved to one), and how to print the rest.
  static QString Cancelled(const RunResult& result, const QString& file, const RunSettings& rest);
  // After a run the teacher stopped that leaves no rest to print (the
  // answer key, one job): what went through, to `file` if it saved to one.
  static QString Cancelled(const RunResult& result, const QString& file);
  // The same for a run saving one file a sheet in `folder`: the files of the
  // sheets before the stop are saved; the rest goes beside them.
  static QString CancelledInFolder(const RunResult& result, const QString& folder, const RunSettings& rest);
  static QString CancelledInFolder(const RunResult& result, const QString& folder);
  // The button that prints the rest.
  static QString RestButton();

  // The file the answer key is offered beside the sheets' file:
  // class.pdf gives class-answers.pdf (in Japanese class-解答.pdf).
  static QString AnswerKeyFile(const QString& sheets_file);
  // A new file for `rest` beside `file`: class.pdf gives class-13-36.pdf.
  static QString RestFile(const QString& file, const RunSettings& rest);
  // The titles of the save dialogs for them.
  static QString AnswerKeyFileTitle();
  static QString RestFileTitle();
  // The titles of the file and folder dialogs of Save as PDF.
  static QString SavePdfTitle();
  static QString SavePdfFolderTitle();
  // The progress dialog of a run: its title, its Cancel button, and its
  // text while the printer is waited for and once Cancel was pressed.
  static QString ProgressTitle();
  static QString CancelButton();
  static QString WaitingForPrintService();
  static QString Stopping();

  // When the teacher chose, for the rest, the file that holds the sheets
  // before it.
  static QString FileHoldsFirstSheets(const QString& file);
};

}  // namespace numoria
