#include "problems/random_source.h"

#include <chrono>

namespace numoria {

SeededRandom::SeededRandom()
    : engine_(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::int32_t SeededRandom::Random(std::int32_t n) {
  if (n <= 0) return 0;
  // Multiply-and-shift with rejection of the short band (Lemire): uniform over
  // 0..n-1 without modulo bias, and a division only in the rare case that
  // the low half lands below n.
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine_())) * range;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine_())) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::int32_t>(m >> 32);
}

}  // namespace numoria
