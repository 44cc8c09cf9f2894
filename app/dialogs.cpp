#include "app/dialogs.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "app/version.h"

namespace numoria {
namespace {

// What the print dialog may change on a printer, so that a cancel can put
// every bit of it back.
struct PrinterSettings {
  QPrinter::OutputFormat format;
  QString printer_name;
  QString file_name;
  QPageLayout layout;
  int copies;
  bool collate;
  QPrinter::DuplexMode duplex;
  QPrinter::ColorMode color;
  QPrinter::PageOrder order;
  QPrinter::PaperSource source;
  QPrinter::PrintRange range;
  int from_page;
  int to_page;
  bool full_page;

  explicit PrinterSettings(const QPrinter& p)
      : format(p.outputFormat()),
        printer_name(p.printerName()),
        file_name(p.outputFileName()),
        layout(p.pageLayout()),
        copies(p.copyCount()),
        collate(p.collateCopies()),
        duplex(p.duplex()),
        color(p.colorMode()),
        order(p.pageOrder()),
        source(p.paperSource()),
        range(p.printRange()),
        from_page(p.fromPage()),
        to_page(p.toPage()),
        full_page(p.fullPage()) {}

  void RestoreTo(QPrinter& p) const {
    if (p.outputFormat() != format) p.setOutputFormat(format);
    if (format == QPrinter::NativeFormat && p.printerName() != printer_name) p.setPrinterName(printer_name);
    // Setting a file name switches the format by its suffix; put it back only
    // when it differs, then make sure the format is the old one.
    if (p.outputFileName() != file_name) {
      p.setOutputFileName(file_name);
      if (p.outputFormat() != format) p.setOutputFormat(format);
      if (format == QPrinter::NativeFormat && p.printerName() != printer_name) p.setPrinterName(printer_name);
    }
    p.setFullPage(full_page);
    p.setPageLayout(layout);
    p.setCopyCount(copies);
    p.setCollateCopies(collate);
    p.setDuplex(duplex);
    p.setColorMode(color);
    p.setPageOrder(order);
    p.setPaperSource(source);
    p.setPrintRange(range);
    p.setFromTo(from_page, to_page);
  }
};

}  // namespace

void QtDialogs::ShowError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kAppTitle), message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer) {
  const PrinterSettings before(printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(tr("Printer setup"));
  // The confirming button chooses the printer; it prints nothing. Qt's
  // dialog has one button box of its own (the properties dialog makes
  // another, later, inside its own window).
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) confirm->setText(tr("OK"));
  }
  // Each sheet is a job of one page: page ranges, a selection or a current
  // page would only leave jobs empty.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  if (dialog.exec() == QDialog::Accepted) return true;
  before.RestoreTo(printer);
  return false;
}

}  // namespace numoria
