// MulDiv, the last-error value and the process pseudo handle.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <thread>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndFailsOnZeroOrOverflow) {
  struct Case {
    int number, numerator, denominator, expected;
  } cases[] = {
      {8, 96, 72, 11},         // 8 pt at 96 DPI
      {9, 96, 72, 12},
      {320, 6, 4, 480},        // dialog units to pixels
      {200, 13, 8, 325},
      {5, 1, 2, 3},            // 2.5 -> 3
      {-5, 1, 2, -3},          // -2.5 -> -3
      {5, -1, 2, -3},
      {-5, -1, -2, -3},
      {7, 1, 3, 2},            // 2.33 -> 2
      {-7, 1, 3, -2},
      {3, 1, 2, 2},            // 1.5 -> 2
      {1, 1, 3, 0},
      {0, 5, 7, 0},
      {10, 10, 0, -1},         // zero denominator
      {INT_MAX, 2, 1, -1},     // overflow
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MIN, -1, 1, -1},    // the magnitude does not fit
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the 64-bit product keeps it exact
      {46341, 46341, 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

TEST(LastError, IsPerThread) {
  SetLastError(1234);
  DWORD other = 0;
  std::thread t([&] {
    SetLastError(77);
    other = GetLastError();
  });
  t.join();
  EXPECT_EQ(other, 77u);
  EXPECT_EQ(GetLastError(), 1234u);
}

TEST(Process, PseudoHandle) {
  EXPECT_EQ(GetCurrentProcess(), reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)));
  OutputDebugStringW(nullptr);  // ignored, not a crash
}

}  // namespace
