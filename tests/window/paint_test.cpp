// Invalidation and painting: update rectangles, WM_PAINT from the queue
// and from UpdateWindow, BeginPaint/EndPaint with erasing and clipping to
// the update rectangle (checked on the headless screen), and WM_SETREDRAW.
#include <commctrl.h>

#include "window_fixture.h"

namespace window_test {
namespace {

class WindowPaint : public WindowTest {
 protected:
  // The painting handler goes in before the window exists, so the window's first paint already
  // runs through it. That paint is then pumped out and forgotten: each test starts with a fully
  // valid window, red on the screen, and empty records.
  void SetUp() override {
    WindowTest::SetUp();
    Rec().handler = [this](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != WM_PAINT) return false;
      PAINTSTRUCT ps{};
      HDC dc = BeginPaint(hwnd, &ps);
      RECT updateInside{};
      // Asked after BeginPaint on purpose: the last field tells whether BeginPaint itself emptied
      // the update area, before EndPaint has run.
      paints.push_back(Paint{hwnd, ps.rcPaint, ps.fErase, GetUpdateRect(hwnd, &updateInside, FALSE) != FALSE});
      RECT client;
      GetClientRect(hwnd, &client);
      // The brush colour tells the windows apart on the screen: the top window uses the current
      // colour, any other window green.
      HBRUSH brush = CreateSolidBrush(hwnd == top ? colour : RGB(0, 128, 0));
      FillRect(dc, &client, brush);  // the whole client: clipping keeps it to the update rectangle
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      *result = 0;
      return true;
    };
    top = Top({100, 100, 400, 300}, nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    rt::testing::PumpUntilIdle();
    paints.clear();
    ClearLog();
  }
  void TearDown() override {
    Rec().handler = nullptr;
    WindowTest::TearDown();
  }
  // Takes client coordinates, so tests can read the screen at the same numbers they invalidate
  // with.
  COLORREF At(HWND hwnd, int x, int y) {
    POINT p = ScreenPoint(hwnd, POINT{x, y});
    return rt::testing::ScreenPixel(p.x, p.y);
  }
  int PaintsOf(HWND hwnd) {
    int n = 0;
    for (const Paint& p : paints) n += p.hwnd == hwnd;
    return n;
  }

  struct Paint {
    HWND hwnd;
    RECT rcPaint;
    BOOL fErase;
    bool updateLeftInside;  // GetUpdateRect after BeginPaint
  };
  std::vector<Paint> paints;
  HWND top = nullptr;
  // Read when a paint runs, not when the area is invalidated. A test that changes it can tell
  // freshly painted pixels from the red left by SetUp.
  COLORREF colour = RGB(255, 0, 0);
};

TEST_F(WindowPaint, QueuedPaintCoversTheUnionAndDrawsOnlyThere) {
  colour = RGB(0, 0, 255);
  // Two separate rectangles whose bounding box is {10, 10, 50, 60}: the left and top come from a,
  // the right and bottom from b.
  RECT a{10, 10, 20, 20}, b{40, 30, 50, 60};
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  RECT pending{};
  EXPECT_TRUE(GetUpdateRect(top, &pending, FALSE));
  EXPECT_EQ(pending.left, 10);
  EXPECT_EQ(pending.bottom, 60);
  rt::testing::PumpUntilIdle();
  ASSERT_EQ(PaintsOf(top), 1) << "two invalidations, one paint";
  const Paint& p = paints[0];
  EXPECT_EQ(p.rcPaint.left, 10);
  EXPECT_EQ(p.rcPaint.top, 10);
  EXPECT_EQ(p.rcPaint.right, 50);
  EXPECT_EQ(p.rcPaint.bottom, 60);
  EXPECT_FALSE(p.updateLeftInside) << "BeginPaint validates";
  EXPECT_EQ(Count(top, WM_ERASEBKGND), 0) << "no erase was asked for";
  // One point inside each rectangle must be blue, while (100, 100) lies outside both and must keep
  // the red of the first paint, although the handler fills the whole client.
  EXPECT_EQ(At(top, 15, 15), RGB(0, 0, 255));
  EXPECT_EQ(At(top, 45, 55), RGB(0, 0, 255));
  EXPECT_EQ(At(top, 100, 100), RGB(255, 0, 0)) << "drawing is clipped to the update rectangle";
  EXPECT_FALSE(GetUpdateRect(top, &pending, FALSE));

  // Nothing invalid: no paint; outside the client: nothing to paint.
  rt::testing::PumpUntilIdle();
  // The window is created 300 by 200, so this rectangle misses its client area altogether and the
  // count stays at the one earlier paint.
  RECT outside{1000, 1000, 1010, 1010};
  InvalidateRect(top, &outside, TRUE);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PaintsOf(top), 1);
}

TEST_F(WindowPaint, EraseIsAskedInBeginPaintAndReportedInFErase) {
  struct Case {
    const char* what;
    BOOL erase;
    bool eraseAnswered;  // the window answers WM_ERASEBKGND with nonzero
    int erases;
    BOOL fErase;
  };
  const Case cases[] = {
      {"erase, default erases with the class brush", TRUE, true, 1, FALSE},
      {"erase, window leaves it to WM_PAINT", TRUE, false, 1, TRUE},
      {"no erase", FALSE, true, 0, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    paints.clear();
    ClearLog();
    // Kept because the lambda below replaces the recorder's handler and passes on to this one
    // whatever it does not answer itself, WM_PAINT above all.
    Handler painter = Rec().handler;
    Rec().handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
      // A zero answer to WM_ERASEBKGND says the background was not erased, and BeginPaint reports
      // that to the painter as a nonzero fErase.
      if (msg == WM_ERASEBKGND && !c.eraseAnswered) {
        *result = 0;
        return true;
      }
      return painter(hwnd, msg, wParam, lParam, result);
    };
    InvalidateRect(top, nullptr, c.erase);
    rt::testing::PumpUntilIdle();
    // Restored before the assertions: ASSERT_EQ leaves the test on failure, and the lambda refers
    // to locals of this loop pass.
    Rec().handler = painter;
    ASSERT_EQ(PaintsOf(top), 1);
    EXPECT_EQ(Count(top, WM_ERASEBKGND), c.erases);
    EXPECT_EQ(paints[0].fErase, c.fErase);
  }
}

TEST_F(WindowPaint, GetUpdateRgnCopiesTheUpdateAreaAndCanEraseFirst) {
  // GetUpdateRgn fills a region that already exists, so any valid one will do. Starting it
  // non-empty lets the next check show that it really is emptied.
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(GetUpdateRgn(top, region, FALSE), NULLREGION);
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), NULLREGION) << "the region is emptied";

  RECT area{10, 20, 30, 40};
  // TRUE only marks an erase as pending, so the count of WM_ERASEBKGND stays 0 until something
  // asks for it.
  InvalidateRect(top, &area, TRUE);
  EXPECT_EQ(GetUpdateRgn(top, region, FALSE), SIMPLEREGION);
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  EXPECT_TRUE(EqualRect(&box, &area)) << "client coordinates";
  EXPECT_EQ(Count(top, WM_ERASEBKGND), 0);

  // bErase: the pending background erase is done now, the area stays invalid.
  EXPECT_EQ(GetUpdateRgn(top, region, TRUE), SIMPLEREGION);
  EXPECT_EQ(Count(top, WM_ERASEBKGND), 1);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PaintsOf(top), 1);
  EXPECT_EQ(Count(top, WM_ERASEBKGND), 1) << "not erased a second time";

  // ERROR is a different answer from NULLREGION, which means the call worked and nothing was
  // invalid.
  EXPECT_EQ(GetUpdateRgn(nullptr, region, FALSE), ERROR);
  EXPECT_EQ(GetUpdateRgn(top, nullptr, FALSE), ERROR);
  DeleteObject(region);
}

