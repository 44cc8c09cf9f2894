#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "problems/focus.h"
#include "render/bodies/column_cell.h"
#include "render/paper_image.h"
#include "render/sheet_frame.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

std::int32_t DigitCount(std::int32_t v) {
  std::int32_t n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}

// The digits of v, most significant first.
std::vector<GlyphId> DigitsOf(std::int32_t v) {
  std::vector<GlyphId> out;
  do {
    out.insert(out.begin(), Digit(v % 10));
    v /= 10;
  } while (v > 0);
  return out;
}

// What a body drew: each stamp once (with how often it was stamped into its
// rectangle), each line with the pen it was drawn with.
struct Mark {
  GlyphId Glyph{};
  DeviceRect Rect{};
  int Repeats = 0;
};
struct Stroke {
  std::int32_t Pen = 0, X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
struct Drawing {
  std::vector<Mark> Marks;
  std::vector<Stroke> Lines;
  bool PenSetBeforeEveryLine = true;
};

Drawing Read(const std::vector<CanvasOp>& ops) {
  Drawing d;
  std::int32_t pen = -1, x = 0, y = 0;
  bool penFresh = false;
  for (const CanvasOp& op : ops) {
    switch (op.Op) {
      case CanvasOp::Kind::Stretch:
        if (!d.Marks.empty() && d.Marks.back().Glyph == op.Glyph && d.Marks.back().Rect == op.Rect)
          ++d.Marks.back().Repeats;
        else
          d.Marks.push_back({op.Glyph, op.Rect, 1});
        break;
      case CanvasOp::Kind::PenWidth:
        pen = op.X;
        penFresh = true;
        break;
      case CanvasOp::Kind::MoveTo:
        x = op.X;
        y = op.Y;
        break;
      case CanvasOp::Kind::LineTo:
        if (!penFresh) d.PenSetBeforeEveryLine = false;
        penFresh = false;
        d.Lines.push_back({pen, x, y, op.X, op.Y});
        x = op.X;
        y = op.Y;
        break;
    }
  }
  return d;
}

bool IsDigit(GlyphId g) { return static_cast<int>(g) <= static_cast<int>(GlyphId::Digit9); }

// The digit stamps whose top is y, left to right.
std::vector<Mark> DigitRow(const Drawing& d, std::int32_t y) {
  std::vector<Mark> row;
  for (const Mark& m : d.Marks)
    if (IsDigit(m.Glyph) && m.Rect.Top == y) row.push_back(m);
  std::sort(row.begin(), row.end(), [](const Mark& a, const Mark& b) { return a.Rect.Left < b.Rect.Left; });
  return row;
}

std::vector<GlyphId> GlyphsOf(const std::vector<Mark>& row) {
  std::vector<GlyphId> out;
  for (const Mark& m : row) out.push_back(m.Glyph);
  return out;
}

// The distinct tops of the digit stamps, top to bottom.
std::vector<std::int32_t> DigitRowTops(const Drawing& d) {
  std::vector<std::int32_t> tops;
  for (const Mark& m : d.Marks)
    if (IsDigit(m.Glyph) && std::find(tops.begin(), tops.end(), m.Rect.Top) == tops.end()) tops.push_back(m.Rect.Top);
  std::sort(tops.begin(), tops.end());
  return tops;
}

// The cells of a column sheet, as the sheet lays them out (its own cells,
// whose places render/column_sheet_test.cpp pins).
ColumnCell CellOf(const PageMetrics& m, int perSheet, int index) { return ColumnCellOf(m, perSheet, index); }

// How many problems a sheet of the column unit of `type` has.
int PerSheetOf(int type) {
  const int number = FocusNumber(Focus::ColumnAdd2) + (type - kFirstColumnType);
  return FocusProblemsPerSheet(kFocuses[static_cast<std::size_t>(number)]);
}

// The problem's glyph cell, pitch, gaps and pen at 3/2, as a body draws them
// where its whole layout fits its cell.
PageMetrics Enlarged(const PageMetrics& m) {
  PageMetrics big = m;
  big.GlyphWidth = (3 * m.GlyphWidth) / 2;
  big.GlyphHeight = (3 * m.GlyphHeight) / 2;
  big.Pitch = (3 * m.Pitch) / 2;
  big.FractionGap = (3 * m.FractionGap) / 2;
  big.BarWidth = (3 * m.BarWidth) / 2;
  return big;
}

// Whether the layout of the type's widest problem, no room shrunk, fits the
// cell at metrics `m`. Adding, subtracting, multiplying: 3GH/4 of carry room,
// two glyph rows GH/2 apart, G to the rule, one pupil's row of 2GH (three for
// × by two digits); columns 2P apart from P/2, as many as the widest row
// (3, 3, 4, 4, 4, 5 for types 22 to 27). Long division: 2GH of quotient room,
// 3G/2 under the line, the dividend's row, two rows of 3GH/2 of the plain
// size (the pupil's handwriting, `plain`) for each digit of the longest
// quotient (3 by one digit, 2 by two); across, P/2, the divisor's digits P
// apart, P/4, the stroke P/2, three columns 2P apart.
bool WholeLayoutFits(int type, const PageMetrics& m, const PageMetrics& plain, const ColumnCell& cell) {
  const std::int32_t P = m.Pitch, GH = m.GlyphHeight, G = m.FractionGap;
  std::int32_t width = 0, height = 0;
  if (type <= 27) {
    constexpr std::int32_t kColumns[] = {3, 3, 4, 4, 4, 5};
    width = P / 2 + kColumns[type - 22] * 2 * P;
    height = (GH / 2 + GH / 4) + GH + GH / 2 + GH + G + (type == 27 ? 3 : 1) * 2 * GH;
  } else {
    const std::int32_t divisorDigits = type == 28 ? 1 : 2, quotientDigits = type == 28 ? 3 : 2;
    width = P / 2 + divisorDigits * P + P / 4 + P / 2 + 3 * 2 * P;
    height = (GH + GH / 4) + (GH / 2 + GH / 4) + (G + G / 2) + GH +
             2 * quotientDigits * (plain.GlyphHeight + plain.GlyphHeight / 2);
  }
  return width <= cell.Width && height <= cell.Height;
}

// The metrics a body of the type draws with in the cell.
PageMetrics BodyMetrics(int type, const PageMetrics& m, const ColumnCell& cell) {
  const PageMetrics big = Enlarged(m);
  return WholeLayoutFits(type, big, m, cell) ? big : m;
}

// Records: field 0 a, field 1 b, field 6 the answer, field 7 the remainder.
Problem Column(int type, std::int32_t a, std::int32_t b) {
  std::int32_t answer = 0, remainder = 0;
  switch (type) {
    case 22:
    case 24: answer = a + b; break;
    case 23:
    case 25: answer = a - b; break;
    case 26:
    case 27: answer = a * b; break;
    default: answer = a / b; remainder = a % b;
  }
  return Record({a, b, 0, 0, 0, 0, answer, remainder});
}

struct Case {
  int type;
  std::int32_t a, b;
};
// The shortest and longest operands and answers of each type.
constexpr Case kCases[] = {
    {22, 10, 10},   {22, 47, 38},   {22, 99, 99},   {22, 50, 49},   //
    {23, 11, 10},   {23, 85, 38},   {23, 99, 10},                   //
    {24, 100, 100}, {24, 999, 999}, {24, 236, 451},                 //
    {25, 101, 100}, {25, 999, 100}, {25, 704, 258},                 //
    {26, 10, 2},    {26, 99, 9},    {26, 999, 9},   {26, 236, 4},   //
    {27, 11, 11},   {27, 99, 99},   {27, 999, 99},  {27, 101, 11},  //
    {28, 20, 2},    {28, 999, 2},   {28, 857, 6},   {28, 90, 9},    //
    {29, 11, 11},   {29, 999, 11},  {29, 999, 99},  {29, 100, 99},  //
};

class ColumnBodies : public ::testing::Test {
 protected:
  Drawing Draw(const PageMetrics& m, int type, const Problem& p, const ColumnCell& cell) {
    canvas_.Clear();
    Renderer r(canvas_, glyphs_.Tables(), m);
    r.CursorX = -999;
    r.CursorY = -999;
    DrawColumnProblem(r, type, p, cell);
    trace_ = Trace(canvas_.Ops());
    return Read(canvas_.Ops());
  }

