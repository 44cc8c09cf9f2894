// Types 22 to 29: column arithmetic (筆算) and long division, as the
// textbook writes them, each in its ColumnCell. P is the pitch, GH the glyph
// height, G the fraction gap; every glyph is a full cell stamped 4 times,
// every line a pen of BarWidth set just before it.
//
// The size. A body is drawn at 3/2 of the problem glyph cell (width,
// height, P, G and BarWidth each times 3, then halved, from the fine-tuned
// metrics) where its cell has room for the whole layout at that size, no
// room shrunk, of the type's widest problem (so every problem of a sheet is
// of one size): its width from the cell's left edge and its height, as the
// rules below give them, within the cell's. Elsewhere (landscape pages,
// Legal) it is drawn at the plain size, shrunk as below when the cell is
// short. The larger body is drawn through a Renderer over the same canvas
// with the enlarged metrics.
//
// Adding, subtracting, multiplying (types 22 to 27). The digits stand in
// columns 2P apart (room for a pupil's own digit), each digit P/2 inside its
// column; the block's first column starts P/2 right of the cell's left edge.
// The columns are as many as the widest row the pupil can write: one more
// than the longer number for a sum, the top number's for a difference, one
// more than the top number's for a product by one digit, two more for a
// product by two; so the rule says nothing of the answer. The numbers are
// right-aligned in the last column, the first on top, the lower one under
// it; the operator stands in the first column on the lower number's row,
// which the lower number leaves empty but for a difference, whose operator
// gets a column of its own. A rule runs under the lower number from the first
// column's left edge to the last column's right edge.
// Downwards from the cell's top: 3GH/4 of room for the pupil's small carry
// digits, the top number, GH/2, the lower number, G, the rule; then a pupil's
// row of 2GH for the answer; for × by two digits two such rows of partial
// products, a second rule like the first, and the row of their sum.
//
// Long division (types 28 and 29), the Japanese 厂. From P/2 right of the
// cell's left edge: the divisor's digits P apart, right-aligned in the type's
// widest divisor (1 or 2 digits) and ending P/4 before the stroke; the stroke
// (its own picture, bowing right like a closing bracket) P/2 wide; the
// dividend's digits in columns 2P apart as above. Downwards: 2GH of room for
// the quotient, which the pupil writes in the dividend's columns; the line
// over the dividend, from the centre of the stroke's upper end (P/12 into its
// picture) to the last column's right edge; 3G/2, the dividend and the
// divisor on one row; the stroke from the line to G below them. The rest of
// the cell is the pupil's for the steps (multiply, subtract, bring down):
// two rows of 3GH/2 for each digit of the type's longest quotient where the
// cell has them, GH here the plain size's at either size, for the rows are
// the pupil's handwriting.
//
// When a cell is too short for these steps (a landscape page), the rooms and
// the gap between the numbers are shrunk by the one factor (cell height -
// the rest) / (their natural sum), products before divisions; the glyphs,
// the small gaps at the lines (G, 3G/2) and 5GH/4 of the quotient's room
// keep their size, so a line never runs into a glyph's cell.

#include "render/bodies/body_steps.h"
#include "render/bodies/column_cell.h"

