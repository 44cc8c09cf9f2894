// Type 3: a/b + c/d, both fractions proper and reduced, b and d coprime.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/listing_rules.h"
#include "types/pair_table.h"

namespace numoria::types {

// All three classifier tests are on pairs of digits, so they are looked up.
void CoprimeFractionSum(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b) {
      if (a > b - 1) continue;
      if (classes.Class(a, b) != 0) continue;
      for (std::int32_t c = 1; c <= 9; ++c)
        for (std::int32_t d = 2; d <= 9; ++d) {
          if (c > d - 1) continue;
          if (classes.Class(c, d) != 0) continue;
          if (classes.Class(b, d) != 0) continue;
          const std::int32_t n = a * d + c * b;
          const std::int32_t den = b * d;
          Problem p;
          p[0] = a;
          p[1] = b;
          p[2] = c;
          p[3] = d;
          p[6] = n / den;
          p[7] = n % den;
          p[8] = den;
          store.AppendProblem(3, p);
        }
    }
}

}  // namespace numoria::types
