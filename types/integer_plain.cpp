// Types 11 and 12: N / k x l (left to right) and A - B / m, whole answers.

#include "problems/problem_store.h"
#include "types/listing_rules.h"

namespace numoria::types {

// Only (k, l) = (2, 3), (2, 4), (3, 2), (4, 2) pass k*l <= 9 and k != l.
void QuotientTimesDigit(ProblemStore& store) {
  for (std::int32_t i = 1; i <= 4; ++i)
    for (std::int32_t j = 0; j <= 9; ++j) {
      const std::int32_t n = 10 * i + j;
      for (std::int32_t k = 2; k <= 9; ++k)
        for (std::int32_t l = 2; l <= 9; ++l) {
          if (k * l > 9 || k == l) continue;
          if (n % k != 0 || n % (k * l) != 0) continue;
          Problem p;
          p[0] = i;
          p[1] = j;
          p[2] = k;
          p[3] = l;
          p[6] = (n / k) * l;
          store.AppendProblem(11, p);
        }
    }
}

// A - B / m with B / m a whole number of at most 10 and A - B a multiple of m
// (A - B may be negative; the remainder truncates). Whether B / m qualifies
// does not depend on A, so it is worked out once per (B, m).
void NumberMinusQuotient(ProblemStore& store) {
  bool quotient_fits[100][10] = {};  // [B][m]: B divisible by m and B / m <= 10
  for (std::int32_t b = 21; b <= 99; ++b)
    for (std::int32_t m = 2; m <= 9; ++m) quotient_fits[b][m] = b % m == 0 && b / m <= 10;

  for (std::int32_t i = 1; i <= 9; ++i)
    for (std::int32_t j = 1; j <= 9; ++j) {
      const std::int32_t a = 10 * i + j;
      for (std::int32_t k = 2; k <= 9; ++k)
        for (std::int32_t l = 1; l <= 9; ++l) {
          const std::int32_t b = 10 * k + l;
          if (a < b - 2) continue;
          for (std::int32_t m = 2; m <= 9; ++m) {
            if (!quotient_fits[b][m]) continue;
            if ((a - b) % m != 0) continue;
            Problem p;
            p[0] = i;
            p[1] = j;
            p[2] = k;
            p[3] = l;
            p[4] = m;
            p[6] = a - b / m;
            store.AppendProblem(12, p);
          }
        }
    }
}

}  // namespace numoria::types
