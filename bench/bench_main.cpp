// Benchmark entry point: the benchmarks run on the headless host, so the
// figures do not depend on an X server.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <commctrl.h>

#include <runtime_testing.h>

int main(int argc, char** argv) {
  rt::testing::UseHeadlessHost();
  InitCommonControls();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
