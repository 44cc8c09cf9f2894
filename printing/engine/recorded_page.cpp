/*
 * Records drawing calls as a list of operations and plays them back in the same order on another
 * canvas. Pictures are kept apart from the operations, one for each glyph id.
 */
#include "printing/engine/recorded_page.h"

#include <cstddef>

namespace numoria {
namespace {

std::size_t Slot(GlyphId id) { return static_cast<std::size_t>(id); }

}  // namespace

void RecordedPage::DrawOn(Canvas& canvas) const {
  for (const CanvasOp& op : Ops) {
    switch (op.Op) {
      case CanvasOp::Kind::Stretch: canvas.StretchDraw(op.Rect, Pictures[Slot(op.Glyph)]); break;
      case CanvasOp::Kind::PenWidth: canvas.SetPenWidth(op.X); break;
      case CanvasOp::Kind::MoveTo: canvas.MoveTo(op.X, op.Y); break;
      case CanvasOp::Kind::LineTo: canvas.LineTo(op.X, op.Y); break;
    }
  }
}

void PageRecorder::StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) {
  GlyphPicture& kept = page_.Pictures[Slot(picture.Id)];
  // The first picture with an image is kept for its id; a later one with the same id is replayed
  // with that first image.
  if (kept.Image.isNull()) kept = picture;
  page_.Ops.push_back({CanvasOp::Kind::Stretch, rect, picture.Id, 0, 0});
}

void PageRecorder::SetPenWidth(std::int32_t width) {
  // The width travels in X, where DrawOn reads it.
  page_.Ops.push_back({CanvasOp::Kind::PenWidth, {}, {}, width, 0});
}

void PageRecorder::MoveTo(std::int32_t x, std::int32_t y) {
  page_.Ops.push_back({CanvasOp::Kind::MoveTo, {}, {}, x, y});
}

void PageRecorder::LineTo(std::int32_t x, std::int32_t y) {
  page_.Ops.push_back({CanvasOp::Kind::LineTo, {}, {}, x, y});
}

}  // namespace numoria
