#pragma once
// The problem pool, the sheet table and the steps of one generation pass
// (the pass itself, which runs the problem types' rules, is in types/).

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "problems/problem.h"
#include "problems/random_source.h"

namespace numoria {

// Owns the pool that one generation pass fills and the table of 36 dealt
// sheets. The window owns one store for the whole run.
//
// Invariants: records are indexed from 1 (there is no record 0);
// PoolCount() is the number of records the current pass has appended and the
// index of the last one written; NextIndex() == PoolCount() + 1 after every
// append. Only AppendProblem changes PoolCount.
class ProblemStore {
 public:
  static constexpr std::int32_t kPoolCapacity = 1'000'000;
  static constexpr std::int32_t kClearedRecords = 100'000;
  static constexpr int kCounterBoxes = 13;

  explicit ProblemStore(RandomSource& random);
  ~ProblemStore();
  ProblemStore(const ProblemStore&) = delete;
  ProblemStore& operator=(const ProblemStore&) = delete;

  // Empties records 1..100,000 (observably: every record a pass can have
  // written or read).
  void ClearPool();
  // Writes the record at NextIndex, sets PoolCount, advances NextIndex and
  // sets the counter of type k (type 14 writes type 13's counter; the units'
  // types, 15 and above, have no counter box and leave them all alone).
  void AppendProblem(int type, const Problem& record) {
    At(next_index_) = record;
    Touch(next_index_);
    pool_count_ = next_index_;
    next_index_ = next_index_ + 1;
    // Type 14 shares the counter box of type 13.
    if (type <= kProblemTypes)
      counters_[static_cast<std::size_t>((type < kCounterBoxes ? type : kCounterBoxes) - 1)] = pool_count_;
  }
  // Swap shuffle with the partner range 1..PoolCount-1 (one short).
  void ShufflePool();
  // Fills R further blocks of PoolCount records behind the pool, reshuffling
  // records 1..PoolCount after each block.
  void ReplicatePool(int r);
  // Copies records 1..36 into slot q of the 36 sheets.
  void DealToSheets(int q);
  // Deals the pool to `slots` (m of them, in slot order) of every sheet:
  // the j-th of them on sheet s (0..35) gets record (s * m + j) mod
  // PoolCount + 1, so one sheet never holds a record twice while the pool
  // has at least m, and the records come round as evenly as they can;
  // except that a slot whose record is equal to a problem already on the
  // sheet takes the next one that is not (the rule in full is
  // problems/set_number.h's, "No equal problem twice").
  void DealRoundTheSlots(std::span<const int> slots);
  // The same deal from a list of `count` records that need not stand in the
  // pool: `record(i)` is the record at position i (1..count) of the list in
  // its dealing order. A list too long to write out is dealt this way, by
  // position.
  using RecordAt = std::function<Problem(std::int32_t)>;
  void DealRoundTheSlots(std::span<const int> slots, std::int32_t count, const RecordAt& record);
  // Slots 0..per_sheet-1 of every sheet from `record(sheet, slot)`, sheet
  // 0..35 and slot in sheet order; slots per_sheet..13 are emptied, so
  // nothing of an earlier deal stays behind them. A deal that knows the record
  // of every place (a column unit's, by position) writes its sheets this way;
  // the pool is not touched. per_sheet is 1..14.
  using RecordOfSlot = std::function<Problem(int, int)>;
  void PlaceOnSheets(int per_sheet, const RecordOfSlot& record);
  // Writes Random(8) + 1 into fields 0..11 of slots 0..13 of all 36 sheets.
  // A developer operation; nothing in the program calls it.
  void SampleFill();

  std::int32_t NextIndex() const { return next_index_; }
  void SetNextIndex(std::int32_t i) { next_index_ = i; }
  std::int32_t PoolCount() const { return pool_count_; }

  // Record i, 1-based; i must lie in 1..kPoolCapacity. The non-const form
  // counts as a write for ClearPool.
  const Problem& Record(std::int32_t i) const;
  Problem& Record(std::int32_t i);

  const SheetTable& Sheets() const { return sheets_; }
  const Sheet& SheetAt(int s) const { return sheets_[static_cast<std::size_t>(s)]; }

  // Counter box values of types 1..13 (index 0..12); 0 before the first pass.
  const std::array<std::int32_t, kCounterBoxes>& Counters() const { return counters_; }
  std::int32_t Counter(int box) const { return counters_[static_cast<std::size_t>(box - 1)]; }

  // The source every draw of the store and of the rules comes from.
  RandomSource& Rng() { return *random_; }

  // Lends the store another random source for as long as the scope lives:
  // a deal from a set number draws from that number's own source, and the
  // store's source is back, untouched, afterwards.
  class [[nodiscard]] RandomScope {
   public:
    RandomScope(ProblemStore& store, RandomSource& random) : store_(store), previous_(store.random_) {
      store_.random_ = &random;
    }
    ~RandomScope() { store_.random_ = previous_; }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

   private:
    ProblemStore& store_;
    RandomSource* previous_;
  };

 private:
  // Record i, asserted to lie in 1..kPoolCapacity.
  Problem& At(std::int32_t i) const {
    assert(i >= 1 && i <= kPoolCapacity && "pool index out of range");
    return pool_.get()[i];
  }
  // Raises the high-water mark that ClearPool empties up to.
  void Touch(std::int32_t last) {
    if (last > dirty_) dirty_ = last;
  }

  RandomSource* random_;  // never null
  struct PoolDeleter {
    void operator()(Problem* p) const;
  };
  std::unique_ptr<Problem, PoolDeleter> pool_;  // kPoolCapacity + 1 records
  std::int32_t next_index_ = 0;
  std::int32_t pool_count_ = 0;
  std::int32_t dirty_ = 0;  // highest record index written or read since the last clear
  SheetTable sheets_{};
  std::array<std::int32_t, kCounterBoxes> counters_{};
};

}  // namespace numoria