  static PageMetrics A4(std::int32_t glyphTune = 0) { return ComputePageMetrics(kA4Width, kA4Height, glyphTune, 0); }

  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
  std::vector<std::string> trace_;
};

// The marks of an adding, subtracting or multiplying body, as a pupil reads
// them: the two numbers right-aligned one digit a column, the operator left
// of the lower one, and the rules under it wide enough for every row the
// pupil writes.
// The pupil's rows under the rules are at least `pupilRow` high.
void ExpectColumnArithmetic(const PageMetrics& m, const Case& c, const Problem& p, const ColumnCell& cell,
                            const Drawing& d, std::int32_t pupilRow) {
  SCOPED_TRACE(testing::Message() << "type " << c.type << ": " << c.a << ", " << c.b);
  EXPECT_TRUE(d.PenSetBeforeEveryLine);
  for (const Mark& mark : d.Marks) EXPECT_EQ(mark.Repeats, StampCount::Problem);
  for (const Mark& mark : d.Marks) {
    EXPECT_EQ(mark.Rect.Right - mark.Rect.Left, m.GlyphWidth);
    EXPECT_EQ(mark.Rect.Bottom - mark.Rect.Top, m.GlyphHeight);
  }

  const std::vector<std::int32_t> tops = DigitRowTops(d);
  ASSERT_EQ(tops.size(), 2u);
  const std::vector<Mark> top = DigitRow(d, tops[0]);
  const std::vector<Mark> lower = DigitRow(d, tops[1]);
  EXPECT_EQ(GlyphsOf(top), DigitsOf(c.a));
  EXPECT_EQ(GlyphsOf(lower), DigitsOf(c.b));
  EXPECT_GT(tops[0], cell.Top) << "room for carry digits above the top number";
  EXPECT_GE(tops[1], top.front().Rect.Bottom);

  // One column pitch for every digit of both numbers, their last digits in
  // the same column.
  const std::int32_t pitch =
      top.size() > 1 ? top[1].Rect.Left - top[0].Rect.Left : lower[1].Rect.Left - lower[0].Rect.Left;
  EXPECT_GE(pitch, m.GlyphWidth);
  EXPECT_EQ(top.back().Rect.Left, lower.back().Rect.Left);
  for (const auto* row : {&top, &lower})
    for (std::size_t i = 1; i < row->size(); ++i) EXPECT_EQ((*row)[i].Rect.Left - (*row)[i - 1].Rect.Left, pitch);
  const std::int32_t lastColumn = top.back().Rect.Left;

  // The operator: on the lower number's row, left of its digits, and in a
  // column of the same lattice.
  const GlyphId op = (c.type == 22 || c.type == 24)   ? GlyphId::Plus
                     : (c.type == 23 || c.type == 25) ? GlyphId::Minus
                                                      : GlyphId::Times;
  std::vector<Mark> ops;
  for (const Mark& mark : d.Marks)
    if (!IsDigit(mark.Glyph)) ops.push_back(mark);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].Glyph, op);
  EXPECT_EQ(ops[0].Rect.Top, tops[1]);
  EXPECT_LE(ops[0].Rect.Right, lower.front().Rect.Left);
  EXPECT_LE(ops[0].Rect.Left, top.front().Rect.Left);
  EXPECT_EQ((lastColumn - ops[0].Rect.Left) % pitch, 0);

  // The rules: under the lower number, level, all of one span from the
  // operator's column to past the last column.
  const std::size_t rules = c.type == 27 ? 2 : 1;
  ASSERT_EQ(d.Lines.size(), rules);
  const Stroke& rule = d.Lines[0];
  EXPECT_EQ(rule.Pen, m.BarWidth);
  EXPECT_EQ(rule.Y0, rule.Y1);
  EXPECT_GT(rule.Y0 - m.BarWidth / 2, lower.front().Rect.Bottom);
  EXPECT_LE(rule.X0, ops[0].Rect.Left);
  EXPECT_GE(rule.X1, lastColumn + m.GlyphWidth);
  // Every row the pupil writes fits over the rule's columns: the answer, and
  // for × by two digits the second partial product, one column left.
  std::int32_t widest = DigitCount(p[6]);
  if (c.type == 27) widest = std::max(widest, DigitCount(c.a * (c.b / 10)) + 1);
  EXPECT_LE(rule.X0, lastColumn - (widest - 1) * pitch);
  if (c.type == 27) {
    const Stroke& second = d.Lines[1];
    EXPECT_EQ(second.Pen, m.BarWidth);
    EXPECT_EQ(second.Y0, second.Y1);
    EXPECT_EQ(second.X0, rule.X0);
    EXPECT_EQ(second.X1, rule.X1);
    EXPECT_GE(second.Y0 - rule.Y0, 2 * pupilRow) << "two rows of partial products";
  }
  EXPECT_GE(cell.Top + cell.Height - d.Lines.back().Y0, pupilRow) << "the row under the last rule";
}

