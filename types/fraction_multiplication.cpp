// Types 7 and 8: n/d x w with one cancellation, and i j/k x l/m where nothing
// cancels. Two-digit operands are stored as tens and units.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/listing_rules.h"
#include "types/pair_table.h"

namespace numoria::types {

// n/d x w: n/d reduced, w and d sharing a factor without either dividing the
// other. The class of w and d does not depend on n: it is worked out once for
// every pair before the loops and looked up.
void FractionTimesTwoDigit(ProblemStore& store) {
  PairClass whole_by_denominator[40][50];  // [d - 10][w - 10]
  for (std::int32_t d = 10; d <= 49; ++d)
    for (std::int32_t w = 10; w <= 59; ++w) whole_by_denominator[d - 10][w - 10] = ClassifyPair(w, d);

  for (std::int32_t n = 1; n <= 9; ++n)
    for (std::int32_t dt = 1; dt <= 4; ++dt)
      for (std::int32_t du = 0; du <= 9; ++du) {
        const std::int32_t d = 10 * dt + du;
        if (ClassifyPair(n, d).ReductionClass != 0) continue;
        for (std::int32_t wt = 1; wt <= 5; ++wt)
          for (std::int32_t wu = 0; wu <= 9; ++wu) {
            const std::int32_t w = 10 * wt + wu;
            const PairClass& wd = whole_by_denominator[d - 10][w - 10];
            if (wd.ReductionClass != 2) continue;
            const std::int32_t g = wd.Gcd;
            Problem p;
            p[0] = n;
            p[1] = dt;
            p[2] = du;
            p[3] = wt;
            p[4] = wu;
            p[8] = d / g;
            const std::int32_t product = n * (w / g);
            p[6] = product / p[8];
            p[7] = product % p[8];
            store.AppendProblem(7, p);
          }
      }
}

// i j/k x l/m with k != m, both fractions reduced and (i*k + j)*l coprime to
// k*m, so the answer's denominator is always k*m.
void MixedTimesFraction(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t i = 1; i <= 4; ++i)
    for (std::int32_t j = 1; j <= 9; ++j)
      for (std::int32_t k = 2; k <= 9; ++k) {
        if (k - 1 < j) continue;
        if (classes.Class(j, k) != 0) continue;
        for (std::int32_t l = 1; l <= 9; ++l)
          for (std::int32_t m = 2; m <= 9; ++m) {
            if (l > m - 1 || m == k) continue;
            if (classes.Class(l, m) != 0) continue;
            const std::int32_t num = (i * k + j) * l;
            const std::int32_t den = k * m;
            if (ClassifyPair(num, den).ReductionClass != 0) continue;
            Problem p;
            p[0] = i;
            p[1] = j;
            p[2] = k;
            p[3] = l;
            p[4] = m;
            p[8] = den;
            p[7] = num % den;
            p[6] = num / den;
            store.AppendProblem(8, p);
          }
      }
}

}  // namespace numoria::types
