#pragma once
// A PDF document drawn in memory, page by page, on the paper in force.

#include <QByteArray>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

#include "printing/pdf/pdf_buffer.h"
#include "printing/run/print_problem.h"
#include "printing/run/print_target.h"
#include "render/painter_canvas.h"

namespace numoria {

// Pages have the target's paper, orientation and margins; the canvas of a
// page covers the printable area in the target's device pixels. The pictures
// go in as one grey channel (a third of the bytes of colour, and black ink on
// a colour printer).
//
// Qt's PDF output in grey (QPrinter's; QPdfWriter writes colour only) writes
// to a named file: a `PdfBuffer` (printing/pdf/pdf_buffer.h), in memory where the
// system has such files, removed with the document whatever happens.
//
// `engine` is a QPrinter kept for making documents: any printer will do, its
// settings are replaced. One document at a time uses it.
class PdfDocument {
 public:
  PdfDocument(QPrinter& engine, const PrintTarget& target, const QString& title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The canvas of a new page (the first page on the first call); null when
  // the document cannot be drawn.
  Canvas* NewPage();
  int Pages() const { return pages_; }
  // Why NewPage() gave no canvas, for `where`: out of memory, or a fault of
  // the program's own with the system's words.
  PrintProblem Failure(const QString& where) const;
  // Ends the document and reads it back; false when it is not complete.
  bool Close();
  // The document's bytes, complete once Close() returned true.
  const QByteArray& Bytes() const { return bytes_; }

 private:
  QPrinter& engine_;
  // Where the engine writes; null when it could not be made.
  std::unique_ptr<PdfBuffer> buffer_;
  int error_ = 0;  // errno of what failed in making the document
  QString failed_step_;
  QString system_words_;  // the system's own words for it, when not an errno
  QByteArray bytes_;
  std::optional<QPainter> painter_;
  std::optional<PainterCanvas> canvas_;
  int pages_ = 0;
};

}  // namespace numoria
