// The cost of one message: LVM_GETITEMTEXTW sent with SendMessageW, the
// request the row comparator makes twice per comparison, to a plain
// list-view and to the same list-view subclassed by CTovrell (so through
// the framework's window procedure and message map as well). One
// iteration is one message, so the time per iteration is the time per
// message; it should not grow with the number of rows.
#include <benchmark/benchmark.h>

#include "bench_list.h"

namespace {

const int kCityColumn = 0;

void SendGetItemText(benchmark::State& state, bench::BenchList& list) {
  const int rows = static_cast<int>(state.range(0));
  list.EnsureFilled(rows, 100);
  HWND hwnd = list.ListWindow();
  WCHAR buffer[256] = {};
  LVITEMW item{};
  item.iSubItem = kCityColumn;
  item.pszText = buffer;
  item.cchTextMax = 256;
  int row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SendMessageW(hwnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
    benchmark::DoNotOptimize(buffer[0]);
    if (++row == rows) row = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SendMessagePlain(benchmark::State& state) { SendGetItemText(state, bench::SharedPlainList()); }
BENCHMARK(BM_SendMessagePlain)->Unit(benchmark::kNanosecond)->Arg(10000)->Arg(100000);

void BM_SendMessageSubclassed(benchmark::State& state) { SendGetItemText(state, bench::SharedList()); }
BENCHMARK(BM_SendMessageSubclassed)->Unit(benchmark::kNanosecond)->Arg(10000)->Arg(100000);

}  // namespace