namespace numoria {
namespace {

std::int32_t DigitCount(std::int32_t v) {
  std::int32_t n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// The vertical steps of a body, shrunk together when the cell is short.
class Steps {
 public:
  // `fixed` is what the glyph rows take, `natural` the sum of the steps the
  // layout will ask for, `height` the cell's.
  Steps(std::int32_t fixed, std::int32_t natural, std::int32_t height) : room_(height - fixed), natural_(natural) {}
  std::int32_t operator()(std::int32_t step) const {
    if (natural_ <= room_ || natural_ <= 0) return step;
    if (room_ <= 0) return 0;
    return (step * room_) / natural_;
  }

 private:
  std::int32_t room_;
  std::int32_t natural_;
};

// The digits of v from the last one, whose cell's left edge is `lastX`,
// leftwards `pitch` apart, on the row at y.
void StampRightAligned(Renderer& r, std::int32_t v, std::int32_t lastX, std::int32_t pitch, std::int32_t y) {
  std::int32_t x = lastX;
  do {
    r.CursorX = x;
    r.CursorY = y;
    body::StampDigit(r, v % 10);
    v /= 10;
    x -= pitch;
  } while (v > 0);
}

void Rule(Renderer& r, std::int32_t x0, std::int32_t x1, std::int32_t y) {
  r.CursorX = x0;
  r.CursorY = y;
  body::Bar(r, x1 - x0);
}

// The columns of an adding, subtracting or multiplying body whose numbers
// have `aDigits` and `bDigits` digits: the widest row the pupil writes, and
// the operator's own column where the lower number fills them.
std::int32_t ArithmeticColumns(int type, std::int32_t aDigits, std::int32_t bDigits) {
  std::int32_t digits = aDigits;
  if (type == 22 || type == 24) digits = (bDigits > digits ? bDigits : digits) + 1;
  if (type == 26) digits += 1;
  if (type == 27) digits += bDigits;
  return digits + (bDigits >= digits ? 1 : 0);
}

// The vertical steps of an adding, subtracting or multiplying body: the ones
// that shrink in a short cell (the carry room, between the numbers, and the
// pupil's rows: one, or three: two partial products and their sum) and the
// gap above the rule, which does not.
struct ArithmeticRooms {
  explicit ArithmeticRooms(int type, const PageMetrics& m)
      : GH(m.GlyphHeight),
        Carry(m.GlyphHeight / 2 + m.GlyphHeight / 4),
        Between(m.GlyphHeight / 2),
        AboveRule(m.FractionGap),
        Row(2 * m.GlyphHeight),
        Rows(type == 27 ? 3 : 1) {}
  std::int32_t Fixed() const { return 2 * GH + AboveRule; }
  std::int32_t Shrinking() const { return Carry + Between + Rows * Row; }
  std::int32_t GH, Carry, Between, AboveRule, Row, Rows;
};

// The vertical steps of long division. The quotient's room above the line
// is 2GH, of which 5GH/4 is always kept for the pupil's digits; the rest of
// it and the steps' room below the dividend (two rows of 3GH/2 for each
// digit of the type's longest quotient: 499 by one digit, 90 by two) shrink
// together in a short cell; the gap under the line does not. The steps'
// room is not drawn: it is the rest of the cell, and only its share of a
// short cell is taken here. Its rows are the pupil's handwriting, of the
// plain size's GH (`plain`) whatever size the body is drawn at.
struct DivisionRooms {
  DivisionRooms(int type, const PageMetrics& m, const PageMetrics& plain)
      : GH(m.GlyphHeight),
        QuotientKept(m.GlyphHeight + m.GlyphHeight / 4),
        QuotientMore(m.GlyphHeight / 2 + m.GlyphHeight / 4),
        UnderLine(m.FractionGap + m.FractionGap / 2),
        BelowDividend(m.FractionGap),
        StepsRoom(2 * (type == 28 ? 3 : 2) * (plain.GlyphHeight + plain.GlyphHeight / 2)) {}
  std::int32_t Fixed() const { return QuotientKept + UnderLine + GH; }
  std::int32_t Shrinking() const { return QuotientMore + StepsRoom; }
  std::int32_t GH, QuotientKept, QuotientMore, UnderLine, BelowDividend, StepsRoom;
};

std::int32_t DivisorDigits(int type) { return type == 28 ? 1 : 2; }

// Whether the whole layout of the type's widest problem at the metrics `m`,
// no room shrunk, fits the cell: its width from the cell's left edge and its
// height.
bool WholeLayoutFits(int type, const PageMetrics& m, const PageMetrics& plain, const ColumnCell& cell) {
  const std::int32_t P = m.Pitch;
  std::int32_t width = 0;
  std::int32_t height = 0;
  if (type <= 27) {
    const std::int32_t aDigits = type == 22 || type == 23 ? 2 : 3;
    const std::int32_t bDigits = type == 26 ? 1 : (type == 27 || type == 22 || type == 23 ? 2 : 3);
    width = P / 2 + ArithmeticColumns(type, aDigits, bDigits) * (2 * P);
    const ArithmeticRooms rooms(type, m);
    height = rooms.Fixed() + rooms.Shrinking();
  } else {
    width = P / 2 + DivisorDigits(type) * P + P / 4 + P / 2 + 3 * (2 * P);
    const DivisionRooms rooms(type, m, plain);
    height = rooms.Fixed() + rooms.Shrinking();
  }
  return width <= cell.Width && height <= cell.Height;
}

// The problem's glyph cell, its pitch, gaps and pen at 3/2, products before
// divisions; the rest of the metrics as they are.
PageMetrics Enlarged(const PageMetrics& m) {
  PageMetrics big = m;
  big.GlyphWidth = (3 * m.GlyphWidth) / 2;
  big.GlyphHeight = (3 * m.GlyphHeight) / 2;
  big.Pitch = (3 * m.Pitch) / 2;
  big.FractionGap = (3 * m.FractionGap) / 2;
  big.BarWidth = (3 * m.BarWidth) / 2;
  return big;
}

void DrawColumnArithmetic(Renderer& r, int type, const Problem& p, const ColumnCell& cell) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t C = 2 * P;  // the column pitch: room for a pupil's digit

  const std::int32_t a = p[0];
  const std::int32_t b = p[1];
  const bool adding = type == 22 || type == 24;
  const bool subtracting = type == 23 || type == 25;
  const std::int32_t columns = ArithmeticColumns(type, DigitCount(a), DigitCount(b));
  const GlyphId op = adding ? GlyphId::Plus : (subtracting ? GlyphId::Minus : GlyphId::Times);

  const ArithmeticRooms rooms(type, m);
  const Steps step(rooms.Fixed(), rooms.Shrinking(), cell.Height);

  const std::int32_t x0 = cell.Left + P / 2;
  const std::int32_t lastColumnX = x0 + (columns - 1) * C;
  const std::int32_t topY = cell.Top + step(rooms.Carry);
  const std::int32_t lowerY = topY + GH + step(rooms.Between);
  const std::int32_t ruleY = lowerY + GH + rooms.AboveRule;

  StampRightAligned(r, a, lastColumnX + P / 2, C, topY);
  StampRightAligned(r, b, lastColumnX + P / 2, C, lowerY);
  r.CursorX = x0 + P / 2;  // the leftmost column, always the operator's
  r.CursorY = lowerY;
  body::Stamp(r, op);

  const std::int32_t x1 = x0 + columns * C;
  Rule(r, x0, x1, ruleY);
  if (type == 27) Rule(r, x0, x1, ruleY + 2 * step(rooms.Row));
}

void DrawLongDivision(Renderer& r, int type, const Problem& p, const ColumnCell& cell, const PageMetrics& plain) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t C = 2 * P;

