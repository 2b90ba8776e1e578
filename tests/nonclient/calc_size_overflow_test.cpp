// WM_NCCALCSIZE's default answer for proposed rectangles at the ends of
// the int range: a client rectangle that is not inverted, computed
// without signed overflow (which the sanitizer build checks).
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

#include "test_window.h"

namespace {

TEST(CalcSizeOverflow, RectanglesAtTheEndsOfTheRange) {
  for (DWORD style : {DWORD(WS_POPUP), DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU), DWORD(WS_OVERLAPPEDWINDOW)}) {
    TestWindow window(style);
    const RECT proposals[] = {
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN},  // inverted
        {0, 0, INT_MAX, INT_MAX},
    };
    for (const RECT& proposed : proposals) {
      SCOPED_TRACE(testing::Message() << "style " << std::hex << style << std::dec << " rect " << proposed.left
                                      << "," << proposed.top << "," << proposed.right << "," << proposed.bottom);
      for (WPARAM calcValidRects : {WPARAM(FALSE), WPARAM(TRUE)}) {
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = params.rgrc[1] = params.rgrc[2] = proposed;
        DefWindowProcW(window.hwnd(), WM_NCCALCSIZE, calcValidRects, reinterpret_cast<LPARAM>(&params));
        const RECT& client = params.rgrc[0];
        EXPECT_LE(client.left, client.right);
        EXPECT_LE(client.top, client.bottom);
      }
    }
    // An ordinary rectangle still gets the frame taken off.
    RECT r{100, 100, 500, 400};
    DefWindowProcW(window.hwnd(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    RECT client{};
    GetClientRect(window.hwnd(), &client);
    EXPECT_EQ(r.right - r.left, client.right) << "same frame as the window's own 400x300";
  }
}

}  // namespace
