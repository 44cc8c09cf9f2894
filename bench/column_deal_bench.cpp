// The class set of a column unit dealt by position: the set number's
// generator seeded, the shuffle's keys drawn, and 36 sheets of k problems
// read from the list, for each of the eight column lists with k = 10 and
// k = 6. A different set number each time, so seeding is part of the
// measure.

#include <benchmark/benchmark.h>

#include <string>

#include "problems/set_number.h"
#include "types/column_deal.h"
#include "types/column_lists.h"

namespace {

// state.range(0): the list's index in kColumnLists; state.range(1): the
// problems a sheet.
void BM_DealColumnSet(benchmark::State& state) {
  const numoria::ColumnList list = numoria::kColumnLists[static_cast<std::size_t>(state.range(0))];
  const int per_sheet = static_cast<int>(state.range(1));
  std::int32_t number = numoria::kFirstSetNumber;
  for (auto _ : state) {
    number = number == numoria::kLastSetNumber ? numoria::kFirstSetNumber : number + 1;
    auto set = numoria::DealColumnSet(list, number, per_sheet);
    benchmark::DoNotOptimize(set.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * numoria::kSheets * per_sheet);
  state.SetLabel(std::string(numoria::ColumnListName(list)) + " x" + std::to_string(per_sheet));
}
BENCHMARK(BM_DealColumnSet)
    ->ArgsProduct({benchmark::CreateDenseRange(0, numoria::kColumnListCount - 1, 1), {10, 6}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
