/*
 * Turns a place into a position and back by running a six-round Feistel network over a
 * power-of-four domain and repeating it until the result falls below the count. The constructor
 * fixes the half width, mask and keys, and nothing changes them afterwards, so At and Inverse stay
 * exact opposites.
 */
#include "problems/position_shuffle.h"

#include <stdexcept>

namespace numoria {
namespace {

constexpr std::uint32_t Mix(std::uint32_t z) {
  z ^= z >> 16;
  z *= 0x85EBCA6Bu;
  z ^= z >> 13;
  z *= 0xC2B2AE35u;
  z ^= z >> 16;
  return z;
}

}  // namespace

PositionShuffle::PositionShuffle(std::int32_t count, SetRandom& random) : count_(count) {
  // Thrown before any key is drawn, so the generator has not moved.
  if (count < 1) throw std::invalid_argument("a shuffle of no positions");
  // The smallest h >= 1 with 2^(2h) >= count; count < 2^31, so h <= 16.
  while (half_bits_ < 16 && (std::uint64_t{1} << (2 * half_bits_)) < static_cast<std::uint64_t>(count)) {
    // For 810,000, 2^18 is too small and 2^20 = 1,048,576 is enough, so h = 10 and the mask is
    // 1023.
    ++half_bits_;
  }
  mask_ = (1u << half_bits_) - 1u;
  for (std::uint32_t& key : keys_) key = random.NextWord();
}

std::uint32_t PositionShuffle::Round(int i, std::uint32_t half) const {
  return Mix(half ^ keys_[static_cast<std::size_t>(i)]) & mask_;
}

std::uint32_t PositionShuffle::Forward(std::uint32_t x) const {
  std::uint32_t left = x >> half_bits_;
  std::uint32_t right = x & mask_;
  for (int i = 0; i < kRounds; ++i) {
    // The right half passes on unchanged as the new left, which lets Backward compute the same
    // Round value and cancel it by XOR.
    const std::uint32_t next = left ^ Round(i, right);
    left = right;
    right = next;
  }
  return (left << half_bits_) | right;
}

std::uint32_t PositionShuffle::Backward(std::uint32_t x) const {
  std::uint32_t left = x >> half_bits_;
  std::uint32_t right = x & mask_;
  // The last key applied must be the first undone.
  for (int i = kRounds - 1; i >= 0; --i) {
    const std::uint32_t previous = right ^ Round(i, left);
    right = left;
    left = previous;
  }
  return (left << half_bits_) | right;
}

std::int32_t PositionShuffle::At(std::int32_t q) const {
  if (q < 0 || q >= count_) throw std::out_of_range("place outside the shuffle");
  const auto end = static_cast<std::uint32_t>(count_);
  // Step at least once, even though q is already below the count; testing first would return q
  // itself.
  std::uint32_t y = Forward(static_cast<std::uint32_t>(q));
  while (y >= end) y = Forward(y);
  return static_cast<std::int32_t>(y);
}

std::int32_t PositionShuffle::Inverse(std::int32_t p) const {
  if (p < 0 || p >= count_) throw std::out_of_range("position outside the shuffle");
  const auto end = static_cast<std::uint32_t>(count_);
  std::uint32_t x = Backward(static_cast<std::uint32_t>(p));
  while (x >= end) x = Backward(x);
  return static_cast<std::int32_t>(x);
}

}  // namespace numoria
