// The fourteen enumeration rules, each run alone on an empty pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/problem_store.h"
#include "support/pools.h"
#include "support/rational.h"
#include "support/test_random.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

using test::Enumerate;
using test::Pool;
using test::Rational;
using test::Rule;
using test::ScriptedRandom;

// Fills the fields from position 0 on, in the order given. The tests list at most nine values and
// count on the remaining fields of a fresh Problem being 0, as whole records are compared.
Problem P(std::initializer_list<std::int32_t> fields) {
  Problem p;
  int f = 0;
  for (std::int32_t v : fields) p[f++] = v;
  return p;
}

bool Contains(const Pool& pool, const Problem& p) { return std::find(pool.begin(), pool.end(), p) != pool.end(); }

// Works on any predicate over a Problem, so a test can state how many records have a property
// without listing them.
template <typename Pred>
std::int64_t CountIf(const Pool& pool, Pred pred) {
  return std::count_if(pool.begin(), pool.end(), pred);
}

// Rebuilds an operand stored as two digit fields: Two(1, 5) is 15. A tens digit of 0 is fine, so
// Two(0, 4) is 4, which type 14 needs for its small dividends.
std::int32_t Two(std::int32_t tens, std::int32_t units) { return 10 * tens + units; }

// How the answer fields are read. Decimal takes field 6 as the whole part and field 7 as tenths,
// Mixed takes field 6 plus field 7 over field 8, and Integer takes field 6 alone.
enum class Form { Decimal, Mixed, Integer };

// Both ends are inclusive, and both must occur in the pool.
struct Range {
  std::int32_t lo, hi;
};

