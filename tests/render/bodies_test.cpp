/*
 * Draws problem bodies of types 1 to 21 onto a recording canvas and compares the recorded stamps
 * and bars with positions worked out by hand. Types 1 to 14 have their cell fixed by the type,
 * while types 15 to 21 are told their row and column. The expected text comes from the support
 * helpers Stamp, Move and BarTrace, so whole traces are compared and drawing order counts as much
 * as position. Type 8 takes its height from the end of type 7, so those two are drawn in that
 * order when their join is tested. Pages with odd sizes are there to pin where integer division
 * rounds, which the plain A4 numbers hide.
 */
#include <gtest/gtest.h>

#include "render/bodies/bodies.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

// GoogleTest builds a new fixture object for every test, so the canvas starts empty in each one.
// Tests that need a renderer of their own, to set the cursor or to chain two bodies, use the same
// glyphs_ and canvas_.
class Bodies : public ::testing::Test {
 protected:
  // Draws the body of `type` with a renderer whose cursor starts far away,
  // and far away as the end of the body before, since every body but type 8
  // places the cursor itself.
  std::vector<std::string> Draw(const PageMetrics& m, int type, const Problem& p) {
    // Several tests call Draw twice; without the clear, the second trace would still hold the
    // first body's operations.
    canvas_.Clear();
    Renderer r(canvas_, glyphs_.Tables(), m);
    r.CursorX = -999;
    r.CursorY = -999;
    // The last argument is the end of the body before. A type that wrongly used it, or the cursor,
    // would land near -999 and fail the comparison. Type 8 does use it, so its positions are
    // tested with direct calls instead.
    DrawProblemBody(r, type, p, -999);
    return Trace(canvas_.Ops());
  }

  // Only the glyph fine-tune varies here, because the answer fine-tune stays 0. Tune 0 gives pitch
  // 76 and height 106, tune 1 gives 78 and 109, and tune 16 gives 116 and 163; the last two
  // heights are odd.
  static PageMetrics A4(std::int32_t glyphTune = 0) { return ComputePageMetrics(kA4Width, kA4Height, glyphTune, 0); }

  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
};

// A full cell on A4 with both fine-tunes 0.
std::string S(GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 4, x, y, 76, 106); }
// Lets the tables write a plain digit value where a glyph is meant; overload resolution keeps it
// apart from the GlyphId form.
std::string S(int digit, std::int32_t x, std::int32_t y) { return S(Digit(digit), x, y); }

// Flattens stamps and bars into one list in the order given. The order is part of the expectation:
// in the fraction tests a fraction's digits come before its bar, and the sign comes after the
// first bar.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A full step round an operator is a pitch and a half, 76 + 38 = 114, so the sign after 583 stands
// at 697 and the next digit at 811. The decimal mark advances only its own width, 76 / 3 = 25. The
// record's last two values are the answer, which the body must not draw.
TEST_F(Bodies, DecimalTypesOnA4) {
  // 1.1 + 9: cells at 482, 558 (narrow, 25 wide), 583, 697, 811, all from y 825 to 931.
  EXPECT_EQ(Draw(A4(), 1, Record({1, 1, 9, 0, 0, 0, 10, 1})),
            (std::vector<std::string>{S(1, 482, 825), Stamp(GlyphId::DecimalMark, 4, 558, 825, 25, 106), S(1, 583, 825),
                                      S(GlyphId::Plus, 697, 825), S(9, 811, 825)}));
  // 9.9 - 9 in the right column.
  EXPECT_EQ(Draw(A4(), 2, Record({9, 9, 9, 0, 0, 0, 0, 9})),
            (std::vector<std::string>{S(9, 2632, 825), Stamp(GlyphId::DecimalMark, 4, 2708, 825, 25, 106),
                                      S(9, 2733, 825), S(GlyphId::Minus, 2847, 825), S(9, 2961, 825)}));
}

