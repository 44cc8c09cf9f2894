// Types 22 to 29: column arithmetic (筆算) and long division, as the
// textbook writes them, each in its ColumnCell.
//
// Adding, subtracting, multiplying (types 22 to 27): the numbers right-aligned
// in columns a column pitch (Pitch + Pitch / 2) apart, each digit a quarter
// pitch inside its column; the first number on top, the operator left of the
// lower number (in the leftmost column when the lower number leaves it
// empty, else in a column of its own further left), and a rule under the
// lower number across every column. There are as many digit columns as the
// widest row the pupil can write: one more than the longer number for a sum,
// the top number's for a difference, one more for a product by one digit, two
// more for a product by two; so the rule tells nothing of the answer. Under
// the rule: one row of room for the answer; for × by two digits two rows of
// partial products, a second rule and the row of their sum. Above the top
// number half a glyph height is left for the pupil's small carry digits.
//
// Long division (types 28 and 29), the Japanese 厂: the divisor's digits one
// pitch apart, right-aligned in the type's widest divisor (1 or 2 digits); a
// curved stroke (the closing parenthesis, stretched from the line down past
// the dividend); the dividend's digits in columns as above, right of the
// stroke; the line over the dividend from the stroke's top across its
// columns; room above the line for the quotient, in the dividend's columns,
// and below the dividend the rest of the cell for the steps.
//
// Every glyph is a full cell stamped 4 times; every line a pen of BarWidth
// set before it. Vertical steps are sums of the metrics; when a cell is too
// short for them (a landscape page), every gap and every room is shrunk by
// the one factor (cell height − glyph rows) / (their natural sum), products
// before divisions, and the glyphs keep their size.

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

// The digits of v, right-aligned so that its last digit stands in the column
// whose left edge is `lastColumnX`, columns `pitch` apart, on the row at y.
void StampRightAligned(Renderer& r, std::int32_t v, std::int32_t lastColumnX, std::int32_t pitch, std::int32_t y) {
  const std::int32_t inset = r.Metrics().Pitch / 4;
  std::int32_t x = lastColumnX;
  do {
    r.CursorX = x + inset;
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

void DrawColumnArithmetic(Renderer& r, int type, const Problem& p, const ColumnCell& cell) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;
  const std::int32_t C = P + P / 2;  // the column pitch

  const std::int32_t a = p[0];
  const std::int32_t b = p[1];
  const bool adding = type == 22 || type == 24;
  const bool subtracting = type == 23 || type == 25;
  const bool twoDigitMultiplier = type == 27;
  std::int32_t digits = DigitCount(a);
  if (adding) digits = (DigitCount(b) > digits ? DigitCount(b) : digits) + 1;
  if (type == 26) digits += 1;
  if (twoDigitMultiplier) digits += DigitCount(b);
  const bool operatorColumn = DigitCount(b) >= digits;
  const std::int32_t columns = digits + (operatorColumn ? 1 : 0);
  const GlyphId op = adding ? GlyphId::Plus : (subtracting ? GlyphId::Minus : GlyphId::Times);

  // Natural steps: carry room, between the numbers, above the rule, and the
  // pupil's rows (one, or three: two partial products and their sum).
  const std::int32_t carry = GH / 2;
  const std::int32_t between = GH / 4;
  const std::int32_t aboveRule = G;
  const std::int32_t row = GH + GH / 2;
  const std::int32_t rows = twoDigitMultiplier ? 3 : 1;
  const Steps step(2 * GH, carry + between + aboveRule + rows * row, cell.Height);

  const std::int32_t x0 = cell.Left + P / 2;
  const std::int32_t lastColumnX = x0 + (columns - 1) * C;
  const std::int32_t topY = cell.Top + step(carry);
  const std::int32_t lowerY = topY + GH + step(between);
  const std::int32_t ruleY = lowerY + GH + step(aboveRule);

  StampRightAligned(r, a, lastColumnX, C, topY);
  StampRightAligned(r, b, lastColumnX, C, lowerY);
  r.CursorX = x0 + P / 4;  // the leftmost column, always the operator's
  r.CursorY = lowerY;
  body::Stamp(r, op);

  const std::int32_t x1 = x0 + columns * C;
  Rule(r, x0, x1, ruleY);
  if (twoDigitMultiplier) Rule(r, x0, x1, ruleY + 2 * step(row));
}

void DrawLongDivision(Renderer& r, int type, const Problem& p, const ColumnCell& cell) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t P = m.Pitch;
  const std::int32_t GH = m.GlyphHeight;
  const std::int32_t G = m.FractionGap;
  const std::int32_t C = P + P / 2;

  const std::int32_t a = p[0];
  const std::int32_t b = p[1];
  const std::int32_t divisorDigits = type == 28 ? 1 : 2;

  // Natural steps: the quotient's room above the line, the gap under it,
  // and the stroke's reach below the dividend; the steps' room is the rest.
  const std::int32_t quotientRoom = GH + GH / 2;
  const std::int32_t underLine = G + G / 2;
  const std::int32_t belowDividend = G;
  const Steps step(GH, quotientRoom + underLine + belowDividend, cell.Height);

  const std::int32_t x0 = cell.Left + P / 2;
  const std::int32_t lineY = cell.Top + step(quotientRoom);
  const std::int32_t dividendY = lineY + step(underLine);
  const std::int32_t strokeBottom = dividendY + GH + step(belowDividend);

  // The divisor, its last digit a quarter pitch before the stroke.
  StampRightAligned(r, b, x0 + (divisorDigits - 1) * P - P / 4, P, dividendY);

  const std::int32_t strokeX = x0 + divisorDigits * P + P / 4;
  const std::int32_t strokeWidth = P / 2;
  r.CursorX = strokeX;
  r.CursorY = lineY;
  r.StampGlyph(r.Tables().Picture(GlyphId::CloseParen), strokeWidth, strokeBottom - lineY, StampCount::Problem);

  const std::int32_t firstColumnX = strokeX + strokeWidth;
  const std::int32_t dividendDigits = DigitCount(a);
  StampRightAligned(r, a, firstColumnX + (dividendDigits - 1) * C, C, dividendY);
  Rule(r, strokeX, firstColumnX + dividendDigits * C + P / 4, lineY);
}

}  // namespace

void DrawColumnProblem(Renderer& r, int type, const Problem& p, const ColumnCell& cell) {
  if (type >= 22 && type <= 27) DrawColumnArithmetic(r, type, p, cell);
  if (type == 28 || type == 29) DrawLongDivision(r, type, p, cell);
}

}  // namespace numoria
