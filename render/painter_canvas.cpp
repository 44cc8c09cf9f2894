/*
 * Passes canvas calls to a QPainter in that painter's coordinates, so a transform set on it
 * applies to pictures and lines alike. The pen lives on the painter, while the line position is
 * kept here.
 */
#include "render/painter_canvas.h"

#include <QPen>

#include "render/glyphs.h"

namespace numoria {

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(Qt::black);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setWidth(1);
  painter_.setPen(pen);
}

void PainterCanvas::StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) {
  // Right and Bottom are exclusive: Left 10 and Right 30 give a width of 20.
  painter_.drawImage(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), picture.Image);
}

void PainterCanvas::SetPenWidth(std::int32_t width) {
  QPen pen = painter_.pen();
  pen.setWidth(width);
  painter_.setPen(pen);
}

void PainterCanvas::MoveTo(std::int32_t x, std::int32_t y) { pen_pos_ = QPoint(x, y); }

void PainterCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const QPoint to(x, y);
  painter_.drawLine(pen_pos_, to);
  // Storing the end point lets successive calls draw a connected outline.
  pen_pos_ = to;
}

}  // namespace numoria