// Long division's 厂: the divisor left of the stroke, the stroke meeting the
// line, the line over the dividend, room above it for the quotient.
// Below the dividend, at least `stepRow` for each of two rows a quotient digit.
void ExpectLongDivision(const PageMetrics& m, const Case& c, const ColumnCell& cell, const Drawing& d,
                        std::int32_t stepRow) {
  SCOPED_TRACE(testing::Message() << "type " << c.type << ": " << c.a << " ÷ " << c.b);
  EXPECT_TRUE(d.PenSetBeforeEveryLine);
  for (const Mark& mark : d.Marks) EXPECT_EQ(mark.Repeats, StampCount::Problem);

  std::vector<Mark> strokes;
  for (const Mark& mark : d.Marks)
    if (!IsDigit(mark.Glyph)) strokes.push_back(mark);
  ASSERT_EQ(strokes.size(), 1u);
  const DeviceRect stroke = strokes[0].Rect;

  const std::vector<std::int32_t> tops = DigitRowTops(d);
  ASSERT_EQ(tops.size(), 1u);
  std::vector<Mark> divisor, dividend;
  for (const Mark& mark : DigitRow(d, tops[0])) (mark.Rect.Right <= stroke.Left ? divisor : dividend).push_back(mark);
  EXPECT_EQ(GlyphsOf(divisor), DigitsOf(c.b));
  EXPECT_EQ(GlyphsOf(dividend), DigitsOf(c.a));
  ASSERT_FALSE(dividend.empty());
  EXPECT_GE(dividend.front().Rect.Left, stroke.Right);
  for (std::size_t i = 1; i < dividend.size(); ++i)
    EXPECT_GE(dividend[i].Rect.Left - dividend[i - 1].Rect.Left, m.GlyphWidth);
  if (dividend.size() > 2) {
    EXPECT_EQ(dividend[2].Rect.Left - dividend[1].Rect.Left, dividend[1].Rect.Left - dividend[0].Rect.Left);
  }

  ASSERT_EQ(d.Lines.size(), 1u);
  const Stroke& line = d.Lines[0];
  EXPECT_EQ(line.Pen, m.BarWidth);
  EXPECT_EQ(line.Y0, line.Y1);
  EXPECT_LT(line.Y0 + m.BarWidth / 2, tops[0]) << "the line over the dividend";
  EXPECT_GE(line.X1, dividend.back().Rect.Right);
  // The stroke meets the line at its left end and reaches below the dividend.
  EXPECT_GE(line.X0, stroke.Left);
  EXPECT_LE(line.X0, stroke.Right);
  EXPECT_LE(stroke.Top, line.Y0);
  EXPECT_GE(stroke.Bottom, dividend.front().Rect.Bottom);
  // Room for the quotient above the line.
  EXPECT_GE(line.Y0 - m.BarWidth / 2 - cell.Top, m.GlyphHeight);
  // Room for the steps below the dividend.
  EXPECT_GE(cell.Top + cell.Height - dividend.front().Rect.Bottom, 2 * DigitCount(c.a / c.b) * stepRow);
}

