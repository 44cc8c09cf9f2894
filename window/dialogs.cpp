#include "window/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "version.h"

namespace numoria {
namespace {

// What the print dialog may change on a printer, so that a cancel can put
// every bit of it back.
struct PrinterSnapshot {
  QPrinter::OutputFormat Format;
  QString PrinterName;
  QString FileName;
  QPageLayout Layout;
  int Copies;
  bool Collate;
  QPrinter::DuplexMode Duplex;
  QPrinter::ColorMode Color;
  QPrinter::PageOrder Order;
  QPrinter::PaperSource Source;
  QPrinter::PrintRange Range;
  int FromPage;
  int ToPage;
  bool FullPage;

  explicit PrinterSnapshot(const QPrinter& p)
      : Format(p.outputFormat()),
        PrinterName(p.printerName()),
        FileName(p.outputFileName()),
        Layout(p.pageLayout()),
        Copies(p.copyCount()),
        Collate(p.collateCopies()),
        Duplex(p.duplex()),
        Color(p.colorMode()),
        Order(p.pageOrder()),
        Source(p.paperSource()),
        Range(p.printRange()),
        FromPage(p.fromPage()),
        ToPage(p.toPage()),
        FullPage(p.fullPage()) {}

  void RestoreTo(QPrinter& p) const {
    if (p.outputFormat() != Format) p.setOutputFormat(Format);
    if (Format == QPrinter::NativeFormat && p.printerName() != PrinterName) p.setPrinterName(PrinterName);
    // Setting a file name switches the format by its suffix; put it back only
    // when it differs, then make sure the format is the old one.
    if (p.outputFileName() != FileName) {
      p.setOutputFileName(FileName);
      if (p.outputFormat() != Format) p.setOutputFormat(Format);
      if (Format == QPrinter::NativeFormat && p.printerName() != PrinterName) p.setPrinterName(PrinterName);
    }
    p.setFullPage(FullPage);
    if (!p.setPageLayout(Layout)) {
      p.setPageOrientation(Layout.orientation());
      p.setPageSize(Layout.pageSize());
    }
    p.setCopyCount(Copies);
    p.setCollateCopies(Collate);
    p.setDuplex(Duplex);
    p.setColorMode(Color);
    p.setPageOrder(Order);
    p.setPaperSource(Source);
    p.setPrintRange(Range);
    p.setFromTo(FromPage, ToPage);
  }
};

// Watches the print dialog for its printer properties (the page with the
// paper and the orientation). Qt fills that page with the printer's default
// paper whenever it is made, not with the paper in force; when the teacher
// opens it for the printer already in use, it is set to the paper in force,
// so that what it shows, and what it confirms, is what is printed on.
class PaperWatch final : public QObject {
 public:
  PaperWatch(QPrintDialog& dialog, const PrinterSnapshot& before) : dialog_(dialog), before_(before) {
    qApp->installEventFilter(this);
  }
  ~PaperWatch() override { qApp->removeEventFilter(this); }

