// One whole generation pass, and the deal of a set number: fourteen types
// enumerated, shuffled, replicated and dealt, about 270,000 candidates tested
// and 14,339 records appended; and the deal of a set number for each focus,
// its types alone enumerated, shuffled and dealt round their slots (the
// units of grades 1 to 3 among them, FocusNumber 6 to 12); and the deal round
// fourteen slots from a list of 810,000 problems that is never written out,
// each record made from its position as it is dealt.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "types/generation.h"

namespace {

void BM_GenerateProblems(benchmark::State& state) {
  numoria::SeededRandom random(12345);
  auto store = std::make_unique<numoria::ProblemStore>(random);
  numoria::GenerateProblems(*store);  // first touch of the pool's pages happens here
  for (auto _ : state) {
    numoria::GenerateProblems(*store);
    benchmark::DoNotOptimize(store->Sheets().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 14339);
}
BENCHMARK(BM_GenerateProblems)->Unit(benchmark::kMicrosecond);

// The class set of a set number on a reused store, a different number each
// time: seeding the set's generator is part of the measure.
void BM_DealSet(benchmark::State& state) {
  numoria::SeededRandom random(12345);
  auto store = std::make_unique<numoria::ProblemStore>(random);
  numoria::DealSet(*store, numoria::kFirstSetNumber);
  std::int32_t number = numoria::kFirstSetNumber;
  for (auto _ : state) {
    number = number == numoria::kLastSetNumber ? numoria::kFirstSetNumber : number + 1;
    numoria::DealSet(*store, number);
    benchmark::DoNotOptimize(store->Sheets().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 14339);
}
BENCHMARK(BM_DealSet)->Unit(benchmark::kMicrosecond);

// The focus set of a set number, for the focus numbered state.range(0)
// (FocusNumber; 0 is the fourteen-type set, as BM_DealSet).
void BM_DealFocusSet(benchmark::State& state) {
  const numoria::Focus focus = numoria::kFocuses[static_cast<std::size_t>(state.range(0))];
  numoria::SeededRandom random(12345);
  auto store = std::make_unique<numoria::ProblemStore>(random);
  numoria::DealSet(*store, numoria::kFirstSetNumber);  // touches every page a deal can use
  std::int32_t number = numoria::kFirstSetNumber;
  for (auto _ : state) {
    number = number == numoria::kLastSetNumber ? numoria::kFirstSetNumber : number + 1;
    numoria::DealSet(*store, number, focus);
    benchmark::DoNotOptimize(store->Sheets().data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(numoria::FocusName(focus)));
}
BENCHMARK(BM_DealFocusSet)->DenseRange(0, numoria::kFocusCount - 1)->Unit(benchmark::kMicrosecond);

// The deal by position: 36 sheets of fourteen slots from a list of 810,000
// sums a + b (a and b 100..999) made from the position alone.
void BM_DealByPosition(benchmark::State& state) {
  numoria::SeededRandom random(12345);
  auto store = std::make_unique<numoria::ProblemStore>(random);
  constexpr int kSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  constexpr std::int32_t kCount = 900 * 900;
  std::int32_t offset = 0;
  for (auto _ : state) {
    offset = (offset + 7919) % kCount;
    store->DealRoundTheSlots(kSlots, kCount, [offset](std::int32_t i) {
      const std::int32_t n = (i - 1 + offset) % kCount;
      numoria::Problem p;
      p[0] = 100 + n / 900;
      p[1] = 100 + n % 900;
      p[6] = p[0] + p[1];
      return p;
    });
    benchmark::DoNotOptimize(store->Sheets().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DealByPosition)->Unit(benchmark::kMicrosecond);

}  // namespace
