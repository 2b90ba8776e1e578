// Grouping: RebuildGroups over 10,000 and 100,000 rows with 100 distinct
// texts in the grouping column, and the frame painted after it. A rebuild
// reads every row once, so it should grow linearly; a frame paints only the
// visible part, so it should not grow with the row count.
#include <benchmark/benchmark.h>

#include <runtime_testing.h>

#include "bench_list.h"

namespace {

const int kCountryColumn = 2;
const int kDistinctCountries = 100;

void BM_RebuildGroups(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench::BenchList& list = bench::SharedList();
  list.EnsureFilled(rows, kDistinctCountries);
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.List().RebuildGroups(kCountryColumn));
    state.PauseTiming();
    rt::testing::PumpUntilIdle();  // the pending frame is not part of the rebuild
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RebuildGroups)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(100000);

void BM_PaintFrameAfterRebuild(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench::BenchList& list = bench::SharedList();
  list.EnsureFilled(rows, kDistinctCountries);
  for (auto _ : state) {
    state.PauseTiming();
    list.List().RebuildGroups(kCountryColumn);
    state.ResumeTiming();
    list.PaintFrame();
    state.PauseTiming();
    rt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PaintFrameAfterRebuild)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(100000);

}  // namespace
