#pragma once
// Set numbers: six digits that name one class set, the 36 sheets a deal
// makes. The same number deals the same 36 sheets on every build and every
// machine, so a teacher can print sheet 12 of set 482913 again next month,
// or its answers, and get exactly what the class has.

#include <array>
#include <cstdint>

#include "problems/random_source.h"

namespace numoria {

inline constexpr std::int32_t kFirstSetNumber = 100000;
inline constexpr std::int32_t kLastSetNumber = 999999;

// Whether n lies in kFirstSetNumber..kLastSetNumber.
bool IsSetNumber(std::int64_t n);

// A fresh set number, uniformly chosen from the range, from the system's
// entropy source mixed with the clock.
std::int32_t NewSetNumber();

// The random source a set number deals with. Everything about it is fixed
// here, so that another implementation can reproduce its draws exactly; the
// standard library's engines and distributions are not used, since their
// results may differ between library versions.
//
// Seeding (SplitMix64, Steele, Lea and Flood): with x the set number as an
// unsigned 64-bit value (sign-extended two's complement, were it negative), two outputs of SplitMix64 are taken, each
// by
//     x += 0x9E3779B97F4A7C15
//     z = x
//     z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//     z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//     output z ^ (z >> 31)
// (all arithmetic modulo 2^64). The first output a gives s0 = low 32 bits
// of a, s1 = high 32 bits of a; the second output b gives s2 = low 32 bits
// of b, s3 = high 32 bits of b. Should all four words be zero, s0 becomes 1.
//
// Words (xoshiro128**, Blackman and Vigna), on 32-bit unsigned words with
// rotl(v, k) = (v << k) | (v >> (32 - k)):
//     result = rotl(s1 * 5, 7) * 9
//     t = s1 << 9
//     s2 ^= s0; s3 ^= s1; s1 ^= s2; s0 ^= s3
//     s2 ^= t
//     s3 = rotl(s3, 11)
//     output result
//
// Random(n), for n >= 1 (Lemire's multiply-shift with rejection): draw a
// word w and form the 64-bit product m = w * n; let low = m mod 2^32. If
// low < n, let threshold = (2^32 - n) mod n and, while low < threshold, draw
// a new word and form m and low again. The result is m >> 32, which is
// uniform over 0..n-1. For n <= 0 the result is 0 and no word is drawn.
//
// The class set (DealSet in types/generation.h) is named by the set number
// and a focus (problems/focus.h), and its 36 sheets follow from the two:
//
// - Focus All, the fourteen-type set: the generation pass with every draw
//   from this generator: for types 1..14 in turn the pool is cleared, the
//   type's rule appends its problems (type 14's rule draws Random(10) for
//   each candidate), the pool is shuffled, the pools of types 4, 5 and 11
//   are replicated 5, 8 and 5 times (each copy followed by a shuffle), and
//   records 1..36 go to the type's slot (type - 1) of sheets 0..35.
// - Any other focus, with types L[0..n-1] ascending: slot k (0..13) of
//   every sheet shows type L[k mod n]. The generator runs the pass of the
//   focus's types only, in ascending order, each the same three steps:
//   clear, the type's rule, shuffle; nothing is replicated. Then type T's m
//   slots (the slots k with L[k mod n] = T, ascending; m is 14 / n, or one
//   more for the first 14 mod n types of L) are dealt from its P shuffled
//   records: the j-th of them (j = 0..m-1) on sheet s (0..35) gets record
//   (s * m + j) mod P + 1, its own position, but for the rule of equal
//   problems below. The next type's pass begins on the generator where this
//   one's shuffle left it. Every P is at least m, so a sheet never shows one
//   record twice; the short pools (types 4, 5 and 11) come round as evenly
//   as they can across the 36 sheets.
// - A unit of one type of its own (types 15 to 21, problems/focus.h) is
//   such a focus with n = 1 and m = 14: its type's list in rule order,
//   shuffled, and sheet s's slot j (0..13) takes the record at position
//   (14 * s + j) mod P + 1 of the shuffled list. P is at least 36, so one
//   sheet never shows a record twice, and a class set deals every record
//   of the list once before it deals any a second time. The deal reads the
//   list only position by position, so a list too long to write out can be
//   dealt from the record of each position as it is needed
//   (ProblemStore::DealRoundTheSlots with a record for each position).
// - A column unit (types 22 to 29, problems/focus.h, IsColumnFocus) shows k
//   problems a sheet, k = FocusProblemsPerSheet (10, or 6 for multiplying
//   by two digits and for long division), in slots 0..k-1; slots k..13 stay
//   empty (all zero). Its list (types/column_lists.h, ColumnList in the
//   order of the focuses: column-add-2 is Add2, ..., long-division-2 is
//   LongDivision2) holds P problems, never written out: a fresh SetRandom
//   of the set number gives its first six words, in order, as the round keys
//   of the position shuffle of P (problems/position_shuffle.h), and nothing
//   else is drawn; slot j (0..k-1) of sheet s (0..35) shows the record at
//   list position At((k * s + j) mod P) of that shuffle (ColumnDeal,
//   types/column_deal.h). The class set takes places 0..36k - 1 of the
//   shuffled order, each once, and every P is far above 36 x 14, so one class
//   set never shows a problem twice; a list holds each problem once, so the
//   rule of equal problems below never moves a slot. The pool, the counters
//   and the store's own source are not touched.
//
// No equal problem twice. Two different records of type 14's list may be
// equal (two candidates drawn to the same form), so a sheet of the
// whole-numbers focus could show one problem twice. The slots of one type
// on one sheet are therefore settled in slot order (j = 0..m-1):
// - slot j keeps the record at its own position p_j unless that record is
//   equal (all twelve fields) to the record an earlier slot j' < j of the
//   sheet ended with;
// - if it is, slot j takes the record at the first of the positions p_j + 1,
//   p_j + 2, ... (after P comes 1 again) whose record is equal neither to
//   the record an earlier slot of the sheet ended with nor to the record at
//   a later slot's own position p_k (k > j).
// A moved slot thus never takes a later slot's problem, so the later slots
// keep their own positions unless their own record repeats an earlier one:
// exactly the slots that would have repeated a problem move, every other
// slot, and every sheet without a repeat, is dealt as without the rule. A
// record is always found, since every list that holds equal problems holds
// far more than 2m - 1 different ones. Slots of different types never show
// equal problems, and the fourteen-type set has one slot a type, so the
// rule never changes it.
//
// The shuffle of P records draws, for i = 1..P, j = Random(P - 1) + 1 and
// exchanges records i and j (records are numbered from 1).
class SetRandom final : public RandomSource {
 public:
  explicit SetRandom(std::int32_t set_number);

  std::int32_t Random(std::int32_t n) override;
  // The next raw word of the generator.
  std::uint32_t NextWord();

 private:
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace numoria
