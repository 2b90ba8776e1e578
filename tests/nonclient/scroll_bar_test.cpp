// Window scroll bars: the state rules of SetScrollInfo and friends, the
// bar appearing and going away with the range, and the mouse on arrows,
// page areas and thumb.
//
// Not covered yet: held-button repeat (not provided), SB_CTL controls.
#include <gtest/gtest.h>
#include <windows.h>

#include "nonclient/frame_layout.h"
#include "nonclient/scroll_layout.h"
#include "test_window.h"
#include "window/window.h"

namespace {

// Fills in cbSize, which the scroll functions check, and leaves the rest at 0 so that
// Info(SIF_ALL) can serve as a plain read request. Only the fields named in the mask count when
// setting.
SCROLLINFO Info(UINT mask, int minPos = 0, int maxPos = 0, UINT page = 0, int pos = 0) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = mask;
  si.nMin = minPos;
  si.nMax = maxPos;
  si.nPage = page;
  si.nPos = pos;
  return si;
}

SCROLLINFO Read(HWND hwnd, int bar) {
  SCROLLINFO si = Info(SIF_ALL);
  EXPECT_TRUE(GetScrollInfo(hwnd, bar, &si));
  return si;
}

TEST(ScrollInfo, ClampingTable) {
  TestWindow window(WS_POPUP | WS_VISIBLE, RECT{50, 50, 350, 250});
  HWND hwnd = window.hwnd();
  struct Case {
    const char* name;
    int minPos, maxPos;
    UINT page;
    int pos;
    UINT expectedPage;
    int expectedPos;
    bool visible;
  };
  // The highest position is max - page + 1 when there is a page: 100 - 10 + 1 = 91, so 95 is cut
  // to 91. A page of 0 or 1 allows max itself. The page is first cut to the size of the range, so
  // 50 on 0 to 9 becomes 10. The bar shows only while there is more than one position: page 99 of
  // 100 leaves 0 and 1, page 100 leaves 0 alone.
  const Case cases[] = {
      {"inside the range", 0, 100, 10, 50, 10, 50, true},
      {"position capped by the page", 0, 100, 10, 95, 10, 91, true},
      {"page 1 allows max", 0, 100, 1, 100, 1, 100, true},
      {"no page allows max", 0, 100, 0, 150, 0, 100, true},
      {"below the minimum", 10, 100, 20, -5, 20, 10, true},
      {"page larger than the range", 0, 9, 50, 3, 10, 0, false},
      {"page equals the range", 0, 99, 100, 7, 100, 0, false},
      {"page one less than the range", 0, 99, 99, 7, 99, 1, true},
      {"empty range", 5, 5, 0, 9, 0, 5, false},
      {"negative range", -50, -10, 5, -20, 5, -20, true},
  };
  for (const Case& c : cases) {
    SCROLLINFO si = Info(SIF_RANGE | SIF_PAGE | SIF_POS, c.minPos, c.maxPos, c.page, c.pos);
    // The return value is the position after clamping, not the one asked for. Each case sets
    // range, page and position, so nothing remains from the previous one.
    int returned = SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
    SCROLLINFO back = Read(hwnd, SB_VERT);
    EXPECT_EQ(returned, c.expectedPos) << c.name;
    EXPECT_EQ(back.nPos, c.expectedPos) << c.name;
    EXPECT_EQ(back.nPage, c.expectedPage) << c.name;
    EXPECT_EQ(back.nMin, c.minPos) << c.name;
    EXPECT_EQ(back.nMax, c.maxPos) << c.name;
    // The window starts without WS_VSCROLL; the style bit itself comes and goes with the need for
    // the bar.
    EXPECT_EQ((GetWindowLongW(hwnd, GWL_STYLE) & WS_VSCROLL) != 0, c.visible) << c.name;
  }
}

