#pragma once
// Classifier results for every pair of single digits, filled by ClassifyPair
// once per rule run. The fraction rules test many candidates whose pairs are
// digits; looking the class up gives the same answers as calling again.

#include <cassert>
#include <cstdint>

#include "problems/classifier.h"

namespace numoria::types {

struct DigitPairClasses {
  PairClass pair[10][10];  // pair[a][b] for a, b in 1..9; row and column 0 unused

  DigitPairClasses() {
    for (std::int32_t a = 1; a <= 9; ++a)
      for (std::int32_t b = 1; b <= 9; ++b) pair[a][b] = ClassifyPair(a, b);
  }
  std::int32_t Class(std::int32_t a, std::int32_t b) const { return (*this)(a, b).ReductionClass; }
  const PairClass& operator()(std::int32_t a, std::int32_t b) const {
    assert(a >= 1 && a <= 9 && b >= 1 && b <= 9);
    return pair[a][b];
  }
};

}  // namespace numoria::types