// A one-digit fraction has a bar two pitches long, 482 to 634, with its digits half a pitch in at
// 520. Downwards, the numerator starts half a glyph above the origin, 1638 - 53 = 1585; the bar
// follows at 1585 + 106 + 10 = 1701 and the denominator 10 below that. The sign is centred on the
// bar, 1701 - 53 = 1648.
TEST_F(Bodies, CoprimeFractionSumOnA4) {
  // 2/3 + 2/5 from the origin (482, 1638).
  EXPECT_EQ(Draw(A4(), 3, Record({2, 3, 2, 5, 0, 0, 1, 1, 15})),
            Join({{S(2, 520, 1585), S(3, 520, 1711)},
                  BarTrace(6, 482, 634, 1701),
                  {S(GlyphId::Plus, 672, 1648), S(2, 824, 1585), S(5, 824, 1711)},
                  BarTrace(6, 786, 938, 1701)}));
}

// The one unit comes from halving 163 to 81. The sign's top is 1736 - 81 = 1655, but going down
// again covers 163 - 81 = 82, which puts the second bar at 1737. Making the two bars level would
// change the expected layout.
TEST_F(Bodies, CoprimeFractionSumWithOddGlyphHeight) {
  // Glyph fine-tune +16: Pitch 116, GlyphHeight 163, gap 16, bar 10; origin
  // (562, 1638). The second fraction sits one unit lower than the first.
  auto L = [](int d, std::int32_t x, std::int32_t y) { return Stamp(Digit(d), 4, x, y, 116, 163); };
  EXPECT_EQ(Draw(A4(16), 3, Record({2, 3, 2, 5, 0, 0, 1, 1, 15})),
            Join({{L(2, 620, 1557), L(3, 620, 1752)},
                  BarTrace(10, 562, 794, 1736),
                  {Stamp(GlyphId::Plus, 4, 852, 1655, 116, 163), L(2, 1084, 1558), L(5, 1084, 1753)},
                  BarTrace(10, 1026, 1258, 1737)}));
}

// Types run in pairs across the page, so type 4 is the right cell of row 1 and type 5 the left
// cell of row 2, 813 lower. Apart from the sign, the offsets from the origin are those of the sum
// in type 3.
TEST_F(Bodies, FractionDifferencesUseThePairBodyAtTheirOrigins) {
  // Type 4 from (2632, 1638): 5/8 - 3/8.
  EXPECT_EQ(Draw(A4(), 4, Record({5, 8, 3, 8, 0, 0, 0, 1, 4})),
            Join({{S(5, 2670, 1585), S(8, 2670, 1711)},
                  BarTrace(6, 2632, 2784, 1701),
                  {S(GlyphId::Minus, 2822, 1648), S(3, 2974, 1585), S(8, 2974, 1711)},
                  BarTrace(6, 2936, 3088, 1701)}));
  // Type 5 from (482, 2451): 2/3 - 2/9.
  EXPECT_EQ(Draw(A4(), 5, Record({2, 3, 2, 9, 0, 0, 0, 4, 9})),
            Join({{S(2, 520, 2398), S(3, 520, 2524)},
                  BarTrace(6, 482, 634, 2514),
                  {S(GlyphId::Minus, 672, 2461), S(2, 824, 2398), S(9, 824, 2524)},
                  BarTrace(6, 786, 938, 2514)}));
}

// The cursor ends at the left end of the second bar, 786, not at its right end, 938. Code that
// draws on after this body has to move the cursor itself.
TEST_F(Bodies, FractionPairBodyLeavesTheCursorAtTheSecondBar) {
  Renderer r(canvas_, glyphs_.Tables(), A4());
  r.CursorX = 482;
  r.CursorY = 1638;
  FractionPairBody(r, 2, 3, 2, 5, GlyphId::Plus);
  EXPECT_EQ(r.CursorX, 786);
  EXPECT_EQ(r.CursorY, 1701);
}

// From the whole number, two steps of 114 lead to the minus sign at 2746 and the bar at 2860. The
// fraction's digits then stand half a pitch inside the bar, at 2898.
TEST_F(Bodies, WholeMinusFractionOnA4) {
  // 3 - 2/5: W (2632, 2451)-(2708, 2557), minus (2746, 2451), numerator
  // (2898, 2388), denominator (2898, 2514), bar 2860..3012 at 2504, pen 6.
  EXPECT_EQ(Draw(A4(), 6, Record({3, 2, 5, 0, 0, 0, 2, 3, 5})),
            Join({{Stamp(Digit(3), 4, 2632, 2451, 2708 - 2632, 2557 - 2451), S(GlyphId::Minus, 2746, 2451),
                   S(2, 2898, 2388), S(5, 2898, 2514)},
                  BarTrace(6, 2860, 3012, 2504)}));
}

