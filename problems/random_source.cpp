/*
 * Feeds raw Mersenne twister words to UniformBelow, so one seed gives one sequence of draws.
 */
#include "problems/random_source.h"

#include <chrono>

namespace numoria {

SeededRandom::SeededRandom()
    : engine_(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::int32_t SeededRandom::Random(std::int32_t n) {
  // No word is drawn here, so the sequence does not advance.
  if (n <= 0) return 0;
  return static_cast<std::int32_t>(
      UniformBelow(static_cast<std::uint32_t>(n), [this] { return static_cast<std::uint32_t>(engine_()); }));
}

}  // namespace numoria