  // Whether the teacher saw the paper page.
  bool PaperShown() const { return paper_shown_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog") && InDialog(watched)) {
      paper_shown_ = true;
      if (SameDestination()) ShowPaperInForce(static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  // The properties are a window of their own, made inside the print dialog.
  bool InDialog(const QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
      if (object == &dialog_) return true;
    }
    return false;
  }

  // Whether the dialog still points at the printer (or the PDF file) in use.
  bool SameDestination() const {
    auto* printers = dialog_.findChild<QComboBox*>(QStringLiteral("printers"));
    if (printers == nullptr) return false;
    const QString chosen = printers->currentText();
    if (before_.Format == QPrinter::NativeFormat) return chosen == before_.PrinterName;
    return !QPrinterInfo::availablePrinterNames().contains(chosen);
  }

  void ShowPaperInForce(QWidget* page) const {
    const QPageSize paper = before_.Layout.pageSize();
    if (auto* sizes = page->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
      for (int i = 0; i < sizes->count(); ++i) {
        const QVariant data = sizes->itemData(i);
        const bool same = data.canConvert<QPageSize>() ? data.value<QPageSize>().isEquivalentTo(paper)
                                                       : data.toInt() == static_cast<int>(paper.id());
        if (same && paper.id() != QPageSize::Custom) {
          sizes->setCurrentIndex(i);
          break;
        }
      }
    }
    const char* orientation = before_.Layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait";
    if (auto* button = page->findChild<QRadioButton*>(QString::fromLatin1(orientation))) {
      if (!button->isChecked()) button->click();
    }
  }

  QPrintDialog& dialog_;
  const PrinterSnapshot& before_;
  bool paper_shown_ = false;
};

// After a confirmed dialog: the paper and orientation the teacher did not
// see stay as they were. Qt sets the printer's default paper on every
// confirmation; that is right only for a printer just chosen.
void KeepUnseenPaper(QPrinter& printer, const PrinterSnapshot& before) {
  const bool same_printer = printer.outputFormat() == before.Format &&
                            (before.Format != QPrinter::NativeFormat || printer.printerName() == before.PrinterName);
  if (same_printer || printer.outputFormat() == QPrinter::PdfFormat) printer.setPageSize(before.Layout.pageSize());
  printer.setPageOrientation(before.Layout.orientation());
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, QString::fromLatin1(kAppTitle), message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// OK and one more button; only a click on that one says yes. OK is the
// default and the escape button, so Enter, Escape and closing the box all
// say no.
bool ShowBoxWithAction(QWidget* parent, QMessageBox::Icon icon, const QString& message, const QString& action) {
  QMessageBox box(icon, QString::fromLatin1(kAppTitle), message, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("messageWithAction"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* chosen = box.addButton(action, QMessageBox::ActionRole);
  chosen->setObjectName(QStringLiteral("messageActionButton"));
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ok->setObjectName(QStringLiteral("messageOkButton"));
  box.setDefaultButton(static_cast<QPushButton*>(ok));
  box.setEscapeButton(ok);
  box.exec();
  return box.clickedButton() == chosen;
}

// A question with two buttons: only a click on `act` says yes. The other
// button is the default and the escape button, so Enter, Escape and closing
// the box all take the safe way.
struct Choice {
  QString Text;
  const char* Name;
};
bool AskWithSafeDefault(QWidget* parent, QMessageBox::Icon icon, const QString& question, const char* box_name,
                        const Choice& act, QMessageBox::ButtonRole act_role, const Choice& safe) {
  QMessageBox box(icon, QString::fromLatin1(kAppTitle), question, QMessageBox::NoButton, parent);
  box.setObjectName(QString::fromLatin1(box_name));
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(act.Text, act_role);
  yes->setObjectName(QString::fromLatin1(act.Name));
  QPushButton* no = box.addButton(safe.Text, QMessageBox::RejectRole);
  no->setObjectName(QString::fromLatin1(safe.Name));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

void QtDialogs::ShowError(QWidget* parent, const QString& message) { ShowBox(parent, QMessageBox::Critical, message); }

void QtDialogs::ShowNotice(QWidget* parent, const QString& message) {
  ShowBox(parent, QMessageBox::Information, message);
}

bool QtDialogs::ShowErrorWithAction(QWidget* parent, const QString& message, const QString& action) {
  return ShowBoxWithAction(parent, QMessageBox::Critical, message, action);
}

bool QtDialogs::ShowNoticeWithAction(QWidget* parent, const QString& message, const QString& action) {
  return ShowBoxWithAction(parent, QMessageBox::Information, message, action);
}

std::optional<QString> QtDialogs::AskPdfFile(QWidget* parent, const QString& title, const QString& suggested) {
  QFileDialog dialog(parent, title);
  dialog.setObjectName(QStringLiteral("pdfFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(tr("PDF files (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  const QFileInfo offered(suggested);
  dialog.setDirectory(offered.absolutePath());
  dialog.selectFile(offered.fileName());
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

bool QtDialogs::AskWriteOverSavedSheets(QWidget* parent, const QString& file) {
  // Keeping the sheets is the safe way: writing over them takes a choice.
  return AskWithSafeDefault(
      parent, QMessageBox::Warning,
      tr("The file \"%1\" holds worksheets Numoria saved since it started. Write over them?")
          .arg(QDir::toNativeSeparators(file)),
      "writeOverQuestion", {tr("Write over them"), "writeOverButton"}, QMessageBox::DestructiveRole,
      {tr("Choose another file"), "chooseAnotherFileButton"});
}

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer) {
  const PrinterSnapshot before(printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(tr("Printer setup"));
  // The confirming button chooses the printer; it prints nothing. Qt's
  // dialog has one button box of its own (the properties dialog makes
  // another, later, inside its own window).
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) confirm->setText(tr("OK"));
  }
  // Each sheet is a job of one page, and GO prints every sheet asked for: a
  // print range (page ranges, a selection, the current page) does not apply,
  // and its group is not shown.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  PaperWatch watch(dialog, before);
  if (dialog.exec() != QDialog::Accepted) {
    before.RestoreTo(printer);
    return false;
  }
  if (!watch.PaperShown()) KeepUnseenPaper(printer, before);
  return true;
}

bool QtDialogs::AskStopAndClose(QWidget* parent) {
  // Keeping printing is the safe way: stopping takes a choice.
  return AskWithSafeDefault(
      parent, QMessageBox::Question,
      tr("Sheets are still being printed. Stop after the sheet on its way and close Numoria?"), "stopAndCloseQuestion",
      {tr("Stop after this sheet and close"), "stopAndCloseButton"}, QMessageBox::AcceptRole,
      {tr("Keep printing"), "keepPrintingButton"});
}

std::optional<PrintAgainRequest> QtDialogs::AskPrintAgain(QWidget* parent, std::int32_t set_number, int sheet_count,
                                                          Focus focus) {
  PrintAgainDialog dialog(set_number, sheet_count, focus, parent);
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

std::optional<PdfSaveChoice> QtDialogs::AskPdfSave(QWidget* parent) {
  PdfSaveDialog dialog(parent);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.exec();
  return dialog.Choice();
}

std::optional<QString> QtDialogs::AskFolder(QWidget* parent, const QString& title, const QString& offered) {
  const QString folder = QFileDialog::getExistingDirectory(parent, title, offered);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

bool QtDialogs::AskWriteOverFiles(QWidget* parent, const QStringList& files) {
  QStringList shown;
  for (const QString& file : files) shown << QDir::toNativeSeparators(file);
  // A whole class set is 37 files: the first few name the rest.
  constexpr int kNamed = 5;
  QString list = shown.mid(0, kNamed).join(QLatin1Char('\n'));
  if (shown.size() > kNamed) {
    list += QLatin1Char('\n') + tr("and %n more", nullptr, static_cast<int>(shown.size() - kNamed));
  }
  // Keeping the files is the safe way: writing over them takes a choice.
  return AskWithSafeDefault(
      parent, QMessageBox::Warning,
      tr("%n file(s) of these names are there already. Write over them?", nullptr, static_cast<int>(files.size())) +
          QStringLiteral("\n\n") + list,
      "writeOverFilesQuestion", {tr("Write over them"), "writeOverFilesButton"}, QMessageBox::DestructiveRole,
      {tr("Keep them"), "keepFilesButton"});
}

}  // namespace numoria
