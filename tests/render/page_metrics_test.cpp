#include <gtest/gtest.h>

#include "render/page_metrics.h"
#include "support/render_support.h"

namespace numoria {
namespace {

using test::kA4Height;
using test::kA4Width;

struct MetricsCase {
  const char* name;
  std::int32_t glyphTune, answerTune;
  std::int32_t glyphWidth, glyphHeight, answerWidth, answerHeight, fractionGap, barWidth;
  friend void PrintTo(const MetricsCase& c, std::ostream* os) { *os << c.name; }
};

class A4Metrics : public ::testing::TestWithParam<MetricsCase> {};

// A4 at 600 dpi: the untuned values are the same in every column; the tuned
// ones follow their fine-tune.
TEST_P(A4Metrics, MatchTheA4Table) {
  const MetricsCase& c = GetParam();
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, c.glyphTune, c.answerTune);
  EXPECT_EQ(m.PageWidth, 4960);
  EXPECT_EQ(m.PageHeight, 7016);
  EXPECT_EQ(m.Margin, 330);
  EXPECT_EQ(m.GridTop, 825);
  EXPECT_EQ(m.RowHeight, 813);
  EXPECT_EQ(m.ColumnWidth, 2150);
  EXPECT_EQ(m.BaseGlyphWidth, 76);
  EXPECT_EQ(m.BaseGlyphHeight, 106);
  EXPECT_EQ(m.HeaderGlyphWidth, 114);
  EXPECT_EQ(m.HeaderGlyphHeight, 159);
  EXPECT_EQ(m.GlyphWidth, c.glyphWidth);
  EXPECT_EQ(m.GlyphHeight, c.glyphHeight);
  EXPECT_EQ(m.Pitch, c.glyphWidth);
  EXPECT_EQ(m.AnswerGlyphWidth, c.answerWidth);
  EXPECT_EQ(m.AnswerGlyphHeight, c.answerHeight);
  EXPECT_EQ(m.FractionGap, c.fractionGap);
  EXPECT_EQ(m.BarWidth, c.barWidth);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tunes, A4Metrics,
    ::testing::Values(MetricsCase{"BothZero", 0, 0, 76, 106, 47, 66, 10, 6},
                      MetricsCase{"BothPlus16", 16, 16, 116, 163, 73, 102, 16, 10},
                      MetricsCase{"BothMinus16", -16, -16, 36, 50, 21, 29, 5, 3},
                      // The answer fine-tune touches nothing but the answer cell,
                      // the glyph fine-tune nothing of it.
                      MetricsCase{"GlyphOnlyPlus16", 16, 0, 116, 163, 47, 66, 16, 10},
                      MetricsCase{"AnswerOnlyMinus16", 0, -16, 76, 106, 21, 29, 10, 6},
                      // A step of one: -76 / 30 truncates to -2, not -3.
                      MetricsCase{"GlyphMinus1", -1, 0, 74, 104, 47, 66, 10, 6},
                      MetricsCase{"GlyphPlus1", 1, 0, 78, 109, 47, 66, 10, 6}),
    [](const ::testing::TestParamInfo<MetricsCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PageMetrics, MarginAndGridTopTruncateSeparately) {
  // 4677 / 15 = 311; the grid top is 2 * 311 + 311 / 2, not 2.5 * 311 rounded.
  const PageMetrics m = ComputePageMetrics(4677, 6600, 0, 0);
  EXPECT_EQ(m.Margin, 311);
  EXPECT_EQ(m.GridTop, 777);
}

TEST(PageMetrics, AnswerPlus16OnAnUntunedWidthOf47Gives73) {
  // The A4 page has an untuned answer width of 47 (38 + 9): 47 + 752 / 28.
  EXPECT_EQ(ComputePageMetrics(kA4Width, kA4Height, 0, 16).AnswerGlyphWidth, 73);
}

TEST(PageMetrics, NegativeTuneTruncatesTowardZeroOnAnyBase) {
  // Letter at 300 dpi reported as 2550 x 3300: base width (2550 - 2 * 170) / 2 / 28 = 39.
  // -7 * 39 = -273, / 30 = -9 (floor would give -10).
  const PageMetrics m = ComputePageMetrics(2550, 3300, -7, -5);
  EXPECT_EQ(m.BaseGlyphWidth, 39);
  EXPECT_EQ(m.GlyphWidth, 30);
  EXPECT_EQ(m.GlyphHeight, 42);  // 4260 / 101
  // Untuned answer width 19 + 4 = 23; -5 * 23 = -115, / 28 = -4 (floor: -5).
  EXPECT_EQ(m.AnswerGlyphWidth, 19);
}

}  // namespace
}  // namespace numoria
