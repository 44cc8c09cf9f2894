#pragma once
// Shared test support for drawing: stand-in glyph pictures (tiny images, one
// per id) and a readable trace of what a canvas recorded.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "problems/problem.h"
#include "render/glyphs.h"
#include "render/overlap.h"
#include "render/page_metrics.h"
#include "render/recording_canvas.h"
#include "render/renderer.h"
#include "render/sheet.h"

namespace numoria {

// How GoogleTest prints a rectangle: {left,top,right,bottom}.
void PrintTo(const DeviceRect& rect, std::ostream* os);

}  // namespace numoria

namespace numoria::test {

// A glyph store of one tiny picture per id, each of its own grey, and the
// tables a sheet is drawn through, loaded from it as the program loads its
// own: no picture files needed, and every stamp still names its glyph.
class FakeGlyphs {
 public:
  FakeGlyphs();
  FakeGlyphs(const FakeGlyphs&) = delete;
  FakeGlyphs& operator=(const FakeGlyphs&) = delete;

  const GlyphStore& Store() const { return store_; }
  const GlyphTables& Tables() const { return tables_; }

 private:
  GlyphStore store_;
  GlyphTables tables_;
};

// The trace of a canvas: consecutive draws of one picture into one rectangle
// fold into one line "stamp <name> xN @L,T WxH"; the line operations read
// "pen W", "move X,Y" and "line X,Y".
std::vector<std::string> Trace(const std::vector<CanvasOp>& ops);

// Trace entries, for writing expectations.
std::string Stamp(GlyphId glyph, int repeats, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height);
std::string Pen(std::int32_t width);
std::string Move(std::int32_t x, std::int32_t y);
std::string Line(std::int32_t x, std::int32_t y);
// A fraction bar as the layouts draw it: pen width, move, line.
std::vector<std::string> BarTrace(std::int32_t penWidth, std::int32_t x0, std::int32_t x1, std::int32_t y);

// Keeps only the entries that start with `prefix` ("stamp", "line", ...).
std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& prefix);

GlyphId Digit(int d);
GlyphId Circled(int k);  // the circled number k (1..15)

// An A4 page at 600 dpi, as a printer reports it.
inline constexpr std::int32_t kA4Width = 4960;
inline constexpr std::int32_t kA4Height = 7016;

// Metrics with an odd Pitch, made by hand: Pitch = GlyphWidth = 7, a grid
// with its cells at multiples of 100 across and 50 down.
PageMetrics OddPitchMetrics();

// A Problem from its first fields.
Problem Record(std::initializer_list<std::int32_t> fields);

// A sheet of real problems with the widest answers: 1.1 + 9, 9.9 - 9,
// 2/3 + 3/4, 5/8 - 3/8, 2/3 - 2/9, 3 - 2/5, 9/10 x 58, 4 8/9 x 5/7, 8/9 ÷ 9,
// 2/93 ÷ 8/9, 48 ÷ 2 x 4, 99 - 81 ÷ 9, 10 ÷ (11 - 6) - 2, 105 ÷ 7 x (7 + 8).
Sheet BusySheet();

// What runs into what on any of the 36 sheets of `table`, each drawn with
// `options` but for its own place in the set (SheetIndex, 1-based); the
// places of all of them, in the order of the sheets.
SheetOverlaps OverlapsOnEverySheet(const GlyphTables& tables, const PageMetrics& metrics, const SheetTable& table,
                                   SheetOptions options);

}  // namespace numoria::test
