/*
 * Turns the answers to a chain of dialogs into a PdfSavePlan. Ask takes the single file from
 * AskFile, which compares the choice by FileKey with the files SheetsSaved has recorded, so both
 * sides must be spelled by FileKey to match.
 */
#include "window/pdf_save_plan.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "printing/pdf/pdf_file_names.h"
#include "window/dialogs.h"
#include "window/window_messages.h"

namespace numoria {

std::optional<PdfSavePlan> PdfSavePlanner::Ask(const RunSettings& settings) {
  const std::optional<PdfSaveChoice> choice = dialogs_.AskPdfSave(&window_);
  if (!choice) return std::nullopt;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  PdfSavePlan plan;
  QStringList existing;
  if (!choice->EachSheet) {
    // The save dialog asks itself before the sheets' file is replaced.
    const std::optional<QString> file =
        AskFile(WindowMessages::SavePdfTitle(), QDir(documents).filePath(SetFileName(settings.SetNumber)));
    if (!file) return std::nullopt;
    plan.Sheets = {PrintTarget::Kind::PdfFile, *file};
    if (choice->WithAnswerKey) {
      plan.Key = PrintRunController::PdfSave{PrintTarget::Kind::PdfFile, WindowMessages::AnswerKeyFile(*file)};
      // The key's name is derived from the sheets' file and passes through no file dialog, so its
      // existence is checked here.
      if (QFileInfo::exists(plan.Key->Path)) existing << plan.Key->Path;
    }
  } else {
    const std::optional<QString> folder = dialogs_.AskFolder(&window_, WindowMessages::SavePdfFolderTitle(), documents);
    if (!folder || folder->isEmpty()) return std::nullopt;
    plan.Sheets = {PrintTarget::Kind::PdfFolder, *folder};
    if (choice->WithAnswerKey) plan.Key = plan.Sheets;
    // Sheets is cut to what the set holds from FirstSheet on; FirstSheet must not exceed kSheets,
    // or the upper bound of clamp falls below 0.
    existing = ExistingFiles(*folder, settings.SetNumber, settings.FirstSheet,
                             std::clamp(settings.Sheets, 0, kSheets - settings.FirstSheet), choice->WithAnswerKey);
  }
  // One question covers all the files found; declining ends the save instead of asking for another
  // place.
  if (!existing.isEmpty() && !dialogs_.AskWriteOverFiles(&window_, existing)) return std::nullopt;
  return plan;
}

QString PdfSavePlanner::FileKey(const QString& file) {
  const QFileInfo info(file);
  const QString canonical = info.canonicalFilePath();
  // The canonical path is empty while the file does not exist; then /docs/a/../set.pdf becomes
  // /docs/set.pdf.
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

std::optional<QString> PdfSavePlanner::AskFile(const QString& title, const QString& offered, const QString& refused) {
  // A refused file or a declined overwrite asks again; a cancelled or empty choice ends the loop
  // with nothing.
  for (;;) {
    const std::optional<QString> chosen = dialogs_.AskPdfFile(&window_, title, offered);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    const QString key = FileKey(*chosen);
    if (!refused.isEmpty() && key == FileKey(refused)) {
      dialogs_.ShowNotice(&window_, WindowMessages::FileHoldsFirstSheets(*chosen));
    } else if (!saved_sheet_files_.contains(key) || dialogs_.AskWriteOverSavedSheets(&window_, *chosen)) {
      return chosen;
    }
  }
}

}  // namespace numoria
