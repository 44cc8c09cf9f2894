#pragma once
// Reducibility classifier used by the fraction rules.

#include <cstdint>
#include <optional>

namespace numoria {

// Result of ClassifyPair(a, b).
//  Gcd            - by Euclid's algorithm with truncating remainders (may be
//                   negative for a negative a; 5 for (0, 5)).
//  Lcm            - (a * b) / Gcd, product first, truncating division.
//  ReductionClass - 0 coprime (and neither is 1); 1 Gcd equals a or b (one
//                   divides the other; any pair containing 1; equal pairs);
//                   2 a common factor that is neither number (also any Gcd
//                   that is not 1, a or b, such as -1 for (-3, 5)).
struct PairClass {
  std::int32_t Gcd = 0;
  std::int32_t Lcm = 0;
  std::int32_t ReductionClass = 0;
};

// b must not be 0.
PairClass ClassifyPair(std::int32_t a, std::int32_t b);

// ClassifyPair for any pair, worked out in 64 bits: the same results where
// ClassifyPair's 32-bit steps all fit, nothing where one would divide by zero
// or overflow: b is 0, a remainder step is INT32_MIN % -1 (as for
// (INT32_MIN, -1)), the product a * b does not fit (as for (65536, 65537),
// whose lowest common multiple does not fit either), or the quotient does not.
std::optional<PairClass> ClassifyPairChecked(std::int32_t a, std::int32_t b);

}  // namespace numoria
