#include <gtest/gtest.h>

#include "render/answer_strip.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using namespace numoria::test;

// A4 at 600 dpi, both fine-tunes 0: aw 47, ah 66, h 23, g 10, bar pen 6,
// top line y0 = 6686; the decimal mark's narrow cell is 15 wide.
constexpr std::int32_t kAw = 47, kAh = 66, kY0 = 6686;

class AnswerStrip : public ::testing::Test {
 protected:
  Renderer MakeRenderer(std::int32_t glyphTune = 0, std::int32_t answerTune = 0) {
    canvas_.Clear();
    return Renderer(canvas_, glyphs_.Tables(), ComputePageMetrics(kA4Width, kA4Height, glyphTune, answerTune));
  }
  std::vector<std::string> Recorded() const { return Trace(canvas_.Ops()); }

  static std::string A(GlyphId g, std::int32_t x, std::int32_t y) { return Stamp(g, 3, x, y, kAw, kAh); }
  static std::string D(int d, std::int32_t x, std::int32_t y) { return A(Digit(d), x, y); }

  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
};

TEST_F(AnswerStrip, ColumnsOnA4) {
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  const std::int32_t expected[14] = {330, 686, 990, 1320, 1650, 1980, 2310, 2640, 2970, 3300, 3630, 3960, 4290, 4620};
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(AnswerColumn(m, k), expected[k - 1]) << "answer " << k;
}

TEST_F(AnswerStrip, DecimalAnswerTwelvePointThree) {
  Renderer r = MakeRenderer();
  DrawAnswer(r, 1, 1, Record({3, 3, 9, 0, 0, 0, 12, 3}));
  EXPECT_EQ(Recorded(), (std::vector<std::string>{A(Circled(1), 330, kY0), D(1, 400, kY0), D(2, 447, kY0),
                                                  Stamp(GlyphId::DecimalMark, 3, 494, kY0, 15, kAh), D(3, 509, kY0)}));
}

TEST_F(AnswerStrip, DecimalAnswerWithWholePartZeroPrintsTheZero) {
  Renderer r = MakeRenderer();
  r.CursorX = 1000;
  r.CursorY = kY0;
  DrawDecimalAnswer(r, 0, 4);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{D(0, 1000, kY0), Stamp(GlyphId::DecimalMark, 3, 1047, kY0, 15, kAh),
                                                  D(4, 1062, kY0)}));
}

TEST_F(AnswerStrip, MixedAnswerOneAndFiveTwelfths) {
  Renderer r = MakeRenderer();
  DrawAnswer(r, 3, 3, Record({2, 3, 3, 4, 0, 0, 1, 5, 12}));
  std::vector<std::string> expected = {A(Circled(3), 990, kY0), D(1, 1060, kY0), D(5, 1164, 6643), D(1, 1141, 6729),
                                       D(2, 1188, 6729)};
  for (const std::string& s : BarTrace(6, 1118, 1259, 6719)) expected.push_back(s);
  EXPECT_EQ(Recorded(), expected);
}

struct FractionCase {
  const char* name;
  std::int32_t numerator, denominator;
  std::vector<std::int32_t> numeratorX;    // left edges, relative to x0
  std::vector<std::int32_t> denominatorX;  // relative to x0
  std::int32_t barFrom, barTo;             // relative to x0
  friend void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.name; }
};

class MixedAnswerFraction : public AnswerStrip, public ::testing::WithParamInterface<FractionCase> {};

