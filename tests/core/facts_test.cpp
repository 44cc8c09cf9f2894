// The listing rules of the grades 1 to 3 units (types 15 to 21), each
// against the admissible set written out here from the units' own
// definitions, by other loops than the rules'.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "problems/problem_store.h"
#include "support/pools.h"
#include "support/test_random.h"
#include "types/listing_rules.h"

namespace numoria {
namespace {

using test::Enumerate;
using test::Pool;
using test::Rule;

// A problem of a unit as the teacher reads it: a op b = answer (remainder).
struct Fact {
  std::int32_t a, b, answer, remainder;
  friend auto operator<=>(const Fact&, const Fact&) = default;
};

Problem RecordOf(const Fact& f) {
  Problem p;
  p[0] = f.a;
  p[1] = f.b;
  p[6] = f.answer;
  p[7] = f.remainder;
  return p;
}

// Every admissible problem of a unit, by its definition: the sums and
// differences from their operands, the divisions from divisor, quotient and
// remainder (a = b × q + r), so nothing is divided here.
std::set<Fact> AddTo10() {
  std::set<Fact> out;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      if (a + b <= 10) out.insert({a, b, a + b, 0});
  return out;
}
std::set<Fact> SubtractTo10() {
  std::set<Fact> out;
  for (std::int32_t b = 1; b <= 10; ++b)
    for (std::int32_t a = b + 1; a <= 10; ++a) out.insert({a, b, a - b, 0});
  return out;
}
std::set<Fact> AddCarry() {
  std::set<Fact> out;
  for (std::int32_t a = 2; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b)
      if (a + b >= 11) out.insert({a, b, a + b, 0});
  return out;
}
std::set<Fact> SubtractBorrow() {
  std::set<Fact> out;
  for (std::int32_t a = 11; a <= 18; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      if (a - 10 < b) out.insert({a, b, a - b, 0});
  return out;
}
std::set<Fact> Times() {
  std::set<Fact> out;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b) out.insert({a, b, a * b, 0});
  return out;
}
std::set<Fact> DivideExact() {
  std::set<Fact> out;
  for (std::int32_t b = 2; b <= 9; ++b)
    for (std::int32_t q = 1; q <= 9; ++q) out.insert({b * q, b, q, 0});
  return out;
}
std::set<Fact> DivideRemainder() {
  std::set<Fact> out;
  for (std::int32_t b = 2; b <= 9; ++b)
    for (std::int32_t q = 1; q <= 9; ++q)
      for (std::int32_t r = 1; r < b; ++r) out.insert({b * q + r, b, q, r});
  return out;
}

struct UnitCase {
  const char* name;
  int type;
  Rule rule;
  std::set<Fact> (*admissible)();
  std::size_t count;  // as the unit's table gives it
};
// clang-format off
const UnitCase kUnits[] = {
    {"AddWithin10",         15, types::AddWithin10,         AddTo10,         45},
    {"SubtractWithin10",    16, types::SubtractWithin10,    SubtractTo10,    45},
    {"AddWithCarry",        17, types::AddWithCarry,        AddCarry,        36},
    {"SubtractWithBorrow",  18, types::SubtractWithBorrow,  SubtractBorrow,  36},
    {"TimesTables",         19, types::TimesTables,         Times,           81},
    {"DivideByTheTables",   20, types::DivideByTheTables,   DivideExact,     72},
    {"DivideWithRemainder", 21, types::DivideWithRemainder, DivideRemainder, 324},
};
// clang-format on

class UnitRuleTest : public ::testing::TestWithParam<UnitCase> {};

// The list is the admissible set, each problem once, ordered by the first
// operand, then the second (a set of Facts sorts so, each (a, b) having one
// answer), every field the rule does not write 0.
TEST_P(UnitRuleTest, ListsEveryAdmissibleProblemOnceInLoopOrder) {
  const UnitCase& c = GetParam();
  const std::set<Fact> admissible = c.admissible();
  ASSERT_EQ(admissible.size(), c.count);
  Pool expected;
  for (const Fact& f : admissible) expected.push_back(RecordOf(f));
  EXPECT_EQ(Enumerate(c.rule), expected);
}

// The answers by exact arithmetic of the problem as printed, from its
// operands alone, and the record's own type on it: the sums, differences
// and products of single digits, a quotient that is a single digit with a
// remainder below the divisor (none for an exact division), answers that
// fit the answer strip's integer form.
TEST_P(UnitRuleTest, AnswersAreTheTrueValueOfTheProblem) {
  const UnitCase& c = GetParam();
  for (const Problem& p : Enumerate(c.rule)) {
    SCOPED_TRACE(testing::PrintToString(p.Field));
    const std::int32_t a = p[0], b = p[1];
    switch (c.type) {
      case 15:
      case 17: EXPECT_EQ(p[6], a + b); break;
      case 16:
      case 18: EXPECT_EQ(p[6], a - b); break;
      case 19: EXPECT_EQ(p[6], a * b); break;
      default:
        EXPECT_EQ(b * p[6] + p[7], a);
        EXPECT_GE(p[6], 1);
        EXPECT_LE(p[6], 9);
        EXPECT_GE(p[7], c.type == 21 ? 1 : 0);
        EXPECT_LT(p[7], c.type == 21 ? b : 1);
    }
    if (c.type != 21) {
      EXPECT_EQ(p[7], 0);
    }
    EXPECT_GE(p[6], 1);
    EXPECT_LE(p[6], 99);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 89);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, 9);
    for (int f : {2, 3, 4, 5, 8, 9, 10, 11}) EXPECT_EQ(p[f], 0) << "field " << f;
  }
}

// A unit's type has no counter box: listing it leaves every counter alone.
TEST_P(UnitRuleTest, LeavesTheCountersAlone) {
  const UnitCase& c = GetParam();
  test::ScriptedRandom random(test::Lowest());
  auto store = std::make_unique<ProblemStore>(random);
  store->SetNextIndex(1);
  c.rule(*store);
  EXPECT_EQ(store->PoolCount(), static_cast<std::int32_t>(c.count));
  for (int b = 1; b <= ProblemStore::kCounterBoxes; ++b) EXPECT_EQ(store->Counter(b), 0) << b;
}

INSTANTIATE_TEST_SUITE_P(Units, UnitRuleTest, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

// The ends of the lists, as a teacher would check them by eye.
TEST(UnitRules, FirstAndLastProblems) {
  struct Case {
    Rule rule;
    Fact first, last;
  };
  const Case cases[] = {
      {types::AddWithin10, {1, 1, 2, 0}, {9, 1, 10, 0}},
      {types::SubtractWithin10, {2, 1, 1, 0}, {10, 9, 1, 0}},
      {types::AddWithCarry, {2, 9, 11, 0}, {9, 9, 18, 0}},
      {types::SubtractWithBorrow, {11, 2, 9, 0}, {18, 9, 9, 0}},
      {types::TimesTables, {1, 1, 1, 0}, {9, 9, 81, 0}},
      {types::DivideByTheTables, {2, 2, 1, 0}, {81, 9, 9, 0}},
      {types::DivideWithRemainder, {3, 2, 1, 1}, {89, 9, 9, 8}},
  };
  for (const Case& c : cases) {
    const Pool pool = Enumerate(c.rule);
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool.front(), RecordOf(c.first));
    EXPECT_EQ(pool.back(), RecordOf(c.last));
  }
}

}  // namespace
}  // namespace numoria