// Everything the record of one type promises: its value as printed, computed
// here with exact fractions from the operand fields alone; the fractions among
// its operands that must be proper, reduced and without numerator 1; the
// range of every field (unwritten fields are {0, 0}).
struct TypeCase {
  // Also becomes the suffix of the test name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  // Counts from 1 and selects the counter box that the rule must fill.
  int type;
  Rule rule;
  std::int64_t count;
  // Together with last this pins the direction of the rule's loops: a changed loop order can keep
  // the count and the set of records but move these two.
  Problem first;
  Problem last;
  Form form;
  // Must read operand fields only. If it used an answer field, the comparison with the answer
  // would prove nothing.
  std::function<Rational(const Problem&)> value;
  // Numerator and denominator pairs as printed, not reduced, so that the test can see a fraction
  // that still cancels.
  std::function<std::vector<std::pair<std::int32_t, std::int32_t>>(const Problem&)> operand_fractions;
  std::array<Range, 12> ranges;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of a
// dump of the object's bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// Stands for a field that is 0 in every record of the type.
constexpr Range Z{0, 0};

// For types whose operands include no fraction to check; the empty list makes the fraction loop
// run zero times.
std::vector<std::pair<std::int32_t, std::int32_t>> NoFractions(const Problem&) { return {}; }

// Type 14 runs here with every draw 0, so every dividend is k * l. Type 11's
// N is a multiple of 6 or 8 below 50, so its units digit never reaches 9.
// clang-format off
const TypeCase kTypes[] = {
    {"DecimalPlusWhole", 1, types::DecimalPlusWhole, 396,
     P({1, 1, 9, 0, 0, 0, 10, 1}), P({9, 9, 9, 0, 0, 0, 18, 9}), Form::Decimal,
     [](const Problem& p) { return Rational(p[0]) + Rational(p[1], 10) + Rational(p[2]); }, NoFractions,
     {{{1, 9}, {1, 9}, {2, 9}, Z, Z, Z, {10, 18}, {1, 9}, Z, Z, Z, Z}}},
    {"DecimalMinusWhole", 2, types::DecimalMinusWhole, 324,
     P({2, 1, 2, 0, 0, 0, 0, 1}), P({9, 9, 9, 0, 0, 0, 0, 9}), Form::Decimal,
     [](const Problem& p) { return Rational(p[0]) + Rational(p[1], 10) - Rational(p[2]); }, NoFractions,
     {{{2, 9}, {1, 9}, {2, 9}, Z, Z, Z, {0, 7}, {1, 9}, Z, Z, Z, Z}}},
    {"CoprimeFractionSum", 3, types::CoprimeFractionSum, 254,
     P({2, 3, 2, 5, 0, 0, 1, 1, 15}), P({8, 9, 7, 8, 0, 0, 1, 55, 72}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], p[1]) + Rational(p[2], p[3]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], p[1]}, {p[2], p[3]}}; },
     {{{2, 8}, {3, 9}, {2, 8}, {3, 9}, Z, Z, {0, 1}, {1, 67}, {12, 72}, Z, Z, Z}}},
    {"LikeFractionDifference", 4, types::LikeFractionDifference, 7,
     P({5, 8, 3, 8, 0, 0, 0, 1, 4}), P({8, 9, 5, 9, 0, 0, 0, 1, 3}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], p[1]) - Rational(p[2], p[3]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], p[1]}, {p[2], p[3]}}; },
     {{{5, 8}, {8, 9}, {2, 5}, {8, 9}, Z, Z, Z, {1, 2}, {2, 4}, Z, Z, Z}}},
    {"MultipleDenominatorDifference", 5, types::MultipleDenominatorDifference, 4,
     P({2, 3, 2, 9, 0, 0, 0, 4, 9}), P({8, 9, 2, 3, 0, 0, 0, 2, 9}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], p[1]) - Rational(p[2], p[3]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], p[1]}, {p[2], p[3]}}; },
     {{{2, 8}, {3, 9}, {2, 4}, {3, 9}, Z, Z, Z, {2, 4}, {8, 9}, Z, Z, Z}}},
    {"WholeMinusFraction", 6, types::WholeMinusFraction, 152,
     P({2, 2, 3, 0, 0, 0, 1, 1, 3}), P({9, 8, 9, 0, 0, 0, 8, 1, 9}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0]) - Rational(p[1], p[2]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[1], p[2]}}; },
     {{{2, 9}, {2, 8}, {3, 9}, Z, Z, Z, {1, 8}, {1, 7}, {3, 9}, Z, Z, Z}}},
    {"FractionTimesTwoDigit", 7, types::FractionTimesTwoDigit, 2190,
     P({2, 1, 5, 1, 0, 0, 1, 1, 3}), P({9, 4, 9, 5, 6, 0, 10, 2, 7}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], Two(p[1], p[2])) * Rational(Two(p[3], p[4])); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], Two(p[1], p[2])}}; },
     {{{2, 9}, {1, 4}, {0, 9}, {1, 5}, {0, 9}, Z, {0, 52}, {1, 23}, {2, 24}, Z, Z, Z}}},
    {"MixedTimesFraction", 8, types::MixedTimesFraction, 541,
     P({1, 2, 3, 2, 7, 0, 0, 10, 21}), P({4, 8, 9, 5, 7, 0, 3, 31, 63}), Form::Mixed,
     [](const Problem& p) { return (Rational(p[0]) + Rational(p[1], p[2])) * Rational(p[3], p[4]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[1], p[2]}, {p[3], p[4]}}; },
     {{{1, 4}, {2, 8}, {3, 9}, {2, 8}, {3, 9}, Z, {0, 4}, {1, 71}, {15, 72}, Z, Z, Z}}},
    {"FractionDividedByDigit", 9, types::FractionDividedByDigit, 133,
     P({2, 3, 3, 0, 0, 0, 0, 2, 9}), P({8, 9, 9, 0, 0, 0, 0, 8, 81}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], p[1]) / Rational(p[2]); },
     [](const Problem& p) { return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], p[1]}}; },
     {{{2, 8}, {3, 9}, {2, 9}, Z, Z, Z, Z, {1, 8}, {5, 81}, Z, Z, Z}}},
    {"FractionDividedByFraction", 10, types::FractionDividedByFraction, 327,
     P({2, 1, 5, 4, 5, 0, 0, 1, 6}), P({9, 9, 8, 6, 7, 0, 0, 3, 28}), Form::Mixed,
     [](const Problem& p) { return Rational(p[0], Two(p[1], p[2])) / Rational(p[3], p[4]); },
     [](const Problem& p) {
       // The first denominator is spread over two digit fields, so it has to be joined before it
       // can be tested against the numerator: 2/15 is stored as 2, 1, 5.
       return std::vector<std::pair<std::int32_t, std::int32_t>>{{p[0], Two(p[1], p[2])}, {p[3], p[4]}};
     },
     {{{2, 9}, {1, 9}, {0, 9}, {2, 8}, {3, 9}, Z, {0, 2}, {1, 12}, {2, 124}, Z, Z, Z}}},
    {"QuotientTimesDigit", 11, types::QuotientTimesDigit, 24,
     P({1, 2, 2, 3, 0, 0, 18}), P({4, 8, 4, 2, 0, 0, 24}), Form::Integer,
     [](const Problem& p) { return Rational(Two(p[0], p[1])) / Rational(p[2]) * Rational(p[3]); }, NoFractions,
     {{{1, 4}, {0, 8}, {2, 4}, {2, 4}, Z, Z, {8, 96}, Z, Z, Z, Z, Z}}},
    {"NumberMinusQuotient", 12, types::NumberMinusQuotient, 312,
     P({2, 1, 2, 1, 3, 0, 14}), P({9, 9, 8, 1, 9, 0, 90}), Form::Integer,
     [](const Problem& p) { return Rational(Two(p[0], p[1])) - Rational(Two(p[2], p[3])) / Rational(p[4]); },
     NoFractions, {{{2, 9}, {1, 9}, {2, 8}, {1, 9}, {3, 9}, Z, {14, 96}, Z, Z, Z, Z, Z}}},
    {"BracketQuotientMinusDigit", 13, types::BracketQuotientMinusDigit, 5139,
     P({1, 0, 1, 1, 6, 2, 0}), P({9, 9, 1, 9, 8, 9, 0}), Form::Integer,
     [](const Problem& p) {
       // The bracket is worked out first: the first record is 10 / (11 - 6) - 2 = 0. Fields 2 and
       // 3 are the digits of the number inside the bracket.
       return Rational(Two(p[0], p[1])) / (Rational(Two(p[2], p[3])) - Rational(p[4])) - Rational(p[5]);
     },
     NoFractions, {{{1, 9}, {0, 9}, {1, 2}, {1, 9}, {2, 9}, {2, 9}, {0, 47}, Z, Z, Z, Z, Z}}},
    {"QuotientTimesBracketSum", 14, types::QuotientTimesBracketSum, 4536,
     P({0, 4, 2, 1, 1, 0, 4}), P({7, 2, 9, 9, 9, 0, 144}), Form::Integer,
     [](const Problem& p) {
       // Field 5 is the hundreds digit of the dividend although it is stored after the other
       // operands. The last record here is 72 / 9 x (9 + 9) = 144.
       return Rational(100 * p[5] + Two(p[0], p[1])) / Rational(p[2]) * (Rational(p[3]) + Rational(p[4]));
     },
     NoFractions, {{{0, 7}, {0, 9}, {2, 9}, {1, 9}, {1, 9}, {0, 0}, {4, 144}, Z, Z, Z, Z, Z}}},
};
// clang-format on

