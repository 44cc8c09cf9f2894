// Types 1 and 2: a.b + c and a.b - c with one decimal place.

#include "problems/problem_store.h"
#include "types/listing_rules.h"

namespace numoria::types {

// a.b + c, always carrying into the tens: a + c >= 10.
void DecimalPlusWhole(ProblemStore& store) {
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      for (std::int32_t c = 2; c <= 9; ++c) {
        if (a + c < 10) continue;
        Problem p;
        p[0] = a;
        p[1] = b;
        p[2] = c;
        p[6] = a + c;
        p[7] = b;
        store.AppendProblem(1, p);
      }
}

// a.b - c with c <= a, so the whole part of the answer is 0..7.
void DecimalMinusWhole(ProblemStore& store) {
  for (std::int32_t a = 1; a <= 9; ++a)
    for (std::int32_t b = 1; b <= 9; ++b)
      for (std::int32_t c = 2; c <= 9; ++c) {
        if (c > a) continue;
        Problem p;
        p[0] = a;
        p[1] = b;
        p[2] = c;
        p[6] = a - c;
        p[7] = b;
        store.AppendProblem(2, p);
      }
}

}  // namespace numoria::types