// Half of 109 rounds down to 54. The numerator rises 54 + 10 = 64, while the bar drops the
// remaining 109 - 54 = 55 and the denominator 55 + 10 = 65. Swapping the two halves would go
// unnoticed at the even height 106.
TEST_F(Bodies, WholeMinusFractionWithOddGlyphHeight) {
  // GlyphHeight 109, gap 10: numerator top 64 above the row, bar 55 below,
  // denominator top 65 below.
  const PageMetrics m = A4(1);
  ASSERT_EQ(m.GlyphHeight, 109);
  const std::int32_t y0 = 825 + 2 * 813;
  const std::vector<std::string> trace = Draw(m, 6, Record({3, 2, 5}));
  // Four stamps and the three entries of one bar (pen, move, line). The assertion also guards the
  // fixed indexes below.
  ASSERT_EQ(trace.size(), 7u);
  // The comma and the space enclose the number, so only a complete y coordinate matches and a
  // longer number with the same digits does not.
  EXPECT_NE(trace[2].find("," + std::to_string(y0 - 64) + " "), std::string::npos) << trace[2];
  EXPECT_NE(trace[3].find("," + std::to_string(y0 + 65) + " "), std::string::npos) << trace[3];
  EXPECT_EQ(trace[5], Move(2636 + 3 * 78, y0 + 55));
}

// Both bodies share one renderer and are called directly, because type 8 needs the real end of
// type 7. That end is 3274, ten below the row's top of 3264, and the whole part 1 and both signs
// stand on it. Over the two-digit denominator the bar is three pitches long, 482 to 710, and the
// single digit 3 is centred one pitch in, at 558.
TEST_F(Bodies, FractionMultiplicationOnA4) {
  canvas_.Clear();
  Renderer r(canvas_, glyphs_.Tables(), A4());
  // 3/10 x 15, then 1 2/3 x 2/7 continuing from type 7's last y.
  const std::int32_t type7End = DrawFractionTimesTwoDigit(r, Record({3, 1, 0, 1, 5, 0, 4, 1, 2}), 3);
  EXPECT_EQ(type7End, 3274);
  DrawMixedTimesFraction(r, Record({1, 2, 3, 2, 7, 0, 0, 10, 21}), type7End);
  EXPECT_EQ(Trace(canvas_.Ops()), Join({{S(3, 558, 3211), S(1, 520, 3337), S(0, 596, 3337)},
                                        BarTrace(6, 482, 710, 3327),
                                        {S(GlyphId::Times, 748, 3274), S(1, 862, 3274), S(5, 938, 3274)},
                                        {S(1, 2632, 3274), S(2, 2746, 3211), S(3, 2746, 3337)},
                                        BarTrace(6, 2708, 2860, 3327),
                                        {S(GlyphId::Times, 2898, 3274), S(2, 3050, 3211), S(7, 3050, 3337)},
                                        BarTrace(6, 3012, 3164, 3327)}));
}

// With an odd height each passage between bar and sign gains one unit. The whole part starts at 11
// and the first bar lies 55 lower at 66; the sign goes up 54 to 12, and the second bar down 55 to
// 67.
TEST_F(Bodies, MixedTimesFractionContinuesFromTheFractionTimesTwoDigitEnd) {
  // GlyphHeight 109 (Pitch 78): the whole part's top lies 11 below row 3's
  // top, the sign 12 below, and the second bar one unit below the first.
  const PageMetrics m = A4(1);
  ASSERT_EQ(m.GlyphHeight, 109);
  const std::int32_t row3 = 825 + 3 * 813;
  canvas_.Clear();
  Renderer r(canvas_, glyphs_.Tables(), m);
  // Type 7 is drawn only for the height it returns. The clear that follows drops its operations,
  // so that index 0 of the trace is type 8's whole part.
  const std::int32_t type7End = DrawFractionTimesTwoDigit(r, Record({3, 1, 0, 1, 5}), 3);
  canvas_.Clear();
  DrawMixedTimesFraction(r, Record({1, 2, 3, 2, 7}), type7End);
  const std::vector<std::string> t = Trace(canvas_.Ops());
  ASSERT_EQ(t.size(), 12u);
  // Origin of the right column: margin 330, column width 2150 and two pitches of 78.
  const std::int32_t x0 = 330 + 2150 + 2 * 78;
  EXPECT_EQ(t[0], Stamp(Digit(1), 4, x0, row3 + 11, 78, 109));
  // One pitch for the whole part, two for the first bar and half a pitch of space. The second bar
  // starts one sign and another half pitch later, at five pitches.
  EXPECT_EQ(t[6], Stamp(GlyphId::Times, 4, x0 + 3 * 78 + 39, row3 + 12, 78, 109));
  const std::int32_t firstBar = row3 + 11 + 109 - 54;
  EXPECT_EQ(t[4], Move(x0 + 78, firstBar));
  EXPECT_EQ(t[10], Move(x0 + 5 * 78, firstBar + 1));
}