TEST_F(WindowPaint, UpdateWindowPaintsNowAndValidateCancels) {
  InvalidateRect(top, nullptr, FALSE);
  EXPECT_TRUE(UpdateWindow(top));
  EXPECT_EQ(PaintsOf(top), 1) << "sent at once, not queued";
  MSG msg;
  // WM_PAINT is produced for as long as an update area remains, so finding none shows that
  // UpdateWindow used the area up.
  EXPECT_FALSE(PeekMessageW(&msg, top, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_TRUE(UpdateWindow(top));
  EXPECT_EQ(PaintsOf(top), 1) << "nothing invalid: no paint";

  InvalidateRect(top, nullptr, FALSE);
  // Validating the whole client before the queue is pumped takes away the reason for a paint, so
  // the count does not move.
  ValidateRect(top, nullptr);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PaintsOf(top), 1);

  // A hidden window collects its update region and paints once shown.
  ShowWindow(top, SW_HIDE);
  InvalidateRect(top, nullptr, FALSE);
  rt::testing::PumpUntilIdle();
  // Neither the queue nor a direct UpdateWindow may paint while the window is hidden; the second
  // paint comes only after it is shown.
  UpdateWindow(top);
  EXPECT_EQ(PaintsOf(top), 1);
  ShowWindow(top, SW_SHOWNA);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PaintsOf(top), 2);
}

TEST_F(WindowPaint, RedrawOffHoldsPaintingOfTheWindowAndItsChildren) {
  // The new child brings paints of its own, which are pumped and cleared first. It lies well away
  // from (10, 10), so that pixel shows only what the top window drew.
  HWND child = Child(top, 1, {150, 100, 250, 150});
  rt::testing::PumpUntilIdle();
  paints.clear();
  ClearLog();

  SendMessageW(top, WM_SETREDRAW, FALSE, 0);
  // Changed after redraw went off, so a paint that slipped through would show as yellow at (10,
  // 10).
  colour = RGB(255, 255, 0);
  InvalidateRect(top, nullptr, FALSE);
  InvalidateRect(child, nullptr, FALSE);
  rt::testing::PumpUntilIdle();
  UpdateWindow(top);
  UpdateWindow(child);
  EXPECT_EQ(PaintsOf(top), 0);
  EXPECT_EQ(PaintsOf(child), 0) << "a child of a window with redraw off waits too";
  EXPECT_EQ(At(top, 10, 10), RGB(255, 0, 0)) << "the screen still shows the old picture";

  // Back on: what was invalidated meanwhile is painted, once.
  SendMessageW(top, WM_SETREDRAW, TRUE, 0);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PaintsOf(top), 1);
  EXPECT_EQ(PaintsOf(child), 1);
  EXPECT_EQ(At(top, 10, 10), RGB(255, 255, 0));

  // The list-view keeps its own switch: back on, it invalidates itself.
  HWND list = Track(CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 120, 80, top,
                                    reinterpret_cast<HMENU>(5), nullptr, nullptr));
  // Uses up the paint caused by creating the list. No InvalidateRect follows, so the update area
  // found below can only come from switching redraw back on.
  rt::testing::PumpUntilIdle();
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(list, &update, FALSE));
  RECT client;
  GetClientRect(list, &client);
  EXPECT_TRUE(EqualRect(&update, &client));
}

}  // namespace
}  // namespace window_test
