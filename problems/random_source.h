#pragma once
// The one pseudo-random source of a run.

#include <cstdint>
#include <random>

namespace numoria {

// A whole number from 0 to range - 1 (range >= 1), uniformly distributed,
// from the 32-bit words `next` draws: Lemire's multiply-shift. The product
// m = word * range has its result in the high half; a low half below
// (2^32 - range) mod range would favour some results, so such a word is
// drawn again. That test needs a division only when the low half is below
// range, which is rare.
template <typename NextWord>
std::uint32_t UniformBelow(std::uint32_t range, NextWord next) {
  std::uint64_t m = static_cast<std::uint64_t>(next()) * range;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next()) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

// Random(n): a whole number from 0 to n - 1, uniformly distributed; 0 when n
// is 0 (or below). Tests replace the source with a seeded or scripted one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// A Mersenne twister seeded once, from the clock unless a seed is given.
class SeededRandom final : public RandomSource {
 public:
  SeededRandom();                             // seeded from the clock
  explicit SeededRandom(std::uint32_t seed);  // reproducible, for tests and tools
  std::int32_t Random(std::int32_t n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace numoria
