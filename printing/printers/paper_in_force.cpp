/*
 * Sets a printer's starting paper and copies a QPrinter's current settings into a PrintTarget.
 * TargetOf fills in a Destination only once it has found a file name or a queue name; without one,
 * the target keeps the Kind it was constructed with. SavedAsPdf builds a fresh target instead of
 * editing a copy, which is how the queue's settings stay behind.
 */
#include "printing/printers/paper_in_force.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "printing/engine/cups_options_key.h"

namespace numoria {

QPageLayout PaperWithoutPrinter() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void UseDefaultPaper(QPrinter& printer) {
  // Stays invalid for a PDF printer or one without a name, so the overload below falls back to A4.
  QPageSize queue_default;
  if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
    queue_default = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
  }
  UseDefaultPaper(printer, queue_default);
}

void UseDefaultPaper(QPrinter& printer, const QPageSize& queue_default) {
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageSize(queue_default.isValid() ? queue_default : QPageSize(QPageSize::A4));
}

PrintTarget TargetOf(const QPrinter& p, QPrinter* pdf_engine) {
  PrintTarget t;
  t.PdfEngine = pdf_engine;
  t.Layout = p.pageLayout();
  t.Resolution = p.resolution();
  if (p.outputFormat() == QPrinter::PdfFormat) {
    t.File = p.outputFileName();
    if (!t.File.isEmpty()) t.Destination = PrintTarget::Kind::PdfFile;
    return t;
  }
  // A queue's instance ("queue/instance") only names a set of saved options.
  t.Queue = p.printerName().section(u'/', 0, 0);
  // "office/draft" has become "office" here; with no name at all, copies, duplex and options are
  // not read.
  if (t.Queue.isEmpty()) return t;
  t.Destination = PrintTarget::Kind::Queue;
  t.Copies = p.copyCount();
  t.Collate = p.collateCopies();
  t.Duplex = p.duplex();
  // An engine without this property gives an empty list.
  if (QPrintEngine* engine = p.printEngine()) t.Options = engine->property(kCupsOptionsKey).toStringList();
  return t;
}

PrintTarget SavedAsPdf(const PrintTarget& target, PrintTarget::Kind kind, const QString& path) {
  PrintTarget t;
  t.Destination = kind;
  t.File = path;
  t.PdfEngine = target.PdfEngine;
  const QPageLayout pdf = PaperWithoutPrinter();
  // The margins are read in the layout's own unit, points, so that the numbers and the unit passed
  // with them agree.
  t.Layout = QPageLayout(target.Layout.pageSize(), target.Layout.orientation(), pdf.margins(pdf.units()), pdf.units());
  if (t.PdfEngine != nullptr) t.Resolution = t.PdfEngine->resolution();
  return t;
}

}  // namespace numoria
