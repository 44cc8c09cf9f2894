// Types 9 and 10: a/b / c and n/d / l/m, answers reduced.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/listing_rules.h"
#include "types/pair_table.h"

namespace numoria::types {

// a/b / c with a/b reduced and c != a; the quotient is always below 1.
void FractionDividedByDigit(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b) {
      if (b - 1 < a) continue;
      if (classes.Class(a, b) != 0) continue;
      for (std::int32_t c = 2; c <= 9; ++c) {
        if (c == a) continue;
        Problem p;
        p[0] = a;
        p[1] = b;
        p[2] = c;
        const std::int32_t g = ClassifyPair(a, b * c).Gcd;
        p[8] = (b * c) / g;
        p[7] = a / g;
        store.AppendProblem(9, p);
      }
    }
}

// n/d / l/m with both fractions reduced, l != n, and both cross-cancellations
// possible: n and l share a factor, and so do d and m. The digit pairs are
// looked up and the class of d and m is worked out once per pair.
void FractionDividedByFraction(ProblemStore& store) {
  const DigitPairClasses classes;
  std::int32_t denominator_by_divisor[90][10];  // [d - 10][m]: class of (d, m)
  for (std::int32_t d = 10; d <= 99; ++d)
    for (std::int32_t m = 2; m <= 9; ++m) denominator_by_divisor[d - 10][m] = ClassifyPair(d, m).ReductionClass;

  for (std::int32_t n = 1; n <= 9; ++n)
    for (std::int32_t dt = 1; dt <= 9; ++dt)
      for (std::int32_t du = 0; du <= 9; ++du) {
        const std::int32_t d = 10 * dt + du;
        if (ClassifyPair(n, d).ReductionClass != 0) continue;
        for (std::int32_t l = 1; l <= 9; ++l) {
          if (l == n) continue;
          if (classes.Class(n, l) == 0) continue;
          for (std::int32_t m = 2; m <= 9; ++m) {
            if (l > m - 1) continue;
            if (classes.Class(l, m) != 0) continue;
            if (denominator_by_divisor[d - 10][m] == 0) continue;
            Problem p;
            p[0] = n;
            p[1] = dt;
            p[2] = du;
            p[3] = l;
            p[4] = m;
            const std::int32_t num = n * m;
            const std::int32_t den = d * l;
            const std::int32_t g = ClassifyPair(num, den).Gcd;
            p[8] = den / g;
            const std::int32_t q = num / g;
            p[7] = q % p[8];
            p[6] = q / p[8];
            store.AppendProblem(10, p);
          }
        }
      }
}

}  // namespace numoria::types