class RuleTest : public ::testing::TestWithParam<TypeCase> {
 protected:
  // Runs the rule on the first call and returns the stored pool afterwards, so the loops below can
  // call it for each record. GoogleTest builds a new fixture for each test, so tests share no
  // pool.
  const Pool& pool() {
    if (pool_.empty()) pool_ = Enumerate(GetParam().rule);
    return pool_;
  }
  Pool pool_;
};

TEST_P(RuleTest, CountFirstAndLastInLoopOrder) {
  const TypeCase& c = GetParam();
  // Has to stop the test on a mismatch, because front() and back() are undefined on an empty pool.
  ASSERT_EQ(static_cast<std::int64_t>(pool().size()), c.count);
  EXPECT_EQ(pool().front(), c.first);
  EXPECT_EQ(pool().back(), c.last);
}

// Recomputes each problem from its operands and compares it with the stored answer, then checks
// that the answer and the operand fractions are in the form a reader expects.
TEST_P(RuleTest, AnswerFieldsHoldTheTrueValueOfThePrintedProblem) {
  const TypeCase& c = GetParam();
  for (std::size_t i = 0; i < pool().size(); ++i) {
    const Problem& p = pool()[i];
    SCOPED_TRACE("record " + std::to_string(i + 1));
    const Rational truth = c.value(p);
    switch (c.form) {
      // For 1.1 + 9 the fields are 10 and 1, read as 10 + 1/10.
      case Form::Decimal: EXPECT_EQ(truth, Rational(p[6]) + Rational(p[7], 10)); break;
      case Form::Mixed:
        // A proper fraction part in lowest terms, never 0, behind a whole part.
        ASSERT_GT(p[8], 0);
        // For 2/3 + 2/5 = 16/15 the fields are 1, 1, 15. The value alone would also accept 1 2/30
        // or 0 16/15, so the next three checks fix the form.
        EXPECT_EQ(truth, Rational(p[6]) + Rational(p[7], p[8]));
        EXPECT_GT(p[7], 0);
        EXPECT_LT(p[7], p[8]);
        EXPECT_EQ(std::gcd(p[7], p[8]), 1);
        break;
      case Form::Integer: EXPECT_EQ(truth, Rational(p[6])); break;
    }
    for (const auto& [num, den] : c.operand_fractions(p)) {
      // Numerator 1 is excluded for operands only; an answer such as 1/4 may have it.
      EXPECT_GE(num, 2) << num << "/" << den;
      EXPECT_LT(num, den) << num << "/" << den;
      EXPECT_EQ(std::gcd(num, den), 1) << num << "/" << den;
    }
  }
}

