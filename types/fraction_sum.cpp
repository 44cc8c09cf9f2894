// Type 3: a/b + c/d, both fractions proper and reduced, b and d coprime.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/problem_types.h"

namespace numoria::types {

// The classifier is pure, so each call is made at the outermost loop level
// whose variables it depends on, and only for candidates the cheaper tests
// have not already rejected; the admitted records are the same.
void CoprimeFractionSum(ProblemStore& store) {
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 2; b <= 9; ++b) {
      if (a > b - 1) continue;
      if (ClassifyPair(a, b).ReductionClass != 0) continue;
      for (std::int32_t c = 1; c <= 9; ++c)
        for (std::int32_t d = 2; d <= 9; ++d) {
          if (c > d - 1) continue;
          if (ClassifyPair(c, d).ReductionClass != 0) continue;
          if (ClassifyPair(b, d).ReductionClass != 0) continue;
          const std::int32_t n = a * d + c * b;
          const std::int32_t den = b * d;
          TProblem p;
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
