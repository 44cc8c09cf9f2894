#pragma once
// Shared test support: stand-in glyph pictures (tiny images with the right
// ids, no store needed) and a readable trace of what a canvas recorded.

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "problems/problem.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"
#include "render/recording_canvas.h"
#include "render/renderer.h"

namespace numoria::testing {

// One small picture per id, and the tables a sheet draws through, filled the
// way the program's tables are: index 10 the decimal mark, 11..14 the
// operators, 16 the opening parenthesis.
class FakeGlyphs {
 public:
  FakeGlyphs() {
    for (int i = 0; i < kGlyphCount; ++i) {
      QImage image(2, 2, QImage::Format_Grayscale8);
      image.fill(static_cast<uint>(i));
      pictures_[static_cast<std::size_t>(i)] = GlyphPicture{static_cast<GlyphId>(i), image};
    }
    for (int d = 0; d <= 9; ++d) tables_.GlyphTable[static_cast<std::size_t>(d)] = &Pic(static_cast<GlyphId>(d));
    tables_.GlyphTable[10] = &Pic(GlyphId::DecimalMark);
    tables_.GlyphTable[11] = &Pic(GlyphId::Plus);
    tables_.GlyphTable[12] = &Pic(GlyphId::Minus);
    tables_.GlyphTable[13] = &Pic(GlyphId::Times);
    tables_.GlyphTable[14] = &Pic(GlyphId::Divide);
    tables_.GlyphTable[15] = &Pic(GlyphId::Equals);
    tables_.GlyphTable[16] = &Pic(GlyphId::OpenParen);
    tables_.CloseParenGlyph = &Pic(GlyphId::CloseParen);
    tables_.NameGlyph = &Pic(GlyphId::Name);
    for (int i = 0; i < 15; ++i)
      tables_.CircledTable[static_cast<std::size_t>(i)] = &Pic(static_cast<GlyphId>(static_cast<int>(GlyphId::Circled1) + i));
  }
  FakeGlyphs(const FakeGlyphs&) = delete;
  FakeGlyphs& operator=(const FakeGlyphs&) = delete;

  const GlyphTables& Tables() const { return tables_; }

 private:
  const GlyphPicture& Pic(GlyphId id) const { return pictures_[static_cast<std::size_t>(id)]; }
  std::array<GlyphPicture, kGlyphCount> pictures_;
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
TPageMetrics OddPitchMetrics();

// A TProblem from its first fields.
TProblem Record(std::initializer_list<std::int32_t> fields);

// A sheet of real problems with the widest answers: 1.1 + 9, 9.9 - 9,
// 2/3 + 3/4, 5/8 - 3/8, 2/3 - 2/9, 3 - 2/5, 9/10 x 58, 4 8/9 x 5/7, 8/9 ÷ 9,
// 2/93 ÷ 8/9, 48 ÷ 2 x 4, 99 - 81 ÷ 9, 10 ÷ (11 - 6) - 2, 105 ÷ 7 x (7 + 8).
TSheet BusySheet();

}  // namespace numoria::testing