TEST(ScrollInfo, PositionFunctionsAndFailures) {
  TestWindow window(WS_POPUP | WS_VISIBLE, RECT{50, 50, 350, 250});
  HWND hwnd = window.hwnd();
  EXPECT_TRUE(SetScrollRange(hwnd, SB_HORZ, 0, 200, FALSE));
  EXPECT_EQ(SetScrollPos(hwnd, SB_HORZ, 40, TRUE), 0);  // previous position
  // The return value is the old position, 40, while 500 is stored as 200, the maximum, because no
  // page was set.
  EXPECT_EQ(SetScrollPos(hwnd, SB_HORZ, 500, TRUE), 40);
  EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 200);
  int lo = -1, hi = -1;
  EXPECT_TRUE(GetScrollRange(hwnd, SB_HORZ, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 200);
  // Only the position changes: the range stays.
  SCROLLINFO si = Info(SIF_POS, 0, 0, 0, 10);
  // The mask names only the position, so the zeros given for range and page are ignored.
  EXPECT_EQ(SetScrollInfo(hwnd, SB_HORZ, &si, TRUE), 10);
  EXPECT_EQ(Read(hwnd, SB_HORZ).nMax, 200);

  // A made-up value that stands for no window; every call on it must fail without touching a
  // record.
  HWND dead = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7777));
  SCROLLINFO any = Info(SIF_ALL);
  EXPECT_EQ(SetScrollInfo(dead, SB_VERT, &any, TRUE), 0);
  EXPECT_FALSE(GetScrollInfo(dead, SB_VERT, &any));
  EXPECT_FALSE(GetScrollInfo(hwnd, SB_CTL, &any));
  EXPECT_FALSE(GetScrollInfo(hwnd, SB_VERT, nullptr));
  EXPECT_EQ(SetScrollInfo(hwnd, SB_VERT, nullptr, TRUE), 0);
  EXPECT_EQ(GetScrollPos(dead, SB_VERT), 0);
  // A range whose minimum lies above its maximum is refused.
  EXPECT_FALSE(SetScrollRange(hwnd, SB_VERT, 10, 5, TRUE));
  EXPECT_FALSE(ShowScrollBar(dead, SB_BOTH, TRUE));
  SCROLLINFO badSize = Info(SIF_ALL);
  badSize.cbSize = 3;
  EXPECT_FALSE(GetScrollInfo(hwnd, SB_HORZ, &badSize));
}

// A bar that appears or goes away changes the client area, and the
// window hears of its new size.
TEST(ScrollInfo, VisibilityChangesClientArea) {
  // A bare popup has no frame, so the client area starts out as the full 300 by 200.
  TestWindow window(WS_POPUP | WS_VISIBLE, RECT{50, 50, 350, 250});
  HWND hwnd = window.hwnd();
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300);

  SCROLLINFO si = Info(SIF_RANGE | SIF_PAGE, 0, 99, 20);
  // 100 positions with a page of 20 need a bar, and its width comes off the client area at once.
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300 - GetSystemMetrics(SM_CXVSCROLL));
  auto sizes = window.Find(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(LOWORD(sizes.back().lParam), 300 - GetSystemMetrics(SM_CXVSCROLL));

  // SIF_DISABLENOSCROLL keeps an unneeded bar, disabled.
  si = Info(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 9, 20);
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
  EXPECT_NE(GetWindowLongW(hwnd, GWL_STYLE) & WS_VSCROLL, 0);

  si = Info(SIF_RANGE | SIF_PAGE, 0, 9, 20);
  // The same range and page as before, but without SIF_DISABLENOSCROLL, so this time the bar goes
  // away.
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300);

  // Shows both bars although the vertical one has nothing to scroll: an explicit request does not
  // depend on the range.
  ShowScrollBar(hwnd, SB_BOTH, TRUE);
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(client.bottom, 200 - GetSystemMetrics(SM_CYHSCROLL));
}

// A live window with a vertical bar of range 0 to 99 and page 20, so positions run from 0 to 80,
// starting at 0.
class ScrollMouseTest : public ::testing::Test {
 protected:
  ScrollMouseTest() : window(WS_POPUP | WS_VISIBLE, RECT{50, 50, 350, 250}) {
    SCROLLINFO si = Info(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 0);
    SetScrollInfo(window.hwnd(), SB_VERT, &si, TRUE);
    // Showing the bar causes messages of its own; they are pumped and cleared so that the log
    // holds only what the mouse brings about.
    rt::testing::PumpUntilIdle();
    window.log().Clear();
  }
  // Lays the bar out afresh from the window's current record and moves its parts from window to
  // screen coordinates, which the mouse helpers expect.
  rt::nonclient::ScrollBarLayout Bar() {
    rt::Window* w = rt::FindWindowRecord(window.hwnd());
    auto frame = rt::nonclient::LayoutOfWindow(w);
    auto bar = rt::nonclient::LayoutScrollBar(frame.vscroll, true, w->scroll[SB_VERT], false);
    POINT o = rt::WindowOriginOnScreen(w);
    for (RECT* r : {&bar.arrowBefore, &bar.arrowAfter, &bar.thumb, &bar.pageBefore, &bar.pageAfter, &bar.track})
      OffsetRect(r, o.x, o.y);
    return bar;
  }
  // The scroll code is in the low word of wParam; the high word carries the position during a
  // thumb drag.
  std::vector<int> ScrollCodes() {
    std::vector<int> codes;
    for (const Message& m : window.Find(WM_VSCROLL)) codes.push_back(LOWORD(m.wParam));
    return codes;
  }
  TestWindow window;
};

