// EnableScrollBar: which arrows of a window's bars are disabled, kept in
// the bar's own state in the window record, and the answers that say
// whether anything changed.
#include <gtest/gtest.h>
#include <windows.h>

#include "window/window.h"

namespace {

// The window has both bars from the start and uses DefWindowProcW directly, so no code of the
// test's own touches their state.
HWND MakeWindow() {
  // A class name can be registered only once per module, so the static runs this on the first call
  // and later windows reuse the class.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = u"EnableScrollBarWindow";
    return RegisterClassExW(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExW(0, u"EnableScrollBarWindow", u"", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 10, 10, 200, 150,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The record is used without a null check, so the window must still exist.
UINT Disabled(HWND hwnd, int bar) { return rt::FindWindowRecord(hwnd)->scroll[bar].disabledArrows; }

TEST(EnableScrollBar, FlagsLiveInEachBarAndTheAnswerSaysWhetherTheyChanged) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(Disabled(hwnd, SB_HORZ), static_cast<UINT>(ESB_ENABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_ENABLE_BOTH));

  EXPECT_TRUE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_DISABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_HORZ), static_cast<UINT>(ESB_ENABLE_BOTH));
  EXPECT_FALSE(EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH));  // nothing changed

  // The vertical bar is already disabled; a change in one of the two bars is enough for TRUE.
  EXPECT_TRUE(EnableScrollBar(hwnd, SB_BOTH, ESB_DISABLE_BOTH));  // the horizontal bar changes
  EXPECT_EQ(Disabled(hwnd, SB_HORZ), static_cast<UINT>(ESB_DISABLE_BOTH));
  EXPECT_TRUE(EnableScrollBar(hwnd, SB_BOTH, ESB_ENABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_ENABLE_BOTH));

  // SB_CTL means a scroll bar control, which this window is not, so neither of its bars may
  // change.
  EXPECT_FALSE(EnableScrollBar(hwnd, SB_CTL, ESB_DISABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_ENABLE_BOTH));

  // Another window's bars are its own.
  HWND other = MakeWindow();
  EXPECT_TRUE(EnableScrollBar(other, SB_VERT, ESB_DISABLE_BOTH));
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_ENABLE_BOTH));

  DestroyWindow(other);
  // The bar was disabled before its window went away, so enabling it would have been a change: the
  // FALSE comes from the dead handle.
  EXPECT_FALSE(EnableScrollBar(other, SB_VERT, ESB_ENABLE_BOTH));
  DestroyWindow(hwnd);
}

TEST(EnableScrollBar, DisableNoScrollDisablesTheArrowsOfAnEmptyRangeAndEnablesThemAgain) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, nullptr);
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = 9;
  si.nPage = 20;  // the page covers the range: nothing to scroll
  SetScrollInfo(hwnd, SB_VERT, &si, FALSE);
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_DISABLE_BOTH));
  // Now 100 positions stand against a page of 20. The mask still holds SIF_DISABLENOSCROLL, and
  // the same flag that disabled the arrows enables them again.
  si.nMax = 99;
  SetScrollInfo(hwnd, SB_VERT, &si, FALSE);
  EXPECT_EQ(Disabled(hwnd, SB_VERT), static_cast<UINT>(ESB_ENABLE_BOTH));
  DestroyWindow(hwnd);
}

}  // namespace