void ExpectInside(const ColumnCell& cell, const PageMetrics& m, const Drawing& d) {
  const std::int32_t right = cell.Left + cell.Width, bottom = cell.Top + cell.Height;
  for (const Mark& mark : d.Marks) {
    EXPECT_GE(mark.Rect.Left, cell.Left);
    EXPECT_GE(mark.Rect.Top, cell.Top);
    EXPECT_LE(mark.Rect.Right, right);
    EXPECT_LE(mark.Rect.Bottom, bottom);
  }
  for (const Stroke& line : d.Lines) {
    for (std::int32_t x : {line.X0, line.X1}) {
      EXPECT_GE(x, cell.Left);
      EXPECT_LE(x, right);
    }
    for (std::int32_t y : {line.Y0, line.Y1}) {
      EXPECT_GE(y - m.BarWidth / 2, cell.Top);
      EXPECT_LE(y + m.BarWidth / 2, bottom);
    }
  }
}

TEST_F(ColumnBodies, EveryTypeReadsAsTheTextbookWritesIt) {
  for (std::int32_t tune : {0, -16, 16}) {
    const PageMetrics m = A4(tune);
    for (const Case& c : kCases) {
      const Problem p = Column(c.type, c.a, c.b);
      const ColumnCell cell = CellOf(m, PerSheetOf(c.type), 3);
      const Drawing d = Draw(m, c.type, p, cell);
      SCOPED_TRACE(testing::Message() << "glyph fine-tune " << tune);
      const PageMetrics bm = BodyMetrics(c.type, m, cell);
      if (c.type <= 27)
        ExpectColumnArithmetic(bm, c, p, cell, d, bm.GlyphHeight + bm.GlyphHeight / 4);
      else
        ExpectLongDivision(bm, c, cell, d, bm.GlyphHeight);
    }
  }
}

