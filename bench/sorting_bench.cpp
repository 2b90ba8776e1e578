// Sorting: the row sort (LVM_SORTITEMSEX with CompareItemsByColumnText,
// through SortByColumn with group view off) and the grouped header click
// (regroup and group sort, SortByColumn with group view on), over 10,000
// and 100,000 rows. The row comparator reads both cell texts at every
// comparison, so the row sort should grow like n log n.
#include <benchmark/benchmark.h>

#include <runtime_testing.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "bench_list.h"

namespace {

const int kCityColumn = 0;
const int kCountryColumn = 2;

// Rows inserted in a shuffled order and sorted by the city column, whose
// texts are all distinct; every iteration sorts a freshly filled list.
void BM_SortRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench::BenchList& list = bench::SharedList();
  for (auto _ : state) {
    state.PauseTiming();
    list.Fill(rows, 100, /*shuffled=*/true);
    state.ResumeTiming();
    benchmark::DoNotOptimize(list.List().SortByColumn(kCityColumn, true));
    state.PauseTiming();
    list.RowsReordered();
    rt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortRows)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(100000);

// What the row comparator does at every comparison, without the sort: read
// one cell text through LVM_GETITEMTEXTW, here once per row in a random
// order. Its growth 100k/10k above 10x is the cost of the larger data no
// longer fitting the caches; the row sort pays the same per text read.
void BM_ReadCellTextsRandomOrder(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench::BenchList& list = bench::SharedList();
  list.EnsureFilled(rows, 100, /*shuffled=*/true);
  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(54321));
  HWND hwnd = list.ListWindow();
  for (auto _ : state) {
    for (int row : order) {
      WCHAR buffer[256] = {};
      LVITEMW item{};
      item.iSubItem = kCityColumn;
      item.pszText = buffer;
      item.cchTextMax = 256;
      SendMessageW(hwnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
      benchmark::DoNotOptimize(buffer[0]);
    }
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReadCellTextsRandomOrder)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(100000);

// A header click on the country column while grouped: regroup by it, collect
// the group titles and sort the groups. Each click regroups from nothing, so
// every iteration does the same work.
void BM_SortGroupedClick(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int distinct = static_cast<int>(state.range(1));
  bench::BenchList& list = bench::SharedList();
  list.EnsureFilled(rows, distinct, /*shuffled=*/true);
  list.List().RebuildGroups(kCountryColumn);  // group view on, as after start-up
  rt::testing::PumpUntilIdle();
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.List().SortByColumn(kCountryColumn, true));
    state.PauseTiming();
    rt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortGroupedClick)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"rows", "distinct"})
    ->Args({10000, 100})
    ->Args({100000, 100})
    ->Args({10000, 10000})
    ->Args({100000, 10000});

}  // namespace
