#pragma once
// A PDF document drawn in memory, page by page, on the paper in force.

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

#include "app/print_target.h"
#include "render/painter_canvas.h"

namespace numoria {

// Nothing touches the disk: the whole document lives in a QByteArray, so
// neither a full disk nor a full temporary folder can leave half of it
// anywhere. Pages have the target's paper, orientation and margins; the canvas
// of a page covers the printable area in the target's device pixels.
class PdfDocument {
 public:
  PdfDocument(const PrintTarget& target, const QString& title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The canvas of a new page (the first page on the first call); null when
  // the document cannot be drawn.
  Canvas* NewPage();
  int Pages() const { return pages_; }
  // Ends the document; false when it could not be completed.
  bool Close();
  // The document's bytes, complete once Close() returned true.
  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QPdfWriter writer_;
  std::optional<QPainter> painter_;
  std::optional<PainterCanvas> canvas_;
  int pages_ = 0;
};

}  // namespace numoria