// Height 1000 belongs to no row, and the cursor is far off, so the first stamp can stand at 1000
// only if the argument is obeyed. The horizontal position still comes from the page, 2632.
TEST_F(Bodies, MixedTimesFractionStartsOnWhateverHeightItReceives) {
  canvas_.Clear();
  Renderer r(canvas_, glyphs_.Tables(), A4());
  r.CursorX = -999;
  r.CursorY = -999;
  DrawMixedTimesFraction(r, Record({4, 8, 9, 5, 7}), 1000);
  EXPECT_EQ(Trace(canvas_.Ops()).front(), S(4, 2632, 1000));
}

// A whole divisor follows the sign after a normal step, 672 + 114 = 786. A fraction there has its
// bar start after the same step, 2898 + 114 = 3012, and its digits half a pitch further in, at
// 3050.
TEST_F(Bodies, FractionDivisionOnA4) {
  // 2/3 ÷ 4.
  EXPECT_EQ(Draw(A4(), 9, Record({2, 3, 4, 0, 0, 0, 0, 1, 6})),
            Join({{S(2, 520, 4024), S(3, 520, 4150)},
                  BarTrace(6, 482, 634, 4140),
                  {S(GlyphId::Divide, 672, 4087), S(4, 786, 4087)}}));
  // 2/15 ÷ 4/5.
  EXPECT_EQ(Draw(A4(), 10, Record({2, 1, 5, 4, 5, 0, 0, 1, 6})),
            Join({{S(2, 2708, 4024), S(1, 2670, 4150), S(5, 2746, 4150)},
                  BarTrace(6, 2632, 2860, 4140),
                  {S(GlyphId::Divide, 2898, 4087), S(4, 3050, 4024), S(5, 3050, 4150)},
                  BarTrace(6, 3012, 3164, 4140)}));
}

// Bodies on one row line: the glyph sequence and the left edges relative to
// the slot origin.
PageMetrics A4Untuned() { return ComputePageMetrics(kA4Width, kA4Height, 0, 0); }  // Pitch 76
// The A4 pages need functions without parameters because RowCase stores a plain function pointer;
// the fixture's A4 takes an argument, so it would not convert.
PageMetrics A4Plus16() { return ComputePageMetrics(kA4Width, kA4Height, 16, 0); }  // Pitch 116

