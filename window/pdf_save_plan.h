#pragma once
// Where a save as PDF goes, and what the window writes over: the file or the
// folder the teacher chooses, the names offered, and the questions asked
// before anything already there is written over.

#include <QSet>
#include <QString>
#include <optional>

#include "printing/run/run_settings.h"
#include "window/print_run_controller.h"

class QWidget;

namespace numoria {

class Dialogs;

// Where a save as PDF of a set's sheets goes: the sheets, and the key when
// asked for.
struct PdfSavePlan {
  PrintRunController::PdfSave Sheets;
  std::optional<PrintRunController::PdfSave> Key;
};

// Asks the teacher where sheets are saved, and keeps the files the window
// saved sheets to since it was made: nothing else is written over them
// without asking.
class PdfSavePlanner {
 public:
  // The dialogs open over `window`.
  PdfSavePlanner(Dialogs& dialogs, QWidget& window) : dialogs_(dialogs), window_(window) {}

  // How and where the sheets of `settings` are saved (PdfSaveDialog, then
  // the file, offered as numoria-482913.pdf in the documents folder, or the
  // folder; then once before files there are written over); nothing when
  // the teacher backs out anywhere.
  std::optional<PdfSavePlan> Ask(const RunSettings& settings);
  // Asks for a PDF file to save in, titled `title`, offering `offered`;
  // nothing when the teacher cancels. `refused` (if any) is never taken, and
  // a file that holds sheets saved since the window was made only when the
  // teacher says so.
  std::optional<QString> AskFile(const QString& title, const QString& offered, const QString& refused = {});
  // A run saved sheets in `file`.
  void SheetsSaved(const QString& file) { saved_sheet_files_.insert(FileKey(file)); }

 private:
  // One spelling for every name of the same file.
  static QString FileKey(const QString& file);

  Dialogs& dialogs_;
  QWidget& window_;
  QSet<QString> saved_sheet_files_;  // FileKey of every file sheets were saved to
};

}  // namespace numoria
