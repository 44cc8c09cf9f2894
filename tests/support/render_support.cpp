/*
 * Turns recorded canvas operations into short text lines and builds the inputs that drawing tests
 * feed in. Trace writes its lines with the same Stamp, Pen, Move and Line helpers that
 * expectations are written with, so both sides share one spelling and compare as plain strings.
 * OverlapsOnEverySheet goes the other way round: it draws each sheet of a table on a canvas and
 * merges what the overlap search finds.
 */
#include "support/render_support.h"

#include <QImage>
#include <sstream>

namespace numoria {

// Stands in numoria, not numoria::test, because GoogleTest finds PrintTo by argument-dependent
// lookup.
void PrintTo(const DeviceRect& rect, std::ostream* os) {
  *os << "{" << rect.Left << "," << rect.Top << "," << rect.Right << "," << rect.Bottom << "}";
}

}  // namespace numoria

namespace numoria::test {

// The tables are loaded from store_, so store_ must stay declared before tables_ in the class:
// members are built in that order.
FakeGlyphs::FakeGlyphs()
    : store_([](GlyphId id) {
        QImage image(2, 2, QImage::Format_Grayscale8);
        image.fill(static_cast<uint>(id));
        return image;
      }),
      tables_(LoadGlyphTables(store_)) {}

std::string Stamp(GlyphId glyph, int repeats, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height) {
  std::ostringstream s;
  s << "stamp " << GlyphStore::ResourceName(glyph) << " x" << repeats << " @" << left << "," << top << " " << width
    << "x" << height;
  return s.str();
}

std::string Pen(std::int32_t width) { return "pen " + std::to_string(width); }
std::string Move(std::int32_t x, std::int32_t y) { return "move " + std::to_string(x) + "," + std::to_string(y); }
std::string Line(std::int32_t x, std::int32_t y) { return "line " + std::to_string(x) + "," + std::to_string(y); }

std::vector<std::string> BarTrace(std::int32_t penWidth, std::int32_t x0, std::int32_t x1, std::int32_t y) {
  return {Pen(penWidth), Move(x0, y), Line(x1, y)};
}

// Only neighbours fold: three equal stretches into {0,0,7,9} give one line ending "x3 @0,0 7x9",
// but the same stretch after a pen or line operation starts a new line.
std::vector<std::string> Trace(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < ops.size();) {
    const CanvasOp& op = ops[i];
    switch (op.Op) {
      case CanvasOp::Kind::Stretch: {
        std::size_t j = i + 1;
        while (j < ops.size() && ops[j].Op == CanvasOp::Kind::Stretch && ops[j].Glyph == op.Glyph &&
               ops[j].Rect == op.Rect)
          ++j;
        out.push_back(Stamp(op.Glyph, static_cast<int>(j - i), op.Rect.Left, op.Rect.Top, op.Rect.Right - op.Rect.Left,
                            op.Rect.Bottom - op.Rect.Top));
        i = j;
        // Continues the for loop, past the ++i below: i already stands on the first operation
        // outside the run.
        continue;
      }
      case CanvasOp::Kind::PenWidth: out.push_back(Pen(op.X)); break;
      case CanvasOp::Kind::MoveTo: out.push_back(Move(op.X, op.Y)); break;
      case CanvasOp::Kind::LineTo: out.push_back(Line(op.X, op.Y)); break;
    }
    ++i;
  }
  return out;
}

std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& prefix) {
  std::vector<std::string> out;
  // rfind from position 0 can match only at the start of the entry; an empty prefix keeps
  // everything.
  for (const std::string& s : trace)
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}

// Counts on the digit enumerators being consecutive; d is not checked.
GlyphId Digit(int d) { return static_cast<GlyphId>(static_cast<int>(GlyphId::Digit0) + d); }
// k is 1-based, hence the - 1: Circled(1) is Circled1 itself.
GlyphId Circled(int k) { return static_cast<GlyphId>(static_cast<int>(GlyphId::Circled1) + k - 1); }

PageMetrics OddPitchMetrics() {
  PageMetrics m;
  m.PageWidth = 300;
  m.PageHeight = 500;
  m.Margin = 0;
  m.GridTop = 0;
  m.RowHeight = 50;
  m.ColumnWidth = 100;
  m.BaseGlyphWidth = m.GlyphWidth = m.Pitch = 7;
  m.BaseGlyphHeight = m.GlyphHeight = 9;
  m.FractionGap = 1;
  m.BarWidth = 1;
  m.AnswerGlyphWidth = 5;
  m.AnswerGlyphHeight = 7;
  return m;
}

// The list must not be longer than the record, as nothing checks it.
Problem Record(std::initializer_list<std::int32_t> fields) {
  Problem p;
  int i = 0;
  for (std::int32_t f : fields) p[i++] = f;
  return p;
}

// Operands fill fields 0 to 5 and the answer starts at field 6: 4 8/9 x 5/7 is 220/63, held as 3,
// 31, 63.
Sheet BusySheet() {
  // clang-format off
  const Problem records[14] = {
      Record({1, 1, 9, 0, 0, 0, 10, 1}),     Record({9, 9, 9, 0, 0, 0, 0, 9}),
      Record({2, 3, 3, 4, 0, 0, 1, 5, 12}),  Record({5, 8, 3, 8, 0, 0, 0, 1, 4}),
      Record({2, 3, 2, 9, 0, 0, 0, 4, 9}),   Record({3, 2, 5, 0, 0, 0, 2, 3, 5}),
      Record({9, 1, 0, 5, 8, 0, 52, 1, 5}),  Record({4, 8, 9, 5, 7, 0, 3, 31, 63}),
      Record({8, 9, 9, 0, 0, 0, 0, 8, 81}),  Record({2, 9, 3, 8, 9, 0, 0, 3, 124}),
      Record({4, 8, 2, 4, 0, 0, 96}),        Record({9, 9, 8, 1, 9, 0, 90}),
      Record({1, 0, 1, 1, 6, 2, 0}),         Record({0, 5, 7, 7, 8, 1, 225}),
  };
  // clang-format on
  Sheet sheet{};
  for (std::size_t k = 0; k < 14; ++k)
    for (std::size_t i = 0; i < 12; ++i) sheet[k][i] = records[k].Field[i];
  return sheet;
}

SheetOverlaps OverlapsOnEverySheet(const GlyphTables& tables, const PageMetrics& metrics, const SheetTable& table,
                                   SheetOptions options) {
  SheetOverlaps all;
  for (int s = 0; s < kSheets; ++s) {
    // options is a copy, so the caller's SheetIndex stays as it was.
    options.SheetIndex = s + 1;
    // A new canvas for each sheet, or marks of earlier sheets would count as overlaps on later
    // ones.
    RecordingCanvas canvas;
    DrawSheet(canvas, tables, metrics, table[static_cast<std::size_t>(s)], options);
    const SheetOverlaps found = FindSheetOverlaps(canvas.Ops(), metrics);
    all.Problems |= found.Problems;
    all.Answers |= found.Answers;
    all.FramesOverProblems |= found.FramesOverProblems;
    all.FramesOverFrames |= found.FramesOverFrames;
    all.SheetNumber |= found.SheetNumber;
    all.Places.insert(all.Places.end(), found.Places.begin(), found.Places.end());
  }
  return all;
}

}  // namespace numoria::test