// One body drawn purely with glyphs on a single line. The name also becomes the test's suffix, so
// it must be unique within the instantiation and hold only letters, digits and underscores.
struct RowCase {
  const char* name;
  // A function rather than a finished PageMetrics, so the page is computed when the test runs and
  // not while the parameter table is being built.
  PageMetrics (*metrics)();  // OddPitchMetrics (Pitch 7) or an A4 page
  int type;
  Problem record;
  std::vector<GlyphId> glyphs;
  // One left edge per glyph, relative to the origin. In type 13 at pitch 76 the opening
  // parenthesis at 304 is followed by 304 + 2 * 25 = 354; the closing one stands at 658 + 76 + 25
  // = 759, and the minus after it at 759 + 25 + 38 = 822. Pitch 7 exposes rounding: most operator
  // steps are 7 + 3 = 10, but type 14's step from the times sign to the parenthesis is 9, which is
  // 3 * (7 / 2).
  std::vector<std::int32_t> edges;
  // GoogleTest finds this through argument-dependent lookup and prints the name on failure instead
  // of the object's raw bytes.
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class RowBodies : public Bodies, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowBodies, LeftEdgesFromTheOrigin) {
  const RowCase& c = GetParam();
  const PageMetrics m = c.metrics();
  // Valid for types 1 to 14, which fill the grid in pairs: type 13 gives row 6, column 0, and type
  // 14 row 6, column 1. The later types take their cell as arguments.
  const int row = (c.type - 1) / 2, column = (c.type - 1) % 2;
  const std::int32_t x0 = m.Margin + m.ColumnWidth * column + 2 * m.Pitch;
  const std::int32_t y0 = m.GridTop + m.RowHeight * row;
  ASSERT_EQ(c.glyphs.size(), c.edges.size());
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < c.glyphs.size(); ++i) {
    const GlyphId g = c.glyphs[i];
    // These three pictures are a third of a glyph wide, rounded down, as in 76 / 3 = 25; their
    // height stays full.
    const bool narrow = g == GlyphId::DecimalMark || g == GlyphId::OpenParen || g == GlyphId::CloseParen;
    expected.push_back(Stamp(g, 4, x0 + c.edges[i], y0, narrow ? m.GlyphWidth / 3 : m.GlyphWidth, m.GlyphHeight));
  }
  // The expected list holds stamps only, so a bar drawn by one of these bodies would fail as well.
  EXPECT_EQ(Draw(m, c.type, c.record), expected);
}

