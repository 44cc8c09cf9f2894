#pragma once
// The paper in force and a run's copy of a printer's settings, for the window
// and the command line alike.

#include <QPageLayout>

#include "printing/run/print_target.h"

class QPageSize;
class QPrinter;

namespace numoria {

// A4 portrait with the margins of Qt's PDF output: the paper with no printer
// at all.
QPageLayout PaperWithoutPrinter();

// The paper a printer prints on when nothing else was chosen: the
// destination's default page size in portrait with the destination's
// margins; A4 when the printer has no queue to ask.
void UseDefaultPaper(QPrinter& printer);
// The same with the queue's default paper already known (A4 when it is not
// valid), asking the print service nothing.
void UseDefaultPaper(QPrinter& printer, const QPageSize& queue_default);

// Where and how a run would print with `printer`'s settings now, its PDF
// documents drawn by `pdf_engine`.
PrintTarget TargetOf(const QPrinter& printer, QPrinter* pdf_engine);

// `target` saved instead to PDF (`kind` PdfFile or PdfFolder, at `path`), as
// the command line's --pdf saves: the size and orientation of the paper in
// force with the margins of Qt's PDF output, at the PDF engine's resolution;
// nothing of a queue's (copies, duplex, options) goes with it.
PrintTarget SavedAsPdf(const PrintTarget& target, PrintTarget::Kind kind, const QString& path);

}  // namespace numoria
