#pragma once
// The canvas for printers, PDF files and images: a QPainter.

#include <QPainter>
#include <QPoint>

#include "render/canvas.h"

namespace numoria {

// Draws pictures losslessly (never JPEG in a PDF) and lines in black with flat
// ends, so a bar is exactly as long as its end points say.
class PainterCanvas final : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);
  void StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) override;
  void SetPenWidth(std::int32_t width) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

 private:
  QPainter& painter_;
  QPoint pen_pos_;
};

}  // namespace numoria
