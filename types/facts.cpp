// Types 15 to 21: the facts of grades 1 to 3, each a + b, a − b, a × b or
// a ÷ b of whole numbers. Field 0 holds a, field 1 b, field 6 the answer and
// field 7 the remainder (type 21 only). Every loop runs over the first
// operand outermost, ascending, then the second, ascending; each admissible
// pair is appended once.

#include "problems/problem_store.h"
#include "types/listing_rules.h"

namespace numoria::types {
namespace {

void AppendFact(ProblemStore& store, int type, std::int32_t a, std::int32_t b, std::int32_t answer,
                std::int32_t remainder) {
  Problem p;
  p[0] = a;
  p[1] = b;
  p[6] = answer;
  p[7] = remainder;
  store.AppendProblem(type, p);
}

}  // namespace

// 1 ≤ a ≤ 9, 1 ≤ b ≤ 9, a + b ≤ 10: 45 problems.
void AddWithin10(ProblemStore& store) {
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      if (a + b <= 10) AppendFact(store, 15, a, b, a + b, 0);
}

// 1 ≤ b < a ≤ 10: 45 problems.
void SubtractWithin10(ProblemStore& store) {
  for (std::int32_t a = 2; a <= 10; ++a)
    for (std::int32_t b = 1; b < a; ++b) AppendFact(store, 16, a, b, a - b, 0);
}

// 2 ≤ a ≤ 9, 2 ≤ b ≤ 9, a + b ≥ 11: 36 problems.
void AddWithCarry(ProblemStore& store) {
  for (std::int32_t a = 2; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b)
      if (a + b >= 11) AppendFact(store, 17, a, b, a + b, 0);
}

// 11 ≤ a ≤ 18, a − 10 < b ≤ 9: 36 problems.
void SubtractWithBorrow(ProblemStore& store) {
  for (std::int32_t a = 11; a <= 18; ++a)
    for (std::int32_t b = a - 9; b <= 9; ++b) AppendFact(store, 18, a, b, a - b, 0);
}

// 1 ≤ a ≤ 9, 1 ≤ b ≤ 9: 81 problems.
void TimesTables(ProblemStore& store) {
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b) AppendFact(store, 19, a, b, a * b, 0);
}

// a = b × q with 2 ≤ b ≤ 9, 1 ≤ q ≤ 9, so 2 ≤ a ≤ 81: 72 problems.
void DivideByTheTables(ProblemStore& store) {
  for (std::int32_t a = 2; a <= 81; ++a)
    for (std::int32_t b = 2; b <= 9; ++b) {
      const std::int32_t q = a / b;
      if (a % b == 0 && q >= 1 && q <= 9) AppendFact(store, 20, a, b, q, 0);
    }
}

// a = b × q + r with 2 ≤ b ≤ 9, 1 ≤ q ≤ 9, 1 ≤ r < b, so 3 ≤ a ≤ 89; q and
// r follow from a and b: 324 problems.
void DivideWithRemainder(ProblemStore& store) {
  for (std::int32_t a = 3; a <= 89; ++a)
    for (std::int32_t b = 2; b <= 9; ++b) {
      const std::int32_t q = a / b;
      const std::int32_t r = a % b;
      if (q >= 1 && q <= 9 && r >= 1) AppendFact(store, 21, a, b, q, r);
    }
}

}  // namespace numoria::types
