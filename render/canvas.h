#pragma once
// The one narrow seam through which every mark of a sheet is drawn.

#include <cstdint>

namespace numoria {

struct GlyphPicture;

// A rectangle in device units; Right and Bottom are exclusive, so the width
// is Right - Left and the height Bottom - Top.
struct DeviceRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The drawing operations a sheet needs: a picture stretched opaquely into a
// rectangle, and straight lines drawn with a pen of a given width.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) = 0;
  virtual void SetPenWidth(std::int32_t width) = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace numoria
