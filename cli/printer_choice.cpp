#include "cli/printer_choice.h"

#include <QPageLayout>
#include <QPrinterInfo>

#include "cli/command_line_messages.h"
#include "printing/printers/printer_directory.h"
#include "printing/printers/printer_maker.h"

namespace numoria {

MadePrinters MakePrinters(const PrinterChoice& choice) {
  MadePrinters m;
  const auto fail = [&m](const QString& error, int status) {
    m.Error = error;
    m.Status = status;
    return std::move(m);
  };
  QPrinterInfo queue_info;
  if (choice.SheetsToPrinter || choice.KeyToPrinter) {
    QString queue = choice.Printer;
    if (queue.isEmpty()) {
      queue = DefaultPrinter(m.Problem);
      if (m.Problem) return m;
      if (queue.isEmpty()) {
        // No default: as in the window, the first printer there is.
        const PrinterList queues = ListPrinters();
        m.Problem = queues.Problem;
        if (m.Problem) return m;
        if (queues.Names.isEmpty()) {
          m.Problem.Cause = PrintProblem::Kind::NoPrinter;
          return m;
        }
        queue = queues.Names.constFirst();
      }
    }
    queue_info = QPrinterInfo::printerInfo(queue);
    if (queue_info.isNull()) {
      const PrinterList queues = ListPrinters();
      m.Problem = queues.Problem;
      if (m.Problem) return m;
      if (choice.Printer.isEmpty()) {
        m.Problem = {PrintProblem::Kind::QueueGone, queue, {}};
        return m;
      }
      return fail(CommandLineMessages::tr("--printer %1: there is no printer of that name. The printers: %2.")
                      .arg(queue, queues.Names.isEmpty() ? CommandLineMessages::tr("none")
                                                         : queues.Names.join(QStringLiteral(", "))),
                  kExitBadArguments);
    }
  }
  // One printer object for everything: the queue's, then switched to PDF
  // output to draw the documents; without a queue, a PDF printer.
  m.Engine = MakePrinter(queue_info);
  QPrinter& p = *m.Engine;
  const QPageLayout::Orientation orientation = choice.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Points the printer at the queue or a PDF file, on the paper asked for.
  const auto target_for = [&](bool to_file, const QString& file) -> std::optional<PrintTarget> {
    if (to_file) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
    } else if (p.outputFormat() != QPrinter::NativeFormat) {
      return std::nullopt;
    }
    if (choice.Paper) {
      // As printer setup does: the size on the printer, which brings the
      // printer's own margins with it.
      p.setPageOrientation(orientation);
      const QPageSize wanted(*choice.Paper);
      if (!p.setPageSize(wanted) || !p.pageLayout().pageSize().isEquivalentTo(wanted)) {
        m.Error = CommandLineMessages::tr("The printer \"%1\" has no %2 paper.").arg(p.printerName(), wanted.name());
        m.Status = kExitFailed;
        return std::nullopt;
      }
    } else {
      UseDefaultPaper(p, to_file ? QPageSize() : queue_info.defaultPageSize());
      p.setPageOrientation(orientation);
    }
    return TargetOf(p, &p);
  };
  // The queue first: a paper it cannot have stops everything before anything
  // is printed.
  if (choice.SheetsToPrinter) m.Sheets = target_for(false, {});
  if (choice.KeyToPrinter && m.Status == kExitOk) m.Key = choice.SheetsToPrinter ? m.Sheets : target_for(false, {});
  if (m.Status != kExitOk) return m;
  if (!choice.SheetsFile.isEmpty()) {
    m.Sheets = target_for(true, choice.SheetsFile);
    if (!m.Sheets) return m;
  }
  if (!choice.SheetsFolder.isEmpty()) {
    // The paper of a PDF, one file a sheet.
    m.Sheets = target_for(true, choice.SheetsFolder);
    if (!m.Sheets) return m;
    m.Sheets->Destination = PrintTarget::Kind::PdfFolder;
    m.Sheets->File = choice.SheetsFolder;
  }
  if (!choice.KeyFile.isEmpty()) {
    // On the paper of the sheets (or, with no sheets, the paper of a PDF).
    if (m.Sheets) {
      m.Key = *m.Sheets;
      m.Key->Destination = PrintTarget::Kind::PdfFile;
      m.Key->File = choice.KeyFile;
      m.Key->Queue.clear();
    } else {
      m.Key = target_for(true, choice.KeyFile);
      if (!m.Key) return m;
    }
  }
  // From here on the printer only draws documents.
  p.setOutputFormat(QPrinter::PdfFormat);
  return m;
}

}  // namespace numoria
