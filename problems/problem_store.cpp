#include "problems/problem_store.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace numoria {

void ProblemStore::PoolDeleter::operator()(Problem* p) const { std::free(p); }

// The pool is taken from calloc once for the life of the store: the pages are
// zero on first touch, so the part of the pool no pass reaches costs no
// memory. Record 0 exists in memory but is never used.
ProblemStore::ProblemStore(RandomSource& random)
    : random_(&random),
      pool_(static_cast<Problem*>(std::calloc(static_cast<std::size_t>(kPoolCapacity) + 1, sizeof(Problem)))) {
  if (!pool_) throw std::bad_alloc();
}

ProblemStore::~ProblemStore() = default;

const Problem& ProblemStore::Record(std::int32_t i) const { return At(i); }

Problem& ProblemStore::Record(std::int32_t i) {
  Problem& r = At(i);
  Touch(i);
  return r;
}

// Empties records 1..100,000. Only records up to the high-water mark can be
// non-zero, so clearing those is the same as clearing all 100,000; records
// above 100,000 are left alone either way.
void ProblemStore::ClearPool() {
  const std::int32_t last = dirty_ < kClearedRecords ? dirty_ : kClearedRecords;
  if (last > 0) std::memset(static_cast<void*>(pool_.get() + 1), 0, static_cast<std::size_t>(last) * sizeof(Problem));
  dirty_ = 0;
}

// Swap shuffle whose partner is drawn from 1..PoolCount-1, one short of the
// whole pool: the last record is never picked as a partner and moves only at
// the final step. Every call draws exactly PoolCount numbers.
void ProblemStore::ShufflePool() {
  const std::int32_t n = pool_count_;
  if (n <= 0) return;
  assert(n <= kPoolCapacity);
  Touch(n);
  Problem* const pool = pool_.get();
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t j = random_->Random(n - 1) + 1;
    assert(j >= 1 && j <= n);
    std::swap(pool[i], pool[j]);
  }
}

// Block r (records r*P+1 .. r*P+P) receives the order records 1..P have
// before the r-th copy; records 1..P are reshuffled after every copy.
void ProblemStore::ReplicatePool(int r) {
  const std::int32_t p = pool_count_;
  if (p <= 0 || r <= 0) return;
  assert(static_cast<std::int64_t>(r + 1) * p <= kPoolCapacity);
  Problem* const pool = pool_.get();
  for (std::int32_t block = 1; block <= r; ++block) {
    Touch(block * p + p);
    std::memcpy(static_cast<void*>(pool + block * p + 1), pool + 1, static_cast<std::size_t>(p) * sizeof(Problem));
    ShufflePool();
  }
}

void ProblemStore::DealToSheets(int q) {
  assert(q >= 0 && q < kSlotsPerSheet);
  Touch(kSheets);
  const Problem* const pool = pool_.get();
  for (int s = 0; s < kSheets; ++s) {
    Slot& slot = sheets_[static_cast<std::size_t>(s)][static_cast<std::size_t>(q)];
    const Problem& rec = pool[s + 1];
    for (int f = 0; f < 12; ++f) slot[static_cast<std::size_t>(f)] = rec[f];
  }
}

void ProblemStore::DealRoundTheSlots(std::span<const int> slots) {
  const std::int32_t p = pool_count_;
  if (p <= 0 || slots.empty()) return;
  Touch(p);
  const Problem* const pool = pool_.get();
  DealRoundTheSlots(slots, p, [pool](std::int32_t i) { return pool[i]; });
}

// Slot by slot in slot order, as set_number.h describes: a slot keeps the
// record at its own position unless that record equals the problem of an
// earlier slot of the sheet; then it takes the first record after its
// position, wrapping round the list, that equals neither a problem an earlier
// slot ended with nor the record at a later slot's own position. A moved
// record therefore never makes a later slot move, and the slots that move are
// exactly those whose own record repeats an earlier one's.
void ProblemStore::DealRoundTheSlots(std::span<const int> slots, std::int32_t count, const RecordAt& record) {
  const auto m = static_cast<std::int32_t>(slots.size());
  if (count <= 0 || m == 0) return;
  assert(m <= kProblemTypes);
  std::array<Problem, kProblemTypes> own{};    // the record at each slot's own position
  std::array<Problem, kProblemTypes> dealt{};  // what each slot ends with
  const auto seen_before = [&](const Problem& p, std::int32_t j) {
    for (std::int32_t i = 0; i < j; ++i)
      if (dealt[static_cast<std::size_t>(i)] == p) return true;
    return false;
  };
  const auto own_later = [&](const Problem& p, std::int32_t j) {
    for (std::int32_t i = j + 1; i < m; ++i)
      if (own[static_cast<std::size_t>(i)] == p) return true;
    return false;
  };
  for (std::int32_t s = 0; s < kSheets; ++s) {
    for (std::int32_t j = 0; j < m; ++j) own[static_cast<std::size_t>(j)] = record((s * m + j) % count + 1);
    for (std::int32_t j = 0; j < m; ++j) {
      const auto uj = static_cast<std::size_t>(j);
      dealt[uj] = own[uj];
      if (!seen_before(own[uj], j)) continue;
      const std::int32_t position = (s * m + j) % count;  // 0-based
      for (std::int32_t step = 1; step < count; ++step) {
        const Problem next = record((position + step) % count + 1);
        if (!seen_before(next, j) && !own_later(next, j)) {
          dealt[uj] = next;
          break;
        }
      }
      // A list with fewer than 2m - 1 different problems could leave no
      // record to move to; no list is that short (every list that holds
      // equal problems holds thousands of different ones), and the slot
      // would then keep its own record.
    }
    for (std::int32_t j = 0; j < m; ++j) {
      const int q = slots[static_cast<std::size_t>(j)];
      assert(q >= 0 && q < kSlotsPerSheet);
      Slot& slot = sheets_[static_cast<std::size_t>(s)][static_cast<std::size_t>(q)];
      const Problem& rec = dealt[static_cast<std::size_t>(j)];
      for (int f = 0; f < 12; ++f) slot[static_cast<std::size_t>(f)] = rec[f];
    }
  }
}

void ProblemStore::PlaceOnSheets(int per_sheet, const RecordOfSlot& record) {
  assert(per_sheet >= 1 && per_sheet <= kProblemTypes);
  for (int s = 0; s < kSheets; ++s) {
    Sheet& sheet = sheets_[static_cast<std::size_t>(s)];
    for (int q = 0; q < kProblemTypes; ++q) {
      Slot& slot = sheet[static_cast<std::size_t>(q)];
      slot.fill(0);
      if (q >= per_sheet) continue;
      const Problem rec = record(s, q);
      for (int f = 0; f < 12; ++f) slot[static_cast<std::size_t>(f)] = rec[f];
    }
  }
}

void ProblemStore::SampleFill() {
  for (auto& sheet : sheets_)
    for (int k = 0; k < kProblemTypes; ++k)
      for (int f = 0; f < 12; ++f)
        sheet[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] = random_->Random(8) + 1;
}

}  // namespace numoria