using G = GlyphId;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, RowBodies,
    ::testing::Values(
        RowCase{"DecimalPitch7", OddPitchMetrics, 1, Record({4, 5, 6}), {G::Digit4, G::DecimalMark, G::Digit5, G::Plus, G::Digit6},
                {0, 7, 9, 19, 29}},
        RowCase{"QuotientTimesDigitPitch76", A4Untuned, 11, Record({4, 8, 2, 4}),
                {G::Digit4, G::Digit8, G::Divide, G::Digit2, G::Times, G::Digit4}, {0, 76, 190, 304, 418, 532}},
        RowCase{"QuotientTimesDigitPitch7", OddPitchMetrics, 11, Record({1, 2, 3, 2}),
                {G::Digit1, G::Digit2, G::Divide, G::Digit3, G::Times, G::Digit2}, {0, 7, 17, 27, 37, 47}},
        RowCase{"NumberMinusQuotientPitch76", A4Untuned, 12, Record({2, 1, 2, 1, 3}),
                {G::Digit2, G::Digit1, G::Minus, G::Digit2, G::Digit1, G::Divide, G::Digit3},
                {0, 76, 190, 304, 380, 494, 608}},
        RowCase{"NumberMinusQuotientPitch7", OddPitchMetrics, 12, Record({9, 9, 8, 1, 9}),
                {G::Digit9, G::Digit9, G::Minus, G::Digit8, G::Digit1, G::Divide, G::Digit9},
                {0, 7, 17, 27, 34, 44, 54}},
        RowCase{"BracketQuotientMinusDigitPitch76", A4Untuned, 13, Record({1, 0, 1, 1, 6, 2}),
                {G::Digit1, G::Digit0, G::Divide, G::OpenParen, G::Digit1, G::Digit1, G::Minus, G::Digit6,
                 G::CloseParen, G::Minus, G::Digit2},
                {0, 76, 190, 304, 354, 430, 544, 658, 759, 822, 936}},
        RowCase{"BracketQuotientMinusDigitPitch7", OddPitchMetrics, 13, Record({9, 9, 1, 9, 8, 9}),
                {G::Digit9, G::Digit9, G::Divide, G::OpenParen, G::Digit1, G::Digit9, G::Minus, G::Digit8,
                 G::CloseParen, G::Minus, G::Digit9},
                {0, 7, 17, 27, 31, 38, 48, 58, 67, 72, 82}},
        // Pitch 116: the step after the opening parenthesis is 2 * (116 / 3) = 76,
        // not 232 / 3 = 77; after the closing one 116 / 3 + 116 / 2 = 96.
        RowCase{"BracketQuotientMinusDigitPitch116", A4Plus16, 13, Record({6, 4, 1, 2, 4, 5}),
                {G::Digit6, G::Digit4, G::Divide, G::OpenParen, G::Digit1, G::Digit2, G::Minus, G::Digit4,
                 G::CloseParen, G::Minus, G::Digit5},
                {0, 116, 290, 464, 540, 656, 830, 1004, 1158, 1254, 1428}},
        // Pitch 116: 116 + 58 + 116 / 7 = 190 round the division sign, 2 * (116 / 3) = 76
        // after the opening parenthesis.
        RowCase{"QuotientTimesBracketSumTwoDigitsPitch116", A4Plus16, 14, Record({7, 2, 9, 3, 4, 0}),
                {G::Digit7, G::Digit2, G::Divide, G::Digit9, G::Times, G::OpenParen, G::Digit3, G::Plus, G::Digit4,
                 G::CloseParen},
                {0, 116, 306, 496, 670, 844, 920, 1094, 1268, 1422}},
        // 105 ÷ 7 × (7 + 8): the zero tens digit is printed.
        RowCase{"QuotientTimesBracketSumThreeDigitsPitch76", A4Untuned, 14, Record({0, 5, 7, 7, 8, 1}),
                {G::Digit1, G::Digit0, G::Digit5, G::Divide, G::Digit7, G::Times, G::OpenParen, G::Digit7, G::Plus,
                 G::Digit8, G::CloseParen},
                {0, 76, 152, 276, 400, 514, 628, 678, 792, 906, 1007}},
        RowCase{"QuotientTimesBracketSumTwoDigitsPitch76", A4Untuned, 14, Record({7, 2, 9, 3, 4, 0}),
                {G::Digit7, G::Digit2, G::Divide, G::Digit9, G::Times, G::OpenParen, G::Digit3, G::Plus, G::Digit4,
                 G::CloseParen},
                {0, 76, 200, 324, 438, 552, 602, 716, 830, 931}},
        RowCase{"QuotientTimesBracketSumOneDigitPitch76", A4Untuned, 14, Record({0, 8, 2, 1, 1, 0}),
                {G::Digit8, G::Divide, G::Digit2, G::Times, G::OpenParen, G::Digit1, G::Plus, G::Digit1,
                 G::CloseParen},
                {0, 124, 248, 362, 476, 526, 640, 754, 855}},
        RowCase{"QuotientTimesBracketSumThreeDigitsPitch7", OddPitchMetrics, 14, Record({6, 2, 9, 9, 9, 1}),
                {G::Digit1, G::Digit6, G::Digit2, G::Divide, G::Digit9, G::Times, G::OpenParen, G::Digit9, G::Plus,
                 G::Digit9, G::CloseParen},
                {0, 7, 14, 25, 36, 46, 55, 59, 69, 79, 88}},
        RowCase{"QuotientTimesBracketSumOneDigitPitch7", OddPitchMetrics, 14, Record({0, 4, 2, 1, 1, 0}),
                {G::Digit4, G::Divide, G::Digit2, G::Times, G::OpenParen, G::Digit1, G::Plus, G::Digit1,
                 G::CloseParen},
                {0, 11, 22, 32, 41, 45, 55, 65, 74}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });
// clang-format on