TEST_F(ColumnBodies, NothingOfTheAnswerIsPrinted) {
  // The same operands with another answer and remainder in the record draw
  // the same marks.
  const PageMetrics m = A4();
  for (const Case& c : kCases) {
    const ColumnCell cell = CellOf(m, PerSheetOf(c.type), 0);
    Problem p = Column(c.type, c.a, c.b);
    Draw(m, c.type, p, cell);
    const std::vector<std::string> plain = trace_;
    p[6] = 98901;
    p[7] = 98;
    Draw(m, c.type, p, cell);
    EXPECT_EQ(trace_, plain) << "type " << c.type;
  }
}

TEST_F(ColumnBodies, TheBodyFollowsItsCell) {
  // Moved by (dx, dy), every mark moves by as much.
  const PageMetrics m = A4();
  for (const Case& c : kCases) {
    const ColumnCell cell = CellOf(m, PerSheetOf(c.type), 0);
    const ColumnCell moved{cell.Left + 1001, cell.Top + 333, cell.Width, cell.Height};
    const Drawing here = Draw(m, c.type, Column(c.type, c.a, c.b), cell);
    const Drawing there = Draw(m, c.type, Column(c.type, c.a, c.b), moved);
    ASSERT_EQ(here.Marks.size(), there.Marks.size());
    for (std::size_t i = 0; i < here.Marks.size(); ++i) {
      EXPECT_EQ(there.Marks[i].Rect.Left - here.Marks[i].Rect.Left, 1001);
      EXPECT_EQ(there.Marks[i].Rect.Top - here.Marks[i].Rect.Top, 333);
    }
    ASSERT_EQ(here.Lines.size(), there.Lines.size());
    for (std::size_t i = 0; i < here.Lines.size(); ++i) {
      EXPECT_EQ(there.Lines[i].X0 - here.Lines[i].X0, 1001);
      EXPECT_EQ(there.Lines[i].Y1 - here.Lines[i].Y1, 333);
    }
  }
}

