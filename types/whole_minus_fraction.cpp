// Type 6: W - a/b with a/b reduced; the answer (W - 1) (b - a)/b needs no
// reduction.

#include "problems/classifier.h"
#include "problems/problem_store.h"
#include "types/listing_rules.h"
#include "types/pair_table.h"

namespace numoria::types {

void WholeMinusFraction(ProblemStore& store) {
  const DigitPairClasses classes;
  for (std::int32_t w = 2; w <= 9; ++w)
    for (std::int32_t a = 1; a <= 9; ++a)
      for (std::int32_t b = 1; b <= 9; ++b) {
        if (a >= b) continue;
        if (classes.Class(a, b) != 0) continue;
        Problem p;
        p[0] = w;
        p[1] = a;
        p[2] = b;
        p[6] = w - 1;
        p[7] = b - a;
        p[8] = b;
        store.AppendProblem(6, p);
      }
}

}  // namespace numoria::types
