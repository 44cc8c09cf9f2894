#pragma once
// A canvas that records every operation, for tests and measurements.

#include <cstdint>
#include <vector>

#include "render/canvas.h"
#include "render/glyphs.h"

namespace numoria {

struct CanvasOp {
  enum class Kind { Stretch, PenWidth, MoveTo, LineTo };
  Kind Op{};
  DeviceRect Rect{};          // Stretch
  GlyphId Glyph{};            // Stretch
  std::int32_t X = 0, Y = 0;  // MoveTo, LineTo; X is the width for PenWidth
  friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
};

class RecordingCanvas final : public Canvas {
 public:
  void StretchDraw(const DeviceRect& rect, const GlyphPicture& picture) override {
    ops_.push_back({CanvasOp::Kind::Stretch, rect, picture.Id, 0, 0});
  }
  void SetPenWidth(std::int32_t width) override { ops_.push_back({CanvasOp::Kind::PenWidth, {}, {}, width, 0}); }
  void MoveTo(std::int32_t x, std::int32_t y) override { ops_.push_back({CanvasOp::Kind::MoveTo, {}, {}, x, y}); }
  void LineTo(std::int32_t x, std::int32_t y) override { ops_.push_back({CanvasOp::Kind::LineTo, {}, {}, x, y}); }

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

 private:
  std::vector<CanvasOp> ops_;
};

}  // namespace numoria