// The papers a teacher prints on, both ways round, and whether a cell of
// five rows is tall enough for two rows of glyphs and a full glyph row for
// each row the pupil writes. Legal landscape's is not (about three glyph
// heights): its steps are shrunk to the cell, the pupil's rows with them.
struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  bool roomy;
};
constexpr Paper kPapers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, true},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, true},
    {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait, true},
    {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape, true},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait, true},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, true},
    {"A3 portrait", QPageSize::A3, QPageLayout::Portrait, true},
    {"A3 landscape", QPageSize::A3, QPageLayout::Landscape, true},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait, true},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape, false},
};

// The least a row of long division's steps gets: a glyph height on upright
// paper; on landscape paper, where the steps' room shrinks with the cell, half
// of one, and a third on Legal's.
std::int32_t StepRow(const Paper& paper, const PageMetrics& m) {
  if (paper.orientation == QPageLayout::Portrait) return m.GlyphHeight;
  return paper.roomy ? m.GlyphHeight / 2 : m.GlyphHeight / 3;
}

TEST_F(ColumnBodies, EveryBodyStaysInItsCellOnEveryPaper) {
  // At both fine-tunes 0, with and without the printer's margins, every cell
  // of a column sheet: the glyphs, the lines with their pen, and the room
  // the layout keeps for the pupil.
  for (const Paper& paper : kPapers) {
    for (double margin : {0.0, 10.0}) {
      const PageMetrics m = SetupMetrics(
          {QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(margin, margin, margin, margin)), 0, 0, {}});
      for (const Case& c : kCases) {
        const int k = PerSheetOf(c.type);
        for (int index : {0, k - 1}) {
          SCOPED_TRACE(testing::Message() << paper.name << ", margins " << margin << ", type " << c.type << ": " << c.a
                                          << ", " << c.b << ", cell " << index);
          const ColumnCell cell = CellOf(m, k, index);
          const Problem p = Column(c.type, c.a, c.b);
          const Drawing d = Draw(m, c.type, p, cell);
          const PageMetrics bm = BodyMetrics(c.type, m, cell);
          ExpectInside(cell, bm, d);
          if (c.type <= 27)
            ExpectColumnArithmetic(bm, c, p, cell, d, paper.roomy ? bm.GlyphHeight : bm.GlyphHeight / 2);
          else
            ExpectLongDivision(bm, c, cell, d, StepRow(paper, bm));
        }
      }
    }
  }
}

TEST_F(ColumnBodies, AddingOnA4) {
  // 47 + 38 in the fourth cell of ten: the cell's body from (2632, 1963),
  // 1922 x 1138, tall enough for the whole layout at 3/2 (848 of it): the
  // glyphs 114 x 159, gap 15, pen 9. Three columns 228 apart from x 2689,
  // the digits 57 inside them, the plus in the first; carry room 118, 79
  // between the rows, the rule 15 under the lower number across the three
  // columns.
  const PageMetrics m = A4();
  const ColumnCell cell = CellOf(m, 10, 3);
  ASSERT_EQ(cell.Left, 2632);
  ASSERT_EQ(cell.Top, 1963);
  Draw(m, 22, Column(22, 47, 38), cell);
  auto S = [](GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 114, 159); };
  std::vector<std::string> expected{S(Digit(7), 3202, 2081), S(Digit(4), 2974, 2081), S(Digit(8), 3202, 2319),
                                    S(Digit(3), 2974, 2319), S(GlyphId::Plus, 2746, 2319)};
  for (const std::string& s : BarTrace(9, 2689, 3373, 2493)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);
}