  const std::int32_t a = p[0];
  const std::int32_t b = p[1];
  const std::int32_t divisorDigits = DivisorDigits(type);

  const DivisionRooms rooms(type, m, plain);
  const Steps step(rooms.Fixed(), rooms.Shrinking(), cell.Height);

  const std::int32_t x0 = cell.Left + P / 2;
  const std::int32_t lineY = cell.Top + rooms.QuotientKept + step(rooms.QuotientMore);
  const std::int32_t dividendY = lineY + rooms.UnderLine;
  const std::int32_t strokeBottom = dividendY + GH + rooms.BelowDividend;

  // The divisor, its last digit a quarter pitch before the stroke.
  StampRightAligned(r, b, x0 + (divisorDigits - 1) * P, P, dividendY);

  // The stroke's picture, half a pitch wide, hangs from the line, whose pen
  // covers the top of its upper end; the line starts on that end, a twelfth
  // of a pitch into the picture.
  const std::int32_t strokeX = x0 + divisorDigits * P + P / 4;
  const std::int32_t strokeWidth = P / 2;
  const std::int32_t strokeTop = lineY;
  r.CursorX = strokeX;
  r.CursorY = strokeTop;
  r.StampGlyph(r.Tables().Picture(GlyphId::DivisionBracket), strokeWidth, strokeBottom - strokeTop,
               StampCount::Problem);

  const std::int32_t firstColumnX = strokeX + strokeWidth;
  const std::int32_t dividendDigits = DigitCount(a);
  StampRightAligned(r, a, firstColumnX + (dividendDigits - 1) * C + P / 2, C, dividendY);
  Rule(r, strokeX + P / 12, firstColumnX + dividendDigits * C, lineY);
}

void DrawAtSize(Renderer& r, int type, const Problem& p, const ColumnCell& cell, const PageMetrics& plain) {
  if (type >= 22 && type <= 27) DrawColumnArithmetic(r, type, p, cell);
  if (type == 28 || type == 29) DrawLongDivision(r, type, p, cell, plain);
}

}  // namespace

void DrawColumnProblem(Renderer& r, int type, const Problem& p, const ColumnCell& cell) {
  if (type < 22 || type > 29) return;
  const PageMetrics plain = r.Metrics();
  const PageMetrics large = Enlarged(plain);
  if (WholeLayoutFits(type, large, plain, cell)) {
    Renderer enlarged = r.WithMetrics(large);
    DrawAtSize(enlarged, type, p, cell, plain);
  } else {
    DrawAtSize(r, type, p, cell, plain);
  }
}

}  // namespace numoria
