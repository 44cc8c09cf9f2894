#pragma once
// A shuffled order of a long list without the list: a keyed permutation of
// the positions 0..P-1, computed position by position in a few dozen word
// operations and no memory beyond its keys. A list of 810,000 problems is
// dealt this way, where shuffling its records would cost milliseconds and
// megabytes.
//
// Everything about it is fixed here, so that another implementation can
// reproduce it exactly. All arithmetic is on 32-bit unsigned words, modulo
// 2^32.
//
// The domain. For a count P (1 <= P <= 2^31 - 1), h is the smallest whole
// number >= 1 with 2^(2h) >= P, and mask = 2^h - 1. The permutation E below
// shuffles the 2^(2h) numbers 0..2^(2h)-1, which hold every position and
// at most four times as many numbers as there are positions.
//
// The keys. Six round keys K[0..5] are the next six words of the set
// number's generator (SetRandom::NextWord, problems/set_number.h), drawn in
// that order when the shuffle is made; nothing else is drawn.
//
// The round function, for round i and a half v (0..mask):
//     F(i, v) = Mix(v ^ K[i]) & mask
// with Mix the finaliser of MurmurHash3:
//     z ^= z >> 16;  z *= 0x85EBCA6B;  z ^= z >> 13;  z *= 0xC2B2AE35;  z ^= z >> 16
//
// E, a balanced Feistel network of six rounds: a number x of the domain is
// split into L = x >> h and R = x & mask; then for i = 0..5 in turn
//     (L, R) = (R, L ^ F(i, R));
// and E(x) = (L << h) | R. Each round can be undone, so E is a permutation of
// the domain.
//
// Cycle walking: the shuffled position of q (0..P-1) is
//     At(q) = the first of E(q), E(E(q)), E(E(E(q))), ... that is below P.
// Following E from q must come back to q, which is below P, so the walk ends;
// and At is a permutation of 0..P-1 (the positions met on E's cycles,
// skipping those of P and above). On average at most four steps are taken.
//
// Inverse(p) walks the other way, with E's inverse D: for i = 5..0 in turn
// (L, R) = (R ^ F(i, L), L), and D(x) = (L << h) | R; Inverse(p) is the first
// of D(p), D(D(p)), ... below P, so Inverse(At(q)) = q.

#include <array>
#include <cstdint>

#include "problems/set_number.h"

namespace numoria {

class PositionShuffle {
 public:
  static constexpr int kRounds = 6;

  // A permutation of 0..count-1, its keys drawn from random. A count below 1
  // throws std::invalid_argument.
  PositionShuffle(std::int32_t count, SetRandom& random);

  std::int32_t Count() const { return count_; }

  // The position at place q (0..Count()-1) of the shuffled order.
  std::int32_t At(std::int32_t q) const;
  // The place of position p in the shuffled order: Inverse(At(q)) == q.
  std::int32_t Inverse(std::int32_t p) const;

 private:
  std::uint32_t Round(int i, std::uint32_t half) const;
  std::uint32_t Forward(std::uint32_t x) const;
  std::uint32_t Backward(std::uint32_t x) const;

  std::int32_t count_;
  int half_bits_ = 1;
  std::uint32_t mask_ = 1;
  std::array<std::uint32_t, kRounds> keys_{};
};

}  // namespace numoria
