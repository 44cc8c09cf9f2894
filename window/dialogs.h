#pragma once
// Every dialog the window opens goes through here, so tests can answer them.

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "window/pdf_save_dialog.h"
#include "window/print_again_dialog.h"

class QPrinter;
class QString;
class QWidget;

namespace numoria {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An error box captioned with the program's title. The message is plain
  // text: a file name or a printer's answer in it is never read as markup.
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
  // An information box, likewise.
  virtual void ShowNotice(QWidget* parent, const QString& message) = 0;
  // The same boxes with one more button, `action`, beside OK: whether the
  // teacher chose it. OK, Enter, Escape and closing the box all mean no.
  virtual bool ShowErrorWithAction(QWidget* parent, const QString& message, const QString& action) = 0;
  virtual bool ShowNoticeWithAction(QWidget* parent, const QString& message, const QString& action) = 0;
  // A save dialog for a PDF file, titled `title`, offering `suggested` (a
  // whole path): the file chosen, nothing when cancelled. It asks itself
  // before it lets an existing file be replaced.
  virtual std::optional<QString> AskPdfFile(QWidget* parent, const QString& title, const QString& suggested) = 0;
  // Asked when the teacher chose `file`, which holds sheets Numoria saved
  // since it started: true to write over them, false (also when the
  // question is dismissed) to choose another file.
  virtual bool AskWriteOverSavedSheets(QWidget* parent, const QString& file) = 0;
  // The system's print dialog on `printer`, titled and with a confirming
  // button for choosing settings, not for printing. What is confirmed there
  // stays with the printer, except that a paper or orientation the teacher
  // neither saw nor changed stays as it was; a cancel leaves the printer
  // exactly as it was. Returns whether the user confirmed.
  virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
  // Asked when the window is closed while sheets are going out: true to stop
  // after the sheet on its way and close, false to keep printing (also when
  // the question is dismissed).
  virtual bool AskStopAndClose(QWidget* parent) = 0;
  // Print again (PrintAgainDialog), starting from the last GO's set number
  // (0: none yet), sheet count and focus; what the teacher asked to print, nothing
  // when the dialog was closed.
  virtual std::optional<PrintAgainRequest> AskPrintAgain(QWidget* parent, std::int32_t set_number, int sheet_count,
                                                         Focus focus) = 0;
  // Save as PDF (PdfSaveDialog): one file or one file a sheet, and the
  // answer key; nothing when the dialog was cancelled or closed.
  virtual std::optional<PdfSaveChoice> AskPdfSave(QWidget* parent) = 0;
  // The system's folder dialog, titled `title`, starting at `offered`: the
  // folder chosen, nothing when cancelled.
  virtual std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& offered) = 0;
  // Asked once for all of `files`, which a save would write over: true to
  // write over every one, false (also when dismissed) to write none.
  virtual bool AskWriteOverFiles(QWidget* parent, const QStringList& files) = 0;
};

// The real, modal dialogs.
class QtDialogs final : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(QtDialogs)

 public:
  void ShowError(QWidget* parent, const QString& message) override;
  void ShowNotice(QWidget* parent, const QString& message) override;
  bool ShowErrorWithAction(QWidget* parent, const QString& message, const QString& action) override;
  bool ShowNoticeWithAction(QWidget* parent, const QString& message, const QString& action) override;
  std::optional<QString> AskPdfFile(QWidget* parent, const QString& title, const QString& suggested) override;
  bool AskWriteOverSavedSheets(QWidget* parent, const QString& file) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
  bool AskStopAndClose(QWidget* parent) override;
  std::optional<PrintAgainRequest> AskPrintAgain(QWidget* parent, std::int32_t set_number, int sheet_count,
                                                 Focus focus) override;
  std::optional<PdfSaveChoice> AskPdfSave(QWidget* parent) override;
  std::optional<QString> AskFolder(QWidget* parent, const QString& title, const QString& offered) override;
  bool AskWriteOverFiles(QWidget* parent, const QStringList& files) override;
};

}  // namespace numoria