// Each field stays in its range, and the ends of every range occur.
TEST_P(RuleTest, FieldRangesAndUnwrittenFieldsZero) {
  const TypeCase& c = GetParam();
  for (int f = 0; f < 12; ++f) {
    // Starts from a real record. Starting from 0 would hide a minimum above 0, such as the 2 in
    // field 0 of type 2.
    std::int32_t lo = pool().front()[f], hi = lo;
    for (const Problem& p : pool()) {
      lo = std::min(lo, p[f]);
      hi = std::max(hi, p[f]);
    }
    EXPECT_EQ(lo, c.ranges[f].lo) << "field " << f;
    EXPECT_EQ(hi, c.ranges[f].hi) << "field " << f;
  }
}

// Compares all twelve fields at once: equal records collapse in the set and make it smaller than
// the pool.
TEST_P(RuleTest, RecordsAreDistinct) {
  std::set<std::array<std::int32_t, 12>> seen;
  for (const Problem& p : pool()) seen.insert(p.Field);
  EXPECT_EQ(seen.size(), pool().size());
}

// Needs the store itself and not just its records, so it prepares the store and calls the rule
// directly.
TEST_P(RuleTest, CounterOfTheTypeEndsAtTheCount) {
  const TypeCase& c = GetParam();
  ScriptedRandom random(test::Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  // Records are numbered from 1, so the index must be set there before a rule appends to the pool.
  store->SetNextIndex(1);
  c.rule(*store);
  // There is one box fewer than there are types: type 14 shares box 13 with type 13. In a full
  // pass the later count, 4536, therefore replaces 5139.
  const int box = std::min(c.type, ProblemStore::kCounterBoxes);
  // Checks the other boxes too, so a rule that counts into a neighbour's box fails here.
  for (int b = 1; b <= ProblemStore::kCounterBoxes; ++b) EXPECT_EQ(store->Counter(b), b == box ? c.count : 0) << b;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, RuleTest, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- Facts of single types that the table does not reach ----

TEST(CoprimeFractionSum, WholePartsDenominatorsAndLoopOrder) {
  const Pool pool = Enumerate(types::CoprimeFractionSum);
  // Two proper fractions add up to less than 2, so the whole part is 0 or 1, and 56 + 198 gives
  // all 254 records.
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 0; }), 56);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 1; }), 198);
  // After 2/3 + 2/5 comes 2/7 and then 3/4: the second denominator runs inside the second
  // numerator. 2/9 is passed over because 9 and 3 share a factor.
  EXPECT_EQ(pool[1], P({2, 3, 2, 7, 0, 0, 0, 20, 21}));
  EXPECT_EQ(pool[2], P({2, 3, 3, 4, 0, 0, 1, 5, 12}));
  std::set<std::int32_t> denominators;
  for (const Problem& p : pool) {
    denominators.insert(p[8]);
    // With coprime denominators and reduced fractions the sum cannot be reduced, so the
    // denominator stays the full product: 2/3 + 2/7 = 20/21.
    EXPECT_EQ(p[8], p[1] * p[3]);
    EXPECT_EQ(std::gcd(p[1], p[3]), 1);
    EXPECT_NE(p[1], p[3]);
  }
  EXPECT_EQ(denominators, (std::set<std::int32_t>{12, 15, 20, 21, 24, 28, 30, 35, 36, 40, 42, 45, 56, 63, 72}));
}

