// Sends LVM_GETITEMTEXTW a given number of times to a list-view of 1,000
// generated rows, plain or subclassed by CTovrell, so that the instructions
// of one message can be counted reproducibly:
//
//   valgrind --tool=callgrind --toggle-collect=SendTextRequests tovrell_message_cost subclassed 100000
//
// counts only what runs inside SendTextRequests; its total divided by the
// count is the cost of one message (framework and runtime, the text copy
// and the loop around the call included). Runs on the headless host.
#include <windows.h>
#include <commctrl.h>

#include <runtime_testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench_list.h"

extern "C" __attribute__((noinline)) LRESULT SendTextRequests(HWND list, int count) {
  WCHAR buffer[256] = {};
  LVITEMW item{};
  item.pszText = buffer;
  item.cchTextMax = 256;
  LRESULT total = 0;
  for (int i = 0; i < count; ++i)
    total += SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(i % 1000), reinterpret_cast<LPARAM>(&item));
  return total;
}

int main(int argc, char** argv) {
  const bool subclassed = argc > 1 && std::strcmp(argv[1], "subclassed") == 0;
  if (argc < 2 || (!subclassed && std::strcmp(argv[1], "plain") != 0)) {
    std::fprintf(stderr, "usage: %s plain|subclassed [COUNT]\n", argv[0]);
    return 2;
  }
  const int count = argc > 2 ? std::atoi(argv[2]) : 100000;
  rt::testing::UseHeadlessHost();
  InitCommonControls();
  bench::BenchList list(subclassed ? bench::BenchList::Kind::Subclassed : bench::BenchList::Kind::Plain);
  list.Fill(1000, 100);
  const LRESULT units = SendTextRequests(list.ListWindow(), count);
  std::printf("%d messages, %lld units copied\n", count, static_cast<long long>(units));
  return 0;
}
