#include "problems/classifier.h"

#include <limits>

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

std::optional<PairClass> ClassifyPairChecked(std::int32_t a, std::int32_t b) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  const auto fits = [](std::int64_t v) { return v >= kLeast && v <= kMost; };
  if (b == 0) return std::nullopt;

  // The same steps as ClassifyPair; in 64 bits each one is exact, and one
  // whose 32-bit result would not fit ends the classification.
  std::int64_t x = a;
  std::int64_t y = b;
  std::int64_t r;
  do {
    if (x == kLeast && y == -1) return std::nullopt;
    r = x % y;
    x = y;
    y = r;
  } while (r != 0);
  const std::int64_t product = std::int64_t{a} * b;
  if (!fits(product) || !fits(product / x)) return std::nullopt;

  PairClass out;
  out.Gcd = static_cast<std::int32_t>(x);
  out.Lcm = static_cast<std::int32_t>(product / x);
  if (out.Gcd == a || out.Gcd == b) {
    out.ReductionClass = 1;
  } else if (out.Gcd != 1) {
    out.ReductionClass = 2;
  }
  return out;
}

}  // namespace numoria