// How much each body draws: stamp images (every glyph 4 times) and bars.
struct CountCase {
  const char* name;
  int type;
  Problem record;
  // Images are four per glyph, so type 13 with its 11 glyphs needs 44. Lines are fraction bars.
  std::size_t images, lines;
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

// Instantiated twice, once for types 1 to 14 and once for the units' types 15 to 21.
class BodyCounts : public Bodies, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BodyCounts, StampsRepeatsAndBars) {
  const CountCase& c = GetParam();
  // The counts must not depend on the page, so the same numbers are expected at both sizes. That
  // is also why the cursor is left alone and the height passed on is simply 0.
  for (const bool odd : {false, true}) {
    const PageMetrics m = odd ? OddPitchMetrics() : A4();
    canvas_.Clear();
    Renderer r(canvas_, glyphs_.Tables(), m);
    DrawProblemBody(r, c.type, c.record, 0);
    const std::vector<CanvasOp>& ops = canvas_.Ops();
    std::size_t images = 0, lines = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].Op == CanvasOp::Kind::Stretch) ++images;
      // The checks look back two operations. The index is unsigned, so the assertion has to stop
      // the test before i - 2 could wrap round.
      if (ops[i].Op == CanvasOp::Kind::LineTo) {
        ++lines;
        // Every bar: pen width BarWidth, a move, one horizontal line.
        ASSERT_GE(i, 2u);
        EXPECT_EQ(ops[i - 2].Op, CanvasOp::Kind::PenWidth);
        EXPECT_EQ(ops[i - 2].X, m.BarWidth);
        EXPECT_EQ(ops[i - 1].Op, CanvasOp::Kind::MoveTo);
        EXPECT_EQ(ops[i - 1].Y, ops[i].Y);
      }
    }
    EXPECT_EQ(images, c.images);
    EXPECT_EQ(lines, c.lines);
    // The total alone would accept one glyph drawn three times and another five times; this looks
    // at every stamp.
    for (const std::string& s : Only(Trace(ops), "stamp")) EXPECT_NE(s.find(" x4 @"), std::string::npos) << s;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Types, BodyCounts,
    ::testing::Values(CountCase{"Type1", 1, Record({1, 1, 9}), 20, 0},
                      CountCase{"Type2", 2, Record({9, 9, 9}), 20, 0},
                      CountCase{"Type3", 3, Record({2, 3, 2, 5}), 20, 2},
                      CountCase{"Type4", 4, Record({5, 8, 3, 8}), 20, 2},
                      CountCase{"Type5", 5, Record({2, 3, 2, 9}), 20, 2},
                      CountCase{"Type6", 6, Record({3, 2, 5}), 16, 1},
                      CountCase{"Type7", 7, Record({3, 1, 0, 1, 5}), 24, 1},
                      CountCase{"Type8", 8, Record({1, 2, 3, 2, 7}), 24, 2},
                      CountCase{"Type9", 9, Record({2, 3, 4}), 16, 1},
                      CountCase{"Type10", 10, Record({2, 1, 5, 4, 5}), 24, 2},
                      CountCase{"Type11", 11, Record({1, 2, 2, 3}), 24, 0},
                      CountCase{"Type12", 12, Record({2, 1, 2, 1, 3}), 28, 0},
                      CountCase{"Type13", 13, Record({1, 0, 1, 1, 6, 2}), 44, 0},
                      CountCase{"Type14OneDigit", 14, Record({0, 8, 2, 1, 1, 0}), 36, 0},
                      CountCase{"Type14TwoDigits", 14, Record({7, 2, 9, 3, 4, 0}), 40, 0},
                      CountCase{"Type14ThreeDigits", 14, Record({0, 5, 7, 7, 8, 1}), 44, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace numoria

namespace numoria {
namespace {

using namespace numoria::test;

// The units' facts in a row, as the textbook writes them: the first
// number's digits one pitch apart, then operator, second number and equals
// sign each a pitch and a half on, all on the row's top edge, in the cell
// they are given, either column. A4, fine-tunes 0: pitch 76, cells 76 x 106,
// slot origins 482 and 2632 across, 825 + 813 * row down.
TEST(FactBodies, EachInTheCellItIsGiven) {
  // The cell is chosen independently of the type, and the seven cases between them use rows 0 to 6
  // and both columns. A body that worked out its place from its type would fail.
  struct Case {
    const char* name;
    int type, row, column;
    Problem record;
    std::vector<std::pair<GlyphId, std::int32_t>> cells;  // picture and left edge, in order
  };
  const GlyphId plus = GlyphId::Plus, minus = GlyphId::Minus, times = GlyphId::Times, divide = GlyphId::Divide,
                equals = GlyphId::Equals;
  const Case cases[] = {
      {"4 + 5 =",
       15,
       5,
       1,
       Record({4, 5, 0, 0, 0, 0, 9}),
       {{Digit(4), 2632}, {plus, 2746}, {Digit(5), 2860}, {equals, 2974}}},
      {"10 − 3 =",
       16,
       4,
       0,
       Record({10, 3, 0, 0, 0, 0, 7}),
       {{Digit(1), 482}, {Digit(0), 558}, {minus, 672}, {Digit(3), 786}, {equals, 900}}},
      {"7 + 5 =",
       17,
       0,
       0,
       Record({7, 5, 0, 0, 0, 0, 12}),
       {{Digit(7), 482}, {plus, 596}, {Digit(5), 710}, {equals, 824}}},
      {"13 − 8 =",
       18,
       3,
       1,
       Record({13, 8, 0, 0, 0, 0, 5}),
       {{Digit(1), 2632}, {Digit(3), 2708}, {minus, 2822}, {Digit(8), 2936}, {equals, 3050}}},
      {"6 × 7 =",
       19,
       6,
       0,
       Record({6, 7, 0, 0, 0, 0, 42}),
       {{Digit(6), 482}, {times, 596}, {Digit(7), 710}, {equals, 824}}},
      {"56 ÷ 8 =",
       20,
       1,
       1,
       Record({56, 8, 0, 0, 0, 0, 7}),
       {{Digit(5), 2632}, {Digit(6), 2708}, {divide, 2822}, {Digit(8), 2936}, {equals, 3050}}},
      {"38 ÷ 5 =",
       21,
       2,
       0,
       Record({38, 5, 0, 0, 0, 0, 7, 3}),
       {{Digit(3), 482}, {Digit(8), 558}, {divide, 672}, {Digit(5), 786}, {equals, 900}}},
  };
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    Renderer r(canvas, glyphs.Tables(), m);
    r.CursorX = -999;
    r.CursorY = -999;
    // This overload takes row and column. It gets a false cursor and a false previous end, and
    // must still return the top of its own row.
    const std::int32_t end = DrawProblemBody(r, c.type, c.row, c.column, c.record, -999);
    std::vector<std::string> expected;
    for (const auto& [glyph, left] : c.cells) expected.push_back(Stamp(glyph, 4, left, 825 + 813 * c.row, 76, 106));
    EXPECT_EQ(Trace(canvas.Ops()), expected);
    EXPECT_EQ(end, 825 + 813 * c.row);
  }
}

// In the other column the same body moves by a column's width and nothing
// else, at any glyph fine-tune; the widest fact ends well left of where an
// answer box begins (ten base glyph widths before the cell's right edge).
TEST(FactBodies, ColumnsDifferByAColumnWidthAndClearTheBox) {
  FakeGlyphs glyphs;
  for (std::int32_t tune : {-16, 0, 16}) {
    const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, tune, 0);
    const Problem widest = Record({89, 9, 0, 0, 0, 0, 9, 8});
    // Raw operations are kept rather than traces, because the rectangles are shifted and compared
    // as numbers.
    std::vector<CanvasOp> in_column[2];
    for (int column : {0, 1}) {
      RecordingCanvas canvas;
      Renderer r(canvas, glyphs.Tables(), m);
      DrawProblemBody(r, 21, 3, column, widest, 0);
      in_column[column] = canvas.Ops();
    }
    // Equal lengths are required first, since the loop indexes both lists with the same i.
    ASSERT_EQ(in_column[0].size(), in_column[1].size());
    for (std::size_t i = 0; i < in_column[0].size(); ++i) {
      DeviceRect moved = in_column[0][i].Rect;
      moved.Left += m.ColumnWidth;
      moved.Right += m.ColumnWidth;
      EXPECT_EQ(in_column[1][i].Rect, moved) << "tune " << tune << ", op " << i;
    }
    const std::int32_t box_left = m.Margin + m.ColumnWidth - 10 * m.BaseGlyphWidth;
    // The equals sign is drawn last and stands furthest right, so its edge is the body's right
    // edge; at tune 0 that is 900 + 76 = 976. Checking the left column is enough, because the loop
    // above has shown the right one to be the same body moved by a column width.
    EXPECT_LT(in_column[0].back().Rect.Right, box_left) << "tune " << tune;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Units, BodyCounts,
    ::testing::Values(CountCase{"Type15", 15, Record({4, 5}), 16, 0},
                      CountCase{"Type16TenMinus", 16, Record({10, 3}), 20, 0},
                      CountCase{"Type17", 17, Record({9, 9}), 16, 0},
                      CountCase{"Type18", 18, Record({13, 8}), 20, 0},
                      CountCase{"Type19", 19, Record({6, 7}), 16, 0},
                      CountCase{"Type20", 20, Record({56, 8}), 20, 0},
                      CountCase{"Type21", 21, Record({38, 5}), 20, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace numoria