TEST_F(ColumnBodies, SubtractingAndMultiplyingByTwoDigitsOnA4) {
  auto S = [](GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 114, 159); };
  const PageMetrics m = A4();
  // 85 - 38 in the first cell of ten, (482, 825), at 3/2: the lower number
  // fills the top number's two columns, so the minus has a third, first
  // column of its own; the columns from 539, 228 apart.
  Draw(m, 23, Column(23, 85, 38), CellOf(m, 10, 0));
  std::vector<std::string> expected{S(Digit(5), 1052, 943), S(Digit(8), 824, 943), S(Digit(8), 1052, 1181),
                                    S(Digit(3), 824, 1181), S(GlyphId::Minus, 596, 1181)};
  for (const std::string& s : BarTrace(9, 539, 1223, 1355)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);

  // 999 x 99 in the first cell of six (1897 tall, the whole layout 1484 at
  // 3/2): five columns, for the five digits of 98,901; the times sign in the
  // first, two rows of partial products (2 x 318) under the first rule, then
  // the second rule, as long.
  Draw(m, 27, Column(27, 999, 99), CellOf(m, 6, 0));
  expected = {S(Digit(9), 1508, 943),  S(Digit(9), 1280, 943),  S(Digit(9), 1052, 943),
              S(Digit(9), 1508, 1181), S(Digit(9), 1280, 1181), S(GlyphId::Times, 596, 1181)};
  for (const std::string& s : BarTrace(9, 539, 1679, 1355)) expected.push_back(s);
  for (const std::string& s : BarTrace(9, 539, 1679, 1991)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);
}

TEST_F(ColumnBodies, AShortCellShrinksTheRoomsNotTheGlyphs) {
  // A4 landscape at 600 dpi: Pitch 108, GlyphHeight 151, gap 15, bar 9; a
  // cell of ten (683, 1167) is 617 tall, far short of the layout at 3/2, so
  // the body keeps the plain size; and short of the 317 of glyphs and
  // the gap at the rule plus 489 of rooms (carry 112, between 75, the
  // answer's row 302). The rooms shrink by 300 / 489: carry 68, between 46,
  // the answer's row 185 (under the rule at 1598, to the cell's end at 1784).
  const PageMetrics m = ComputePageMetrics(7016, 4960, 0, 0);
  const ColumnCell cell = CellOf(m, 10, 0);
  ASSERT_EQ(cell.Height, 617);
  Draw(m, 22, Column(22, 47, 38), cell);
  auto S = [](GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 108, 151); };
  std::vector<std::string> expected{S(Digit(7), 1223, 1235), S(Digit(4), 1007, 1235), S(Digit(8), 1223, 1432),
                                    S(Digit(3), 1007, 1432), S(GlyphId::Plus, 791, 1432)};
  for (const std::string& s : BarTrace(9, 737, 1385, 1598)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);
}

TEST_F(ColumnBodies, LongDivisionOnA4) {
  // 857 ÷ 6 in the first cell of six: (482, 825), 1922 x 1897; the whole
  // layout takes 1361 at 3/2 (its six step rows of the plain size's 3GH/2,
  // 159 each), so glyphs 114 x 159, pitch 114, gap 15, pen 9. The divisor
  // at 539; the stroke 28 after it, 57 wide, from the line at 1141 (316 of
  // quotient room, 198 + 118) down to 15 under the dividend, 22 under the
  // line; the dividend's columns from 738, 228 apart, the digits 57 inside
  // them; the line from 9 into the stroke to the last column's end.
  const PageMetrics m = A4();
  const ColumnCell cell = CellOf(m, 6, 0);
  Draw(m, 28, Column(28, 857, 6), cell);
  auto S = [](GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 114, 159); };
  std::vector<std::string> expected{S(Digit(6), 539, 1163), Stamp(GlyphId::DivisionBracket, 4, 681, 1141, 57, 196),
                                    S(Digit(7), 1251, 1163), S(Digit(5), 1023, 1163), S(Digit(8), 795, 1163)};
  for (const std::string& s : BarTrace(9, 690, 1422, 1141)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);
}

