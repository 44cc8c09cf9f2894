#include "problems/random_source.h"

#include <chrono>

namespace numoria {

SeededRandom::SeededRandom()
    : engine_(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::int32_t SeededRandom::Random(std::int32_t n) {
  if (n <= 0) return 0;
  // Rejection sampling: uniform over 0..n-1 without modulo bias.
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range);
  std::uint32_t v;
  do v = static_cast<std::uint32_t>(engine_()); while (v >= limit);
  return static_cast<std::int32_t>(v % range);
}

}  // namespace numoria
