#pragma once
// The one pseudo-random source of a run.

#include <cstdint>
#include <random>

namespace numoria {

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