TEST_F(ColumnBodies, LongDivisionByTwoDigitsOnA4AtThreeHalves) {
  // 999 ÷ 99 in the first cell of six, (482, 825), 1922 x 1897: the whole
  // layout takes 1449 at 3/2 (pitch 114, glyphs 114 x 159, gap 15, pen 9).
  // The divisor at 539 and 653; the stroke 28 after it, 57 wide, from the
  // line at 1141 (316 of quotient room, 198 + 118) to 15 under the
  // dividend, which is 22 under the line; the dividend's columns from 852,
  // 228 apart, the digits 57 inside them; the line from 9 into the stroke.
  const PageMetrics m = A4();
  Draw(m, 29, Column(29, 999, 99), CellOf(m, 6, 0));
  auto S = [](GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 114, 159); };
  std::vector<std::string> expected{
      S(Digit(9), 653, 1163),  S(Digit(9), 539, 1163),  Stamp(GlyphId::DivisionBracket, 4, 795, 1141, 57, 196),
      S(Digit(9), 1365, 1163), S(Digit(9), 1137, 1163), S(Digit(9), 909, 1163)};
  for (const std::string& s : BarTrace(9, 804, 1536, 1141)) expected.push_back(s);
  EXPECT_EQ(trace_, expected);
}

// The size of a body's first digit.
std::pair<std::int32_t, std::int32_t> DigitSize(const Drawing& d) {
  for (const Mark& mark : d.Marks)
    if (IsDigit(mark.Glyph)) return {mark.Rect.Right - mark.Rect.Left, mark.Rect.Bottom - mark.Rect.Top};
  return {0, 0};
}

TEST_F(ColumnBodies, UprightCellsGetTheLargerSizeShortOnesThePlain) {
  // At fine-tunes 0 and 600 dpi, every cell of a column sheet: the digits at
  // 3/2 of the problem glyph cell where the whole layout fits, else plain.
  // A4 and B5 portrait give every type the larger size; Legal landscape
  // gives every type the plain one.
  struct Expected {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    bool large[8];  // types 22 to 29
  };
  constexpr Expected kExpected[] = {
      {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, {true, true, true, true, true, true, true, true}},
      {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait, {true, true, true, true, true, true, true, true}},
      {"Legal landscape",
       QPageSize::Legal,
       QPageLayout::Landscape,
       {false, false, false, false, false, false, false, false}},
  };
  for (const Expected& e : kExpected) {
    const PageMetrics m =
        SetupMetrics({QPageLayout(QPageSize(e.size), e.orientation, QMarginsF(0, 0, 0, 0)), 0, 0, {}});
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << e.name << ", type " << c.type << ": " << c.a << ", " << c.b);
      const Drawing d = Draw(m, c.type, Column(c.type, c.a, c.b), CellOf(m, PerSheetOf(c.type), 0));
      const bool large = e.large[c.type - 22];
      EXPECT_EQ(DigitSize(d), std::make_pair(large ? (3 * m.GlyphWidth) / 2 : m.GlyphWidth,
                                             large ? (3 * m.GlyphHeight) / 2 : m.GlyphHeight));
    }
  }
  // On every paper, both ways round, each body's size is the one its cell
  // has room for, and every problem of a sheet's type the same.
  for (const Paper& paper : kPapers) {
    const PageMetrics m =
        SetupMetrics({QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(0, 0, 0, 0)), 0, 0, {}});
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << paper.name << ", type " << c.type << ": " << c.a << ", " << c.b);
      const ColumnCell cell = CellOf(m, PerSheetOf(c.type), 0);
      const PageMetrics bm = BodyMetrics(c.type, m, cell);
      const Drawing d = Draw(m, c.type, Column(c.type, c.a, c.b), cell);
      EXPECT_EQ(DigitSize(d), std::make_pair(bm.GlyphWidth, bm.GlyphHeight));
    }
  }
}

}  // namespace
}  // namespace numoria