// Every difference here can be reduced: 5/8 - 3/8 = 2/8, stored as 1/4.
TEST(LikeFractionDifference, TheSevenRecordsInOrder) {
  const Pool expected = {
      P({5, 8, 3, 8, 0, 0, 0, 1, 4}), P({5, 9, 2, 9, 0, 0, 0, 1, 3}), P({7, 8, 3, 8, 0, 0, 0, 1, 2}),
      P({7, 8, 5, 8, 0, 0, 0, 1, 4}), P({7, 9, 4, 9, 0, 0, 0, 1, 3}), P({8, 9, 2, 9, 0, 0, 0, 2, 3}),
      P({8, 9, 5, 9, 0, 0, 0, 1, 3}),
  };
  EXPECT_EQ(Enumerate(types::LikeFractionDifference), expected);
}

// One denominator is a multiple of the other, and the larger may stand on either side: 2/3 - 2/9
// and 8/9 - 2/3. The answer keeps the larger one.
TEST(MultipleDenominatorDifference, TheFourRecordsInOrder) {
  const Pool expected = {
      P({2, 3, 2, 9, 0, 0, 0, 4, 9}),
      P({2, 3, 4, 9, 0, 0, 0, 2, 9}),
      P({3, 4, 3, 8, 0, 0, 0, 3, 8}),
      P({8, 9, 2, 3, 0, 0, 0, 2, 9}),
  };
  EXPECT_EQ(Enumerate(types::MultipleDenominatorDifference), expected);
}

TEST(FractionTimesTwoDigit, CancellationRuleAndAnswerShapes) {
  const Pool pool = Enumerate(types::FractionTimesTwoDigit);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 0; }), 31);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] >= 10; }), 593);
  EXPECT_TRUE(Contains(pool, P({2, 2, 5, 1, 0, 0, 0, 4, 5})));   // 2/25 x 10 = 4/5
  EXPECT_TRUE(Contains(pool, P({3, 1, 0, 1, 5, 0, 4, 1, 2})));   // 3/10 x 15 = 4 1/2
  EXPECT_TRUE(Contains(pool, P({9, 1, 0, 5, 8, 0, 52, 1, 5})));  // 9/10 x 58 = 52 1/5
  // Searches by operands alone, so an unwanted problem is found whatever answer is stored with it.
  auto has_operands = [&](std::int32_t n, std::int32_t d, std::int32_t w) {
    return CountIf(pool, [&](const Problem& p) { return p[0] == n && Two(p[1], p[2]) == d && Two(p[3], p[4]) == w; }) >
           0;
  };
  EXPECT_FALSE(has_operands(3, 10, 20));  // 10 divides 20
  EXPECT_FALSE(has_operands(3, 20, 10));
  EXPECT_FALSE(has_operands(1, 10, 15));  // numerator 1
  for (const Problem& p : pool) {
    const std::int32_t d = Two(p[1], p[2]), w = Two(p[3], p[4]);
    // The whole number and the denominator must share a factor, yet neither may divide the other:
    // 10 and 25 share 5 and pass, while 10 and 20 share 10 and are left out.
    const std::int32_t g = std::gcd(w, d);
    EXPECT_TRUE(g > 1 && g != w && g != d) << w << " and " << d;
  }
}

TEST(MixedTimesFraction, NothingCancels) {
  const Pool pool = Enumerate(types::MixedTimesFraction);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 0; }), 96);
  for (const Problem& p : pool) {
    EXPECT_NE(p[2], p[4]);
    // The answer's denominator is the full product, which shows that nothing was reduced: 1 2/3 x
    // 2/7 = 5/3 x 2/7 = 10/21.
    EXPECT_EQ(p[8], p[2] * p[4]);
  }
}

