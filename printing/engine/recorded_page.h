#pragma once
// A page drawn once on the run's thread, to be drawn again elsewhere.

#include <array>
#include <vector>

#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/recording_canvas.h"

namespace numoria {

// Every operation of a page in the order it was drawn (as RecordingCanvas
// records them), and the pictures it stamps. The pictures are copies of the
// store's (QImage shares their pixels, and its cacheKey, so a PDF embeds each
// once), so the page is a value that stays whole when the store it was drawn
// from goes away, and can be handed to another thread. The stamps of a page
// come from one glyph store: one picture per id.
struct RecordedPage {
  std::vector<CanvasOp> Ops;
  std::array<GlyphPicture, kGlyphCount> Pictures;  // by id; only those stamped hold an image

  // Draws the page again onto `canvas`, operation for operation.
  void DrawOn(Canvas& canvas) const;
};

// The canvas that records a page into `page`, which it must not outlive.
class PageRecorder final : public Canvas {
 public:
  explicit PageRecorder(RecordedPage& page) : page_(page) {}
  void StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) override;
  void SetPenWidth(std::int32_t width) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

 private:
  RecordedPage& page_;
};

}  // namespace numoria
