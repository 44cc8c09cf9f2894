#include "problems/classifier.h"

namespace numoria {

PairClass ClassifyPair(std::int32_t a, std::int32_t b) {
  PairClass out;
  out.ReductionClass = 0;

  // Euclid with truncating remainders: the remainder takes the sign of x, so a
  // negative first value can end on a negative divisor, e.g. (-3, 5) -> -1.
  std::int32_t x = a;
  std::int32_t y = b;
  std::int32_t r;
  do {
    r = x % y;
    x = y;
    y = r;
  } while (r != 0);
  out.Gcd = x;

  out.Lcm = (a * b) / out.Gcd;

  // The three tests run in this order, each overwriting the class when it
  // holds: a Gcd equal to an input wins over a Gcd of 1, so a pair containing
  // 1 is class 1, never 0.
  if (out.Gcd == 1) out.ReductionClass = 0;
  if (out.Gcd == a || out.Gcd == b) out.ReductionClass = 1;
  if (out.Gcd != a && out.Gcd != b && out.Gcd != 1) out.ReductionClass = 2;
  return out;
}

}  // namespace numoria