TEST(FractionDividedByDigit, NeverDividesByItsNumerator) {
  const Pool pool = Enumerate(types::FractionDividedByDigit);
  // The pool starts with 2/3 / 3, since dividing by 2 would match the numerator. Other cancelling
  // is allowed: 2/3 / 4 = 2/12 = 1/6.
  EXPECT_EQ(pool[1], P({2, 3, 4, 0, 0, 0, 0, 1, 6}));
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[2] == p[0]; }), 0);
}

TEST(FractionDividedByFraction, LargeDenominatorsWholePartsAndNumerators) {
  const Pool pool = Enumerate(types::FractionDividedByFraction);
  Pool three_digit;
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(three_digit), [](const Problem& p) { return p[8] >= 100; });
  const Pool expected_three_digit = {
      P({2, 7, 5, 8, 9, 0, 0, 3, 100}),  // 2/75 / 8/9
      P({2, 8, 7, 8, 9, 0, 0, 3, 116}),  // 2/87 / 8/9
      P({2, 9, 3, 8, 9, 0, 0, 3, 124}),  // 2/93 / 8/9
  };
  EXPECT_EQ(three_digit, expected_three_digit);

  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 1; }), 14);
  Pool whole_two;
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(whole_two), [](const Problem& p) { return p[6] == 2; });
  const Pool expected_whole_two = {
      P({8, 1, 5, 2, 9, 0, 2, 2, 5}),  // 8/15 / 2/9
      P({9, 1, 0, 3, 8, 0, 2, 2, 5}),  // 9/10 / 3/8
  };
  EXPECT_EQ(whole_two, expected_whole_two);

  std::set<std::int32_t> numerators;
  for (const Problem& p : pool) {
    numerators.insert(p[0]);
    EXPECT_NE(p[3], p[0]);
    // Both cross pairs must cancel. In 2/15 / 4/5 the numerators 2 and 4 share 2, and the
    // denominators 15 and 5 share 5.
    EXPECT_GT(std::gcd(p[0], p[3]), 1);
    EXPECT_GT(std::gcd(Two(p[1], p[2]), p[4]), 1);
  }
  // 5 and 7 cannot occur: no other digit from 1 to 9 shares a factor with them, and the two
  // numerators must differ.
  EXPECT_EQ(numerators, (std::set<std::int32_t>{2, 3, 4, 6, 8, 9}));
}

TEST(QuotientTimesDigit, TheTwentyFourRecordsInOrder) {
  // N, k, l, answer
  // clang-format off
  const std::array<std::array<std::int32_t, 4>, 24> listed = {{
      {12, 2, 3, 18}, {12, 3, 2, 8},  {16, 2, 4, 32}, {16, 4, 2, 8},  {18, 2, 3, 27}, {18, 3, 2, 12},
      {24, 2, 3, 36}, {24, 2, 4, 48}, {24, 3, 2, 16}, {24, 4, 2, 12}, {30, 2, 3, 45}, {30, 3, 2, 20},
      {32, 2, 4, 64}, {32, 4, 2, 16}, {36, 2, 3, 54}, {36, 3, 2, 24}, {40, 2, 4, 80}, {40, 4, 2, 20},
      {42, 2, 3, 63}, {42, 3, 2, 28}, {48, 2, 3, 72}, {48, 2, 4, 96}, {48, 3, 2, 32}, {48, 4, 2, 24},
  }};
  // clang-format on
  Pool expected;
  // Splits N into its digit fields, so 12 becomes 1 and 2. Fields 4 and 5 are not used by this
  // type and stay 0.
  for (const auto& [n, k, l, answer] : listed) expected.push_back(P({n / 10, n % 10, k, l, 0, 0, answer}));
  EXPECT_EQ(Enumerate(types::QuotientTimesDigit), expected);
}

TEST(NumberMinusQuotient, EqualOperandsAndDivisors) {
  const Pool pool = Enumerate(types::NumberMinusQuotient);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return Two(p[0], p[1]) == Two(p[2], p[3]); }), 35);
  EXPECT_TRUE(Contains(pool, P({2, 4, 2, 4, 3, 0, 16})));  // 24 - 24 / 3
  for (const Problem& p : pool) {
    // The quotient is smaller than the number it comes from, so this order keeps every answer
    // above 0 even when both numbers are equal.
    EXPECT_GE(Two(p[0], p[1]), Two(p[2], p[3]));
    EXPECT_LT(Two(p[2], p[3]) / p[4], 10);
  }
}

