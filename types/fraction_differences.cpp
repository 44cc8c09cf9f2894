// Types 4 and 5: differences of two reduced proper fractions whose answer is a
// reduced proper fraction. Both admit only a handful of problems.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/listing_rules.h"
#include "types/pair_table.h"

namespace numoria::types {

// a/b - c/b, admitted only when the difference reduces.
void LikeFractionDifference(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      for (std::int32_t c = 1; c <= 9; ++c) {
        if (a > b - 1) continue;
        if (c > b - 1) continue;
        if (a - c < 2) continue;  // also keeps 1/b, which the classifier would pass
        if (classes.Class(a, b) != 0) continue;
        if (classes.Class(c, b) != 0) continue;
        const PairClass& diff = classes(a - c, b);
        if (diff.ReductionClass == 0) continue;
        Problem p;
        p[0] = a;
        p[1] = b;
        p[2] = c;
        p[3] = b;
        p[7] = (a - c) / diff.Gcd;
        p[8] = b / diff.Gcd;
        store.AppendProblem(4, p);
      }
}

// a/b - c/d with one denominator dividing the other, admitted only when the
// difference is positive and does not reduce (numerator 1 counts as reducing).
// Every pair tested is of digits: L divides into one of the denominators, and
// N, positive, is below L.
void MultipleDenominatorDifference(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b)
      for (std::int32_t c = 1; c <= 9; ++c)
        for (std::int32_t d = 2; d <= 9; ++d) {
          if (a > b - 1 || c > d - 1 || d == b) continue;
          if (classes.Class(a, b) != 0) continue;
          if (classes.Class(c, d) != 0) continue;
          const PairClass& denoms = classes(b, d);
          if (denoms.ReductionClass != 1) continue;
          const std::int32_t l = denoms.Lcm;
          const std::int32_t n = a * l / b - c * l / d;
          if (n <= 0) continue;
          if (classes.Class(l, n) != 0) continue;
          Problem p;
          p[0] = a;
          p[1] = b;
          p[2] = c;
          p[3] = d;
          p[7] = n;
          p[8] = l;
          store.AppendProblem(5, p);
        }
}

}  // namespace numoria::types