// The fraction drawn from x0 = 1000 on the top line 6686 (no whole part):
// numerator row 6643, denominator row 6729, bar at 6719. aw = 47 is odd, so
// aw - h = 24 differs from h = 23.
TEST_P(MixedAnswerFraction, DigitsAndBarWhereTheCaseTablePutsThem) {
  const FractionCase& c = GetParam();
  Renderer r = MakeRenderer();
  r.CursorX = 1000;
  r.CursorY = kY0;
  DrawMixedAnswer(r, 0, c.numerator, c.denominator);

  std::vector<std::string> expected;
  const std::string n = std::to_string(c.numerator), d = std::to_string(c.denominator);
  ASSERT_EQ(n.size(), c.numeratorX.size());
  ASSERT_EQ(d.size(), c.denominatorX.size());
  for (std::size_t i = 0; i < n.size(); ++i) expected.push_back(D(n[i] - '0', 1000 + c.numeratorX[i], 6643));
  for (std::size_t i = 0; i < d.size(); ++i) expected.push_back(D(d[i] - '0', 1000 + c.denominatorX[i], 6729));
  for (const std::string& s : BarTrace(6, 1000 + c.barFrom, 1000 + c.barTo, 6719)) expected.push_back(s);
  EXPECT_EQ(Recorded(), expected);
  EXPECT_EQ(r.CursorX, 1000 + c.barTo);
  EXPECT_EQ(r.CursorY, 6719);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DigitCases, MixedAnswerFraction,
    ::testing::Values(
        // d of 3 digits, n of 3: both at x0 + h, bar x0 .. x0 + 4 aw.
        FractionCase{"ThreeOverThree", 123, 456, {23, 70, 117}, {23, 70, 117}, 0, 188},
        // d of 3, n of 2: n at x0 + aw, d at x0 + aw - h, bar from x0 + aw - 2h.
        FractionCase{"ThirteenOver120", 13, 120, {47, 94}, {24, 71, 118}, 1, 189},
        // d of 3, n of 1: n at x0 + aw + h, d at x0 + h.
        FractionCase{"OneDigitOverThree", 3, 100, {70}, {23, 70, 117}, 0, 188},
        // d of 2, n of 2: both at x0 + h, bar 3 aw.
        FractionCase{"TwoOverTwo", 11, 24, {23, 70}, {23, 70}, 0, 141},
        // d of 2, n of 1: n at x0 + aw, d at x0 + aw - h, bar from x0 + aw - 2h.
        FractionCase{"FiveTwelfths", 5, 12, {47}, {24, 71}, 1, 142},
        // d of 1, n of 1: both at x0 + h, bar 2 aw.
        FractionCase{"SevenNinths", 7, 9, {23}, {23}, 0, 94}),
    [](const ::testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(AnswerStrip, MixedAnswerWholePartWidths) {
  // Whole part 0: the fraction follows the circled number at aw + h.
  {
    Renderer r = MakeRenderer();
    DrawAnswer(r, 9, 9, Record({2, 3, 4, 0, 0, 0, 0, 1, 6}));
    const std::vector<std::string> t = Recorded();
    ASSERT_EQ(t.size(), 1u + 2u + 3u);
    EXPECT_EQ(t[1], D(1, 2970 + 70 + 23, 6643));
    EXPECT_EQ(t[4], Move(2970 + 70, 6719));
  }
  // Whole part 12: two digits, then aw + g before the fraction.
  {
    Renderer r = MakeRenderer();
    DrawAnswer(r, 7, 7, Record({9, 1, 0, 5, 8, 0, 12, 1, 5}));
    const std::vector<std::string> t = Recorded();
    ASSERT_EQ(t.size(), 1u + 2u + 2u + 3u);
    EXPECT_EQ(t[1], D(1, 2380, kY0));
    EXPECT_EQ(t[2], D(2, 2427, kY0));
    EXPECT_EQ(t[6], Move(2427 + 47 + 10, 6719));
  }
}

struct IntegerCase {
  const char* name;
  std::int32_t value;
  std::vector<int> digits;
  friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }
};

class IntegerAnswer : public AnswerStrip, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerAnswer, DigitsWithoutLeadingZeros) {
  const IntegerCase& c = GetParam();
  Renderer r = MakeRenderer();
  DrawAnswer(r, 11, 11, Record({0, 0, 0, 0, 0, 0, c.value}));
  // Answer 11 stands at 3630; its value starts at 3700.
  std::vector<std::string> expected = {A(Circled(11), 3630, kY0)};
  for (std::size_t i = 0; i < c.digits.size(); ++i)
    expected.push_back(D(c.digits[i], 3700 + kAw * static_cast<std::int32_t>(i), kY0));
  EXPECT_EQ(Recorded(), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, IntegerAnswer,
                         ::testing::Values(IntegerCase{"Zero", 0, {0}}, IntegerCase{"Seven", 7, {7}},
                                           IntegerCase{"Forty", 40, {4, 0}},
                                           IntegerCase{"Hundred", 100, {1, 0, 0}},
                                           IntegerCase{"HundredFive", 105, {1, 0, 5}}),
                         [](const ::testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });
// clang-format on

struct DecimalCase {
  const char* name;
  std::int32_t whole, tenths;
  std::vector<int> wholeDigits;
  friend void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }
};

