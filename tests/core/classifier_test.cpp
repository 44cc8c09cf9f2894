#include <gtest/gtest.h>

#include <ostream>

#include "problems/classifier.h"

namespace numoria {
namespace {

struct ClassifyCase {
  const char* name;
  std::int32_t a, b;
  std::int32_t gcd, lcm, reduction_class;
};

// Test names show the case by its name only.
inline void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << c.name; }

class ClassifyPairTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyPairTest, GivesGcdLcmAndClass) {
  const ClassifyCase& c = GetParam();
  const PairClass r = ClassifyPair(c.a, c.b);
  EXPECT_EQ(r.Gcd, c.gcd);
  EXPECT_EQ(r.Lcm, c.lcm);
  EXPECT_EQ(r.ReductionClass, c.reduction_class);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, ClassifyPairTest,
    ::testing::Values(
        ClassifyCase{"Coprime", 3, 5, 1, 15, 0},
        ClassifyCase{"CoprimeComposites", 4, 9, 1, 36, 0},
        ClassifyCase{"FirstDividesSecond", 2, 4, 2, 4, 1},
        ClassifyCase{"SecondDividesFirst", 4, 2, 2, 4, 1},
        ClassifyCase{"OneFirstIsClassOneNotZero", 1, 7, 1, 7, 1},
        ClassifyCase{"OneSecondIsClassOneNotZero", 7, 1, 1, 7, 1},
        ClassifyCase{"EqualPair", 6, 6, 6, 6, 1},
        ClassifyCase{"SharedFactor", 4, 6, 2, 12, 2},
        ClassifyCase{"SharedFactorOdd", 6, 9, 3, 18, 2},
        ClassifyCase{"TwoDigitSharedFactor", 15, 10, 5, 30, 2},
        // The first remainder is 0, so the divisor b is the result.
        ClassifyCase{"ZeroFirst", 0, 5, 5, 0, 1},
        // Truncating remainders keep the sign of x: -3,5 -> 5,-3 -> -3,2 -> 2,-1.
        ClassifyCase{"NegativeFirst", -3, 5, -1, 15, 2},
        // -2,4 -> 4,-2 -> -2,0: the Gcd is the first value itself.
        ClassifyCase{"NegativeFirstDivides", -2, 4, -2, 4, 1}),
    [](const ::testing::TestParamInfo<ClassifyCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace numoria
