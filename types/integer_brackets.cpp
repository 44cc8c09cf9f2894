// Types 13 and 14: A / (B - m) - n and P / k x (i + j).

#include "problems/problem_store.h"
#include "types/listing_rules.h"

namespace numoria::types {

// The bracket B - m lies in 2..27; the answer A / (B - m) - n is 0 or more.
// Whether the bracket divides A, and the quotient, depend only on A and the
// bracket, so they are worked out once per pair (2,340 divisions in place of
// one per bracket of every A, 12,960) and looked up in the loops.
void BracketQuotientMinusDigit(ProblemStore& store) {
  std::int32_t quotient[100][28];  // [A][D]: A / D when D divides A, else 0
  for (std::int32_t a = 10; a <= 99; ++a)
    for (std::int32_t d = 2; d <= 27; ++d) quotient[a][d] = a % d == 0 ? a / d : 0;

  for (std::int32_t i = 1; i <= 9; ++i)
    for (std::int32_t j = 0; j <= 9; ++j) {
      const std::int32_t a = 10 * i + j;
      for (std::int32_t k = 1; k <= 2; ++k)
        for (std::int32_t l = 1; l <= 9; ++l) {
          const std::int32_t b = 10 * k + l;
          for (std::int32_t m = 2; m <= 9; ++m) {
            const std::int32_t q = quotient[a][b - m];
            if (q == 0) continue;  // not divisible (a quotient is never 0: D < A)
            for (std::int32_t n = 2; n <= 9; ++n) {
              if (q < n) continue;
              Problem p;
              p[0] = i;
              p[1] = j;
              p[2] = k;
              p[3] = l;
              p[4] = m;
              p[5] = n;
              p[6] = q - n;
              store.AppendProblem(13, p);
            }
          }
        }
    }
}

// Every candidate is admitted; one draw per candidate chooses the dividend:
// k*l, or (i + j)*k for a draw of 7, 8 or 9. The hundreds digit of P goes
// into field 5.
void QuotientTimesBracketSum(ProblemStore& store) {
  RandomSource& random = store.Rng();
  for (std::int32_t i = 1; i <= 9; ++i)
    for (std::int32_t j = 1; j <= 9; ++j)
      for (std::int32_t k = 2; k <= 9; ++k)
        for (std::int32_t l = 2; l <= 8; ++l) {
          std::int32_t dividend = k * l;
          const std::int32_t r = random.Random(10);
          if (r > 6) dividend = (i + j) * k;
          Problem p;
          p[5] = dividend / 100;
          p[0] = (dividend % 100) / 10;
          p[1] = dividend % 10;
          p[2] = k;
          p[3] = i;
          p[4] = j;
          p[6] = (dividend / k) * (i + j);
          store.AppendProblem(14, p);  // counted in type 13's box
        }
}

}  // namespace numoria::types