class DecimalAnswer : public AnswerStrip, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(DecimalAnswer, WholePartMarkAndTenths) {
  const DecimalCase& c = GetParam();
  Renderer r = MakeRenderer();
  DrawAnswer(r, 2, 2, Record({0, 0, 0, 0, 0, 0, c.whole, c.tenths}));
  // Answer 2 stands at 686; its value starts at 756.
  std::vector<std::string> expected = {A(Circled(2), 686, kY0)};
  std::int32_t x = 756;
  for (int d : c.wholeDigits) {
    expected.push_back(D(d, x, kY0));
    x += kAw;
  }
  expected.push_back(Stamp(GlyphId::DecimalMark, 3, x, kY0, 15, kAh));
  expected.push_back(D(c.tenths, x + 15, kY0));
  EXPECT_EQ(Recorded(), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, DecimalAnswer,
                         ::testing::Values(DecimalCase{"Zero", 0, 7, {0}}, DecimalCase{"Seven", 7, 1, {7}},
                                           DecimalCase{"Forty", 40, 5, {4, 0}},
                                           DecimalCase{"Eighteen", 18, 9, {1, 8}}),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });
// clang-format on

// A sheet whose answers are 1.2, 3.4, then fractions and integers.
Sheet SampleSheet() {
  Sheet s{};
  auto set = [&](int slot, std::int32_t f6, std::int32_t f7, std::int32_t f8) {
    s[static_cast<std::size_t>(slot)][6] = f6;
    s[static_cast<std::size_t>(slot)][7] = f7;
    s[static_cast<std::size_t>(slot)][8] = f8;
  };
  set(0, 11, 2, 0);
  set(1, 3, 4, 0);
  for (int slot = 2; slot <= 9; ++slot) set(slot, slot % 2, 2, 3 + slot);
  set(10, 8, 0, 0);
  set(11, 96, 0, 0);
  set(12, 0, 0, 0);
  set(13, 324, 0, 0);
  return s;
}

TEST_F(AnswerStrip, FourteenCircledNumbersInOrderOnTheTopLine) {
  Renderer r = MakeRenderer();
  r.CursorX = -999;  // every answer places the cursor itself
  r.CursorY = -999;
  DrawAnswerStrip(r, SampleSheet());
  const PageMetrics& m = r.Metrics();
  std::vector<std::string> circled;
  for (const std::string& s : Only(Recorded(), "stamp circled")) circled.push_back(s);
  ASSERT_EQ(circled.size(), 14u);
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(circled[static_cast<std::size_t>(k - 1)], A(Circled(k), AnswerColumn(m, k), kY0));
  // Eight fraction bars, one per mixed-number answer, nothing else drawn as a line.
  EXPECT_EQ(Only(Recorded(), "line").size(), 8u);
  EXPECT_EQ(Only(Recorded(), "pen").size(), 8u);
  // Every strip stamp is drawn 3 times.
  for (const std::string& s : Only(Recorded(), "stamp")) EXPECT_NE(s.find(" x3 @"), std::string::npos) << s;
}

TEST_F(AnswerStrip, AnswerTuneScalesGlyphsButKeepsColumnsAndTopLine) {
  Renderer r = MakeRenderer(0, 16);  // aw 73, ah 102
  DrawAnswer(r, 11, 11, Record({0, 0, 0, 0, 0, 0, 105}));
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Stamp(Circled(11), 3, 3630, kY0, 73, 102),
                                                  Stamp(Digit(1), 3, 3630 + 109, kY0, 73, 102),
                                                  Stamp(Digit(0), 3, 3630 + 109 + 73, kY0, 73, 102),
                                                  Stamp(Digit(5), 3, 3630 + 109 + 146, kY0, 73, 102)}));
}

TEST_F(AnswerStrip, GlyphTuneChangesOnlyGapAndBarPen) {
  // Glyph fine-tune +16: g 16, bar pen 10; aw and ah stay 47 and 66.
  Renderer r = MakeRenderer(16, 0);
  r.CursorX = 1000;
  r.CursorY = kY0;
  DrawMixedAnswer(r, 1, 7, 9);
  std::vector<std::string> expected = {D(1, 1000, kY0), D(7, 1000 + 47 + 16 + 23, kY0 - 33 - 16),
                                       D(9, 1000 + 47 + 16 + 23, kY0 - 33 - 16 + 66 + 32)};
  for (const std::string& s : BarTrace(10, 1063, 1063 + 94, kY0 + 66 - 33)) expected.push_back(s);
  EXPECT_EQ(Recorded(), expected);
}

