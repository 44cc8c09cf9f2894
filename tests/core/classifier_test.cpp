#include <gtest/gtest.h>

#include <limits>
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
  // Where every 32-bit step fits, the checked form gives the same.
  const std::optional<PairClass> checked = ClassifyPairChecked(c.a, c.b);
  ASSERT_TRUE(checked.has_value());
  EXPECT_EQ(checked->Gcd, c.gcd);
  EXPECT_EQ(checked->Lcm, c.lcm);
  EXPECT_EQ(checked->ReductionClass, c.reduction_class);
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
        ClassifyCase{"NegativeFirstDivides", -2, 4, -2, 4, 1},
        // At the edges of 32 bits, with every step still fitting.
        ClassifyCase{"LeastWithOne", std::numeric_limits<std::int32_t>::min(), 1, 1,
                     std::numeric_limits<std::int32_t>::min(), 1},
        ClassifyCase{"LargestProduct", 46340, 46341, 1, 2147441940, 0}),
    [](const ::testing::TestParamInfo<ClassifyCase>& info) { return std::string(info.param.name); });
// clang-format on

struct RefusedCase {
  const char* name;
  std::int32_t a, b;
};

inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ClassifyPairCheckedRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Pairs on which ClassifyPair would trap or overflow are refused, never
// classified wrongly.
TEST_P(ClassifyPairCheckedRefuses, APairWhoseStepsDoNotFit) {
  const RefusedCase& c = GetParam();
  EXPECT_FALSE(ClassifyPairChecked(c.a, c.b).has_value());
}

constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, ClassifyPairCheckedRefuses,
    ::testing::Values(
        RefusedCase{"DivisorZero", 5, 0},
        // INT32_MIN % -1 traps on the first step ...
        RefusedCase{"LeastByMinusOne", kLeast, -1},
        // ... or on the second: -1 % INT32_MIN is -1, then INT32_MIN % -1.
        RefusedCase{"MinusOneByLeast", -1, kLeast},
        // The lowest common multiple 65536 * 65537 does not fit.
        RefusedCase{"MultipleTooLarge", 65536, 65537},
        RefusedCase{"ProductTooLarge", kMost, 2},
        RefusedCase{"ProductTooSmall", kLeast, 2}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace numoria