TEST(BracketQuotientMinusDigit, ZeroAndTwoDigitAnswers) {
  const Pool pool = Enumerate(types::BracketQuotientMinusDigit);
  // An answer of 0 is a valid problem for this type, as in 10 / (11 - 6) - 2.
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] == 0; }), 791);
  EXPECT_EQ(CountIf(pool, [](const Problem& p) { return p[6] >= 10; }), 1062);
}

// ---- Type 14: the one rule that draws ----

TEST(QuotientTimesBracketSum, DrawsOncePerCandidateWhateverTheDraws) {
  // Takes both ends of each branch: 0 and 6 keep the small dividend, 7 and 9 switch to the large
  // one.
  for (std::int32_t draw : {0, 6, 7, 9}) {
    SCOPED_TRACE(draw);
    ScriptedRandom random(test::Fixed(draw));
    const Pool pool = Enumerate(types::QuotientTimesBracketSum, random);
    EXPECT_EQ(pool.size(), 4536u);
    // One request per record with bound 10, in either branch. The draw order of a whole pass
    // relies on this number being fixed. The parentheses matter: braces would build a vector of
    // two elements.
    EXPECT_EQ(random.Requests(), std::vector<std::int32_t>(4536, 10));
  }
}

// Draws of 0..6 keep the dividend k * l (at most 9 * 8 = 72, answer l * (i + j)).
TEST(QuotientTimesBracketSum, LowDrawsKeepTheSmallDividend) {
  // 6 is the highest draw that still takes the small dividend, so a threshold set one too low
  // shows up here.
  ScriptedRandom random(test::Fixed(6));
  const Pool pool = Enumerate(types::QuotientTimesBracketSum, random);
  EXPECT_EQ(pool, Enumerate(types::QuotientTimesBracketSum));  // the same as all zeros
  for (const Problem& p : pool) {
    const std::int32_t dividend = 100 * p[5] + Two(p[0], p[1]);
    EXPECT_LE(dividend, 72);
    EXPECT_EQ(dividend % p[2], 0);
    // Recovers l, which no field stores: 72 / 9 = 8. With k from 2 to 9, l from 2 to 8 and two
    // digits from 1 to 9, there are 8 * 7 * 81 = 4536 records.
    const std::int32_t l = dividend / p[2];
    EXPECT_GE(l, 2);
    EXPECT_LE(l, 8);
  }
}

// Draws of 7..9 take (i + j) * k, so every answer is (i + j) squared.
TEST(QuotientTimesBracketSum, HighDrawsGiveSquares) {
  // The dividend (i + j) * k does not depend on l, so records repeat in this pool and distinctness
  // is not tested for these draws.
  for (std::int32_t draw : {7, 9}) {
    SCOPED_TRACE(draw);
    ScriptedRandom random(test::Fixed(draw));
    const Pool pool = Enumerate(types::QuotientTimesBracketSum, random);
    // The same record as with low draws, because for k = 2 and l = 2 the sum 1 + 1 equals l and
    // both dividends are 4.
    EXPECT_EQ(pool.front(), P({0, 4, 2, 1, 1, 0, 4}));
    EXPECT_EQ(pool.back(), P({6, 2, 9, 9, 9, 1, 324}));       // 162 / 9 x (9 + 9)
    EXPECT_TRUE(Contains(pool, P({0, 5, 7, 7, 8, 1, 225})));  // 105 / 7 x (7 + 8)
    std::int32_t largest = 0;
    for (const Problem& p : pool) {
      const std::int32_t sum = p[3] + p[4];
      EXPECT_EQ(p[6], sum * sum);
      // The dividend can pass 99 here, so the hundreds digit in field 5 counts: 105 is stored as
      // 0, 5 and a 1 in field 5.
      EXPECT_EQ(100 * p[5] + Two(p[0], p[1]), sum * p[2]);
      EXPECT_EQ(Rational(100 * p[5] + Two(p[0], p[1])) / Rational(p[2]) * Rational(sum), Rational(p[6]));
      largest = std::max(largest, p[6]);
    }
    // The largest bracket is 9 + 9 = 18, and 18 squared is 324, above the 144 reached with low
    // draws.
    EXPECT_EQ(largest, 324);
  }
}

}  // namespace
}  // namespace numoria