// A remainder answer, answer 5 of A4 at fine-tunes 0 (circled number at
// 1650, value from 1720): 7 あまり 3 with the word 2.4 cells (112) wide and
// an eighth of a cell (5) either side; 7 R 3 with R in one cell and a quarter
// (11) either side; 12 あまり 10 digit by digit; a remainder of 0 writes the
// quotient alone.
TEST_F(AnswerStrip, RemainderAnswersInBothLanguages) {
  const Problem seven_three = Record({38, 5, 0, 0, 0, 0, 7, 3});
  {
    Renderer r = MakeRenderer();
    DrawAnswer(r, 5, 21, seven_three, RemainderWord::Amari);
    EXPECT_EQ(Recorded(),
              (std::vector<std::string>{A(Circled(5), 1650, kY0), D(7, 1720, kY0),
                                        Stamp(GlyphId::RemainderAmari, 3, 1772, kY0, 112, kAh), D(3, 1889, kY0)}));
  }
  {
    Renderer r = MakeRenderer();
    DrawAnswer(r, 5, 21, seven_three, RemainderWord::R);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{A(Circled(5), 1650, kY0), D(7, 1720, kY0),
                                                    A(GlyphId::RemainderR, 1778, kY0), D(3, 1836, kY0)}));
  }
  {
    Renderer r = MakeRenderer();
    r.CursorX = 1000;
    r.CursorY = kY0;
    DrawRemainderAnswer(r, 12, 10, RemainderWord::Amari);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{D(1, 1000, kY0), D(2, 1047, kY0),
                                                    Stamp(GlyphId::RemainderAmari, 3, 1099, kY0, 112, kAh),
                                                    D(1, 1216, kY0), D(0, 1263, kY0)}));
    EXPECT_EQ(r.CursorY, kY0);
  }
  for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
    Renderer r = MakeRenderer();
    r.CursorX = 1000;
    r.CursorY = kY0;
    DrawRemainderAnswer(r, 8, 0, word);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{D(8, 1000, kY0)}));
  }
  // The other units' answers are integers, as types 11 to 14 have them.
  for (int type = 15; type <= 20; ++type) {
    Renderer r = MakeRenderer();
    DrawAnswer(r, 11, type, Record({56, 8, 0, 0, 0, 0, 42}));
    EXPECT_EQ(Recorded(), (std::vector<std::string>{A(Circled(11), 3630, kY0), D(4, 3700, kY0), D(2, 3747, kY0)}))
        << "type " << type;
  }
}

// The room of the strip's closest step, answers 2 and 3 (686 and 990 on A4):
// 304 less the circled number and its half cell (70) and an eighth (5). At
// answer fine-tune +16 (cells 73 x 102, value from 1759) 7 あまり 3 would need
// 4.65 cells, 339; it is drawn in cells 73 * 186 / 339 = 40 wide and 56 tall,
// centred on the answer cell's middle (23 lower), and ends inside the room.
TEST_F(AnswerStrip, ARemainderAnswerTooWideForTheStripIsDrawnSmaller) {
  EXPECT_EQ(AnswerRoom(ComputePageMetrics(kA4Width, kA4Height, 0, 0)), 229);
  Renderer r = MakeRenderer(0, 16);
  ASSERT_EQ(AnswerRoom(r.Metrics()), 186);
  DrawAnswer(r, 5, 21, Record({38, 5, 0, 0, 0, 0, 7, 3}), RemainderWord::Amari);
  const std::int32_t y = kY0 + 23;
  EXPECT_EQ(Recorded(), (std::vector<std::string>{
                            Stamp(Circled(5), 3, 1650, kY0, 73, 102), Stamp(Digit(7), 3, 1759, y, 40, 56),
                            Stamp(GlyphId::RemainderAmari, 3, 1804, y, 96, 56), Stamp(Digit(3), 3, 1905, y, 40, 56)}));
  EXPECT_LE(1905 + 40, 1759 + 186);
}

// Which word a language writes: R in English, あまり in Japanese and in any
// other language (the program speaks Japanese unless it speaks English).
TEST(RemainderWord, FollowsTheLanguage) {
  EXPECT_EQ(RemainderWordOf(QLocale(QLocale::English, QLocale::UnitedStates)), RemainderWord::R);
  EXPECT_EQ(RemainderWordOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), RemainderWord::R);
  EXPECT_EQ(RemainderWordOf(QLocale(QLocale::Japanese, QLocale::Japan)), RemainderWord::Amari);
  EXPECT_EQ(RemainderWordOf(QLocale::c()), RemainderWord::Amari);
}

}  // namespace
}  // namespace numoria