TEST_F(ScrollMouseTest, ArrowsAndPagesSendOneStepThenEnd) {
  struct Case {
    const char* name;
    // A part is named by member pointer, not by rectangle, because the rectangle is looked up on
    // the live window when the case runs. The page area above the thumb has no case: at position 0
    // the thumb touches the upper arrow and that area is empty.
    RECT rt::nonclient::ScrollBarLayout::*part;
    int code;
  };
  const Case cases[] = {
      {"down arrow", &rt::nonclient::ScrollBarLayout::arrowAfter, SB_LINEDOWN},
      {"up arrow", &rt::nonclient::ScrollBarLayout::arrowBefore, SB_LINEUP},
      {"page below the thumb", &rt::nonclient::ScrollBarLayout::pageAfter, SB_PAGEDOWN},
  };
  for (const Case& c : cases) {
    window.log().Clear();
    rt::testing::Click(CenterOf(Bar().*c.part));
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(ScrollCodes(), (std::vector<int>{c.code, SB_ENDSCROLL})) << c.name;
    for (const Message& m : window.Find(WM_VSCROLL)) EXPECT_EQ(m.lParam, 0) << c.name;
  }
  // The bar captures the mouse while a button is held, and must have let go of it after the last
  // click.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollMouseTest, ThumbDragTracksThenSetsPosition) {
  RECT thumb = Bar().thumb;
  ASSERT_FALSE(IsRectEmpty(&thumb));
  RECT track = Bar().track;
  POINT grab = CenterOf(thumb);
  rt::testing::MouseMove(grab);
  rt::testing::MouseDown(grab);
  // The move of 20 pixels gives the first SB_THUMBTRACK, whose position must already be above 0.
  rt::testing::MouseMove(POINT{grab.x, grab.y + 20});
  rt::testing::MouseMove(POINT{grab.x, track.bottom + 50});  // past the end: the last position
  rt::testing::MouseUp(POINT{grab.x, track.bottom + 50});
  rt::testing::PumpUntilIdle();
  auto messages = window.Find(WM_VSCROLL);
  // At least two track messages, then the final position and the end of scrolling. The last two
  // are counted from the back, so extra track messages do no harm.
  ASSERT_GE(messages.size(), 4u);
  EXPECT_EQ(LOWORD(messages[0].wParam), SB_THUMBTRACK);
  EXPECT_GT(HIWORD(messages[0].wParam), 0);
  EXPECT_EQ(LOWORD(messages[messages.size() - 2].wParam), SB_THUMBPOSITION);
  EXPECT_EQ(HIWORD(messages[messages.size() - 2].wParam), 80);  // max - page + 1
  EXPECT_EQ(LOWORD(messages.back().wParam), SB_ENDSCROLL);
  // The window did not move the bar itself: the position is unchanged,
  // and tracking has ended.
  EXPECT_EQ(GetScrollPos(window.hwnd(), SB_VERT), 0);
  // Outside a drag the track position is the same as the current one, here 0.
  SCROLLINFO si = Info(SIF_TRACKPOS);
  GetScrollInfo(window.hwnd(), SB_VERT, &si);
  EXPECT_EQ(si.nTrackPos, 0);
}

// Checks the geometry alone, on a hand-made state without a window.
TEST(ScrollLayout, ThumbFollowsPosition) {
  rt::ScrollBarState s;
  s.minPos = 0;
  s.maxPos = 99;
  s.page = 25;
  RECT bar{0, 0, 17, 217};
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  const int track = 217 - 2 * arrow;
  s.pos = 0;
  auto top = rt::nonclient::LayoutScrollBar(bar, true, s, false);
  EXPECT_EQ(top.thumb.top, arrow);
  // With arrows of 17 the track is 217 - 34 = 183, and the thumb (183 * 25 + 50) / 100 = 46.
  EXPECT_EQ(top.thumb.bottom - top.thumb.top, (track * 25 + 50) / 100);  // page / range of the track, rounded
  s.pos = 75;
  auto bottom = rt::nonclient::LayoutScrollBar(bar, true, s, false);
  // 75 is the last position, 99 - 25 + 1, so the thumb must rest on the lower arrow with no gap.
  EXPECT_EQ(bottom.thumb.bottom, 217 - arrow);
  // The reverse way: a thumb's top edge must give back the position it was laid out from, at both
  // ends of the track.
  EXPECT_EQ(rt::nonclient::PositionForThumb(bottom, s, bottom.thumb.top), 75);
  EXPECT_EQ(rt::nonclient::PositionForThumb(bottom, s, top.thumb.top), 0);
  // Nothing to scroll, or disabled arrows: no thumb.
  s.page = 100;
  RECT noThumb = rt::nonclient::LayoutScrollBar(bar, true, s, false).thumb;
  EXPECT_TRUE(IsRectEmpty(&noThumb));
  s.page = 25;
  // The page is back at 25, so only the last argument can be what turns the bar off.
  EXPECT_FALSE(rt::nonclient::LayoutScrollBar(bar, true, s, true).enabled);
}

}  // namespace
