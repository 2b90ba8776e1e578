// Windows larger than one drawing surface can be (32767 pixels a side, or
// more pixels than the surface budget): the window keeps the size it was
// given, paints what its surface holds (the top-left part) and answers
// every geometry question with its real size.
#include <climits>

#include "window_fixture.h"

namespace window_test {
namespace {

class HugeWindow : public WindowTest {
 protected:
  // A top-level popup without a frame, so the window and client sizes agree.
  HWND Popup(int x, int y, int cx, int cy) {
    return Track(CreateWindowExW(0, ClassName(), u"huge", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr, nullptr,
                                 nullptr, nullptr));
  }

  static SIZE ClientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }

  // Paints the whole client area red from the window's own WM_PAINT.
  void PaintRedOnPaint() {
    Rec().handler = [](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != WM_PAINT) return false;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
      FillRect(dc, &ps.rcPaint, red);
      DeleteObject(red);
      EndPaint(hwnd, &ps);
      *result = 0;
      return true;
    };
  }
};

TEST_F(HugeWindow, KeepsItsSizeAndPaintsTheTopLeftPart) {
  PaintRedOnPaint();
  struct Case {
    int cx, cy;
  };
  // Wider, taller, both, and one that fits each side but not the budget.
  for (Case c : {Case{40000, 300}, Case{300, 40000}, Case{100000, 100000}, Case{30000, 30000}, Case{INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cy);
    HWND w = Popup(0, 0, c.cx, c.cy);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ClientSize(w).cx, c.cx);
    EXPECT_EQ(ClientSize(w).cy, c.cy);
    UpdateWindow(w);
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(rt::testing::ScreenPixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(rt::testing::ScreenPixel(200, 200), RGB(255, 0, 0));
    DestroyWindow(w);
    rt::testing::PumpUntilIdle();
  }
}

TEST_F(HugeWindow, GrowsAndShrinksThroughSetWindowPos) {
  PaintRedOnPaint();
  HWND w = Popup(0, 0, 200, 100);
  ASSERT_NE(w, nullptr);
  for (SIZE size : {SIZE{50000, 60000}, SIZE{INT_MAX, 10}, SIZE{300, 200}, SIZE{10, INT_MAX}, SIZE{250, 150}}) {
    SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(ClientSize(w).cx, size.cx);
    EXPECT_EQ(ClientSize(w).cy, size.cy);
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(rt::testing::ScreenPixel(5, 5), RGB(255, 0, 0));
  }
  EXPECT_EQ(rt::testing::ScreenPixel(260, 160), rt::testing::ScreenPixel(700, 500));  // desktop again
}

TEST_F(HugeWindow, EdgesStopAtTheEndOfTheCoordinateRange) {
  // A window placed near the end of the range keeps its origin; its right
  // and bottom edges stop at INT_MAX instead of wrapping round.
  HWND w = Popup(INT_MAX - 100, INT_MAX - 50, 1000, 1000);
  ASSERT_NE(w, nullptr);
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, INT_MAX - 100);
  EXPECT_EQ(r.top, INT_MAX - 50);
  EXPECT_EQ(r.right, INT_MAX);
  EXPECT_EQ(r.bottom, INT_MAX);
  ASSERT_TRUE(MoveWindow(w, INT_MIN, INT_MIN, INT_MAX, INT_MAX, TRUE));
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, INT_MIN);
  EXPECT_EQ(r.right, INT_MIN + INT_MAX);
  rt::testing::PumpUntilIdle();
}

TEST_F(HugeWindow, ChildrenBeyondTheSurfaceArePaintedWhereTheSurfaceReaches) {
  HWND top = Popup(0, 0, 60000, 400);
  ASSERT_NE(top, nullptr);
  HWND child = Child(top, 1, RECT{0, 0, 70000, 70000});
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(ClientSize(child).cx, 70000);
  PaintRedOnPaint();
  InvalidateRect(child, nullptr, TRUE);
  UpdateWindow(top);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(rt::testing::ScreenPixel(20, 20), RGB(255, 0, 0));
  // A DC of the child reads nothing beyond the surface, and draws nothing there.
  HDC dc = GetDC(child);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetPixel(dc, 50000, 300), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 50000, 300, RGB(0, 0, 255)), CLR_INVALID);
  ReleaseDC(child, dc);
}

}  // namespace
}  // namespace window_test
