#include "render/overlap.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "render/sheet_frame.h"

namespace numoria {
namespace {

bool IsEmpty(const DeviceRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

DeviceRect Intersection(const DeviceRect& a, const DeviceRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

DeviceRect Union(const DeviceRect& a, const DeviceRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

void AddPart(SheetMark& mark, const DeviceRect& part) {
  if (IsEmpty(part)) return;  // a zero-sized cell or line covers nothing
  mark.Parts.push_back(part);
  mark.Bounds = Union(mark.Bounds, part);
}

// The area two marks have in common; empty when they share none.
DeviceRect SharedArea(const SheetMark& a, const SheetMark& b) {
  DeviceRect shared{};
  if (IsEmpty(Intersection(a.Bounds, b.Bounds))) return shared;
  for (const DeviceRect& p : a.Parts) {
    for (const DeviceRect& q : b.Parts) {
      const DeviceRect common = Intersection(p, q);
      if (!IsEmpty(common)) shared = Union(shared, common);
    }
  }
  return shared;
}

}  // namespace

DeviceRect LineStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                      bool joinedAtStart, bool joinedAtEnd) {
  const std::int32_t w = std::max<std::int32_t>(width, 1);
  const std::int32_t before = w / 2;      // the part of the pen above or left of the line
  const std::int32_t after = w - before;  // and the part below or right of it, the line's own row included
  if (y0 == y1) {
    std::int32_t left = std::min(x0, x1), right = std::max(x0, x1);
    const bool joinedLeft = x0 <= x1 ? joinedAtStart : joinedAtEnd;
    const bool joinedRight = x0 <= x1 ? joinedAtEnd : joinedAtStart;
    if (joinedLeft) left -= before;
    if (joinedRight) right += after;
    return {left, y0 - before, right, y0 + after};
  }
  if (x0 == x1) {
    std::int32_t top = std::min(y0, y1), bottom = std::max(y0, y1);
    const bool joinedTop = y0 <= y1 ? joinedAtStart : joinedAtEnd;
    const bool joinedBottom = y0 <= y1 ? joinedAtEnd : joinedAtStart;
    if (joinedTop) top -= before;
    if (joinedBottom) bottom += after;
    return {x0 - before, top, x0 + after, bottom};
  }
  return {std::min(x0, x1) - before, std::min(y0, y1) - before, std::max(x0, x1) + after, std::max(y0, y1) + after};
}

std::vector<SheetMark> CollectMarks(const std::vector<CanvasOp>& ops) {
  std::vector<SheetMark> marks;
  // The lines of the outline being drawn: end points and pen width of each,
  // kept until the outline ends, since a line's stroke depends on whether
  // another line joins it at either end.
  struct Segment {
    std::int32_t X0, Y0, X1, Y1, Width;
  };
  std::vector<Segment> outline;
  std::size_t outlineStart = 0;
  const auto endOutline = [&] {
    if (outline.empty()) return;
    SheetMark mark;
    mark.Shape = outline.size() == 1 ? SheetMark::Kind::Line : SheetMark::Kind::Outline;
    mark.FirstOp = outlineStart;
    mark.X0 = outline.front().X0;
    mark.Y0 = outline.front().Y0;
    mark.X1 = outline.back().X1;
    mark.Y1 = outline.back().Y1;
    // A closed outline (its last line ends where its first began) joins at
    // every corner; an open one is free at its two ends.
    const bool closed =
        outline.size() > 2 && outline.back().X1 == outline.front().X0 && outline.back().Y1 == outline.front().Y0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Segment& s = outline[i];
      const bool joinedAtStart = i > 0 || closed;
      const bool joinedAtEnd = i + 1 < outline.size() || closed;
      AddPart(mark, LineStroke(s.X0, s.Y0, s.X1, s.Y1, s.Width, joinedAtStart, joinedAtEnd));
    }
    // A closed outline is an answer box: room kept free for the pupil's
    // answer, so all of it counts, not only its edges.
    if (closed && !mark.Parts.empty()) mark.Parts = {mark.Bounds};
    if (!mark.Parts.empty()) marks.push_back(std::move(mark));
    outline.clear();
  };

  // Every picture drawn so far, by picture and rectangle: the same picture
  // in the same rectangle is the same mark on paper, wherever in the drawing
  // it was stamped again.
  std::set<std::tuple<GlyphId, std::int32_t, std::int32_t, std::int32_t, std::int32_t>> stamped;
  std::int32_t penWidth = 1;
  std::int32_t penX = 0, penY = 0;
  std::optional<std::size_t> moveOp;  // the move the next line starts from, if it starts from one
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const CanvasOp& op = ops[i];
    switch (op.Op) {
      case CanvasOp::Kind::Stretch: {
        endOutline();
        moveOp.reset();
        if (IsEmpty(op.Rect)) break;
        if (!stamped.emplace(op.Glyph, op.Rect.Left, op.Rect.Top, op.Rect.Right, op.Rect.Bottom).second) break;
        SheetMark mark;
        mark.Shape = SheetMark::Kind::Picture;
        mark.Glyph = op.Glyph;
        mark.FirstOp = i;
        AddPart(mark, op.Rect);
        marks.push_back(std::move(mark));
        break;
      }
      case CanvasOp::Kind::PenWidth: penWidth = op.X; break;
      case CanvasOp::Kind::MoveTo:
        endOutline();
        penX = op.X;
        penY = op.Y;
        moveOp = i;
        break;
      case CanvasOp::Kind::LineTo:
        if (outline.empty()) outlineStart = moveOp.value_or(i);
        outline.push_back({penX, penY, op.X, op.Y, penWidth});
        penX = op.X;
        penY = op.Y;
        break;
    }
  }
  endOutline();
  return marks;
}

bool JoinedShape(const SheetMark& picture, const SheetMark& line) {
  if (picture.Shape != SheetMark::Kind::Picture || picture.Glyph != GlyphId::DivisionBracket) return false;
  if (line.Shape != SheetMark::Kind::Line || line.Y0 != line.Y1) return false;
  const DeviceRect& stroke = picture.Bounds;
  const auto on_top_edge = [&](std::int32_t x) { return x >= stroke.Left && x <= stroke.Right; };
  return line.Y0 == stroke.Top && (on_top_edge(line.X0) || on_top_edge(line.X1));
}

std::vector<MarkOverlap> FindOverlaps(const std::vector<SheetMark>& marks) {
  std::vector<MarkOverlap> overlaps;
  for (std::size_t a = 0; a < marks.size(); ++a) {
    for (std::size_t b = a + 1; b < marks.size(); ++b) {
      if (JoinedShape(marks[a], marks[b]) || JoinedShape(marks[b], marks[a])) continue;
      const DeviceRect shared = SharedArea(marks[a], marks[b]);
      if (!IsEmpty(shared)) overlaps.push_back({a, b, shared});
    }
  }
  return overlaps;
}

SheetOverlaps FindSheetOverlaps(const std::vector<CanvasOp>& ops, const PageMetrics& metrics) {
  const std::vector<SheetMark> marks = CollectMarks(ops);
  const std::int32_t gridBottom = metrics.GridTop + kGridRows * metrics.RowHeight;
  const auto inStrip = [&](const SheetMark& m) { return m.Bounds.Top >= gridBottom; };
  const auto isFrame = [](const SheetMark& m) { return m.Shape == SheetMark::Kind::Outline; };
  const auto in_label = [&](const SheetMark& m) {
    const bool label_glyph = (m.Glyph >= GlyphId::Digit0 && m.Glyph <= GlyphId::Digit9) || m.Glyph == GlyphId::Minus;
    return m.Shape == SheetMark::Kind::Picture && label_glyph && m.Bounds.Bottom <= metrics.GridTop;
  };

  SheetOverlaps found;
  for (const MarkOverlap& o : FindOverlaps(marks)) {
    const SheetMark& a = marks[o.First];
    const SheetMark& b = marks[o.Second];
    if (in_label(a) || in_label(b)) {
      found.SheetNumber = true;
    } else if (isFrame(a) && isFrame(b)) {
      found.FramesOverFrames = true;
    } else if (isFrame(a) || isFrame(b)) {
      found.FramesOverProblems = true;
    } else if (inStrip(a) || inStrip(b)) {
      found.Answers = true;
    } else {
      found.Problems = true;
    }
    found.Places.push_back(o.Shared);
  }
  return found;
}

}  // namespace numoria
