/*
 * Picks six-digit set numbers and turns each into a repeatable stream of draws. NewSetNumber mixes
 * entropy and clock readings through SplitMix64, while SetRandom uses the same mixer only to
 * spread a set number over its four state words. From then on NextWord alone advances that state,
 * and Random reduces its words to a range.
 */
#include "problems/set_number.h"

#include <chrono>
#include <random>

namespace numoria {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

// One step of SplitMix64: advances x and returns the mixed value.
std::uint64_t SplitMix64(std::uint64_t& x) {
  x += kGolden;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie in 1..31, since shifting a 32-bit word by 32 is undefined.
constexpr std::uint32_t Rotl(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

}  // namespace

bool IsSetNumber(std::int64_t n) { return n >= kFirstSetNumber && n <= kLastSetNumber; }

std::int32_t NewSetNumber() {
  // Two words of system entropy and the clock, mixed so that either alone is
  // enough to make the number unpredictable to the teacher.
  std::random_device device;
  std::uint64_t x = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  x ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * kGolden;
  const auto next = [&x] { return static_cast<std::uint32_t>(SplitMix64(x) >> 32); };
  // Both ends count: 999999 - 100000 + 1 = 900000, so the draw is 0..899999 and the sum stays in
  // range.
  const std::uint32_t count = static_cast<std::uint32_t>(kLastSetNumber - kFirstSetNumber + 1);
  return kFirstSetNumber + static_cast<std::int32_t>(UniformBelow(count, next));
}

SetRandom::SetRandom(std::int32_t set_number) {
  std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::int64_t>(set_number));
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
            static_cast<std::uint32_t>(b >> 32)};
  // An all-zero state would stay zero through every shift, XOR and rotation in NextWord, giving
  // nothing but zeros.
  if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) state_[0] = 1;
}

std::uint32_t SetRandom::NextWord() {
  std::array<std::uint32_t, 4>& s = state_;
  const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  // Taken before s[1] changes below; the XORs then work in place, so reordering them changes every
  // later draw.
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

std::int32_t SetRandom::Random(std::int32_t n) {
  if (n <= 0) return 0;
  return static_cast<std::int32_t>(UniformBelow(static_cast<std::uint32_t>(n), [this] { return NextWord(); }));
}

}  // namespace numoria
