// Non-client geometry: client rectangles for the frame styles and the
// hit-test codes of a dialog frame. Expected values are written in
// system metrics, so they hold for both looks.
//
// Not covered yet: sizing frames (the runtime's windows have none).
#include <gtest/gtest.h>
#include <windows.h>

#include "nonclient/frame_layout.h"
#include "nonclient/nonclient.h"
#include "test_window.h"

namespace {

using rt::nonclient::ComputeFrameLayout;
using rt::nonclient::FrameStyle;

constexpr DWORD kMainDialogStyle = 0x90C800C8;  // popup, visible, caption, sysmenu, modal frame, font bits

// Builds the layout's input by hand, without a window. The modal frame is taken from
// WS_EX_DLGMODALFRAME alone, not from the dialog bits in the style, so a dialog case has to pass
// both.
FrameStyle Style(DWORD style, DWORD exStyle = 0, bool icon = false) {
  FrameStyle fs;
  fs.style = style;
  fs.exStyle = exStyle;
  fs.modalFrame = (exStyle & WS_EX_DLGMODALFRAME) != 0;
  fs.hasIcon = icon;
  return fs;
}

TEST(FrameLayout, ClientRectTable) {
  const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  const int border = GetSystemMetrics(SM_CXBORDER);
  const int edge = GetSystemMetrics(SM_CXEDGE);
  const int vbar = GetSystemMetrics(SM_CXVSCROLL);
  const int hbar = GetSystemMetrics(SM_CYHSCROLL);
  const int w = 300, h = 200;
  struct Case {
    const char* name;
    FrameStyle fs;
    RECT expected;
  };
  // Each rectangle is relative to the window's own top left corner. The parts add up from the
  // outside in: with both bars in a client edge, the edge comes off all four sides first and then
  // the bars come off the right and the bottom.
  const Case cases[] = {
      {"plain popup", Style(WS_POPUP), {0, 0, w, h}},
      {"dialog frame with caption", Style(kMainDialogStyle, WS_EX_DLGMODALFRAME),
       {fixed, fixed + caption, w - fixed, h - fixed}},
      {"bordered child", Style(WS_CHILD | WS_BORDER), {border, border, w - border, h - border}},
      {"client edge", Style(WS_CHILD, WS_EX_CLIENTEDGE), {edge, edge, w - edge, h - edge}},
      {"static edge", Style(WS_CHILD, WS_EX_STATICEDGE), {border, border, w - border, h - border}},
      {"vertical bar", Style(WS_CHILD | WS_VSCROLL), {0, 0, w - vbar, h}},
      {"horizontal bar", Style(WS_CHILD | WS_HSCROLL), {0, 0, w, h - hbar}},
      {"both bars in a client edge", Style(WS_CHILD | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE),
       {edge, edge, w - edge - vbar, h - edge - hbar}},
  };
  for (const Case& c : cases) {
    RECT client = ComputeFrameLayout(c.fs, w, h).client;
    EXPECT_EQ(client.left, c.expected.left) << c.name;
    EXPECT_EQ(client.top, c.expected.top) << c.name;
    EXPECT_EQ(client.right, c.expected.right) << c.name;
    EXPECT_EQ(client.bottom, c.expected.bottom) << c.name;
  }
  // Too small for its parts: never a negative client area.
  RECT tiny = ComputeFrameLayout(Style(kMainDialogStyle | WS_VSCROLL, WS_EX_DLGMODALFRAME), 5, 5).client;
  // A 5 by 5 window cannot hold its frame, caption and bar. An empty client area is allowed, an
  // inverted one is not.
  EXPECT_GE(tiny.right, tiny.left);
  EXPECT_GE(tiny.bottom, tiny.top);
}

// The core's AdjustWindowRectEx and the non-client module agree.
TEST(FrameLayout, AgreesWithAdjustWindowRect) {
  // A round trip for each of the six pairs of styles: AdjustWindowRectEx grows a 200 by 100 client
  // area to a window size, and laying out that window must give 200 by 100 back.
  for (DWORD style : {DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU), DWORD(WS_CHILD | WS_BORDER)}) {
    for (DWORD exStyle : {DWORD(0), DWORD(WS_EX_CLIENTEDGE), DWORD(WS_EX_DLGMODALFRAME)}) {
      RECT r{0, 0, 200, 100};
      AdjustWindowRectEx(&r, style, FALSE, exStyle);
      // The adjusted rectangle can start at negative coordinates, while the layout wants only a
      // width and a height, so the differences are passed.
      RECT client = ComputeFrameLayout(Style(style, exStyle), r.right - r.left, r.bottom - r.top).client;
      EXPECT_EQ(client.right - client.left, 200) << std::hex << style << " " << exStyle;
      EXPECT_EQ(client.bottom - client.top, 100) << std::hex << style << " " << exStyle;
    }
  }
}

TEST(FrameLayout, DialogFrameHitTestTable) {
  const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  const int w = 400, h = 300;
  // The icon is asked for explicitly, since the hit test can only answer HTSYSMENU where the
  // layout has one.
  auto layout = ComputeFrameLayout(Style(kMainDialogStyle, WS_EX_DLGMODALFRAME, true), w, h);
  const int captionMid = fixed + caption / 2;
  struct Case {
    const char* name;
    POINT pt;
    LRESULT expected;
  };
  // Points are in window coordinates, and right and bottom edges are exclusive: y = h is already
  // outside, while h - 1 is the last row of the frame. The pixel left of the close box and the
  // client's corner pixels check those limits exactly.
  const Case cases[] = {
      {"outside left", {-1, 50}, HTNOWHERE},
      {"outside below", {50, h}, HTNOWHERE},
      {"frame top-left corner", {0, 0}, HTBORDER},
      {"frame left side", {1, h / 2}, HTBORDER},
      {"frame bottom", {w / 2, h - 1}, HTBORDER},
      {"caption icon", {(layout.icon.left + layout.icon.right) / 2, captionMid}, HTSYSMENU},
      {"caption middle", {w / 2, captionMid}, HTCAPTION},
      {"caption just left of the close box", {layout.closeButton.left - 1, captionMid}, HTCAPTION},
      {"close box", {(layout.closeButton.left + layout.closeButton.right) / 2, captionMid}, HTCLOSE},
      {"client top-left", {fixed, fixed + caption}, HTCLIENT},
      {"client centre", {w / 2, h / 2}, HTCLIENT},
      {"client bottom-right", {w - fixed - 1, h - fixed - 1}, HTCLIENT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::nonclient::HitTestLayout(layout, c.pt), c.expected) << c.name;
  }
  // Without an icon the whole left end is caption.
  auto noIcon = ComputeFrameLayout(Style(kMainDialogStyle, WS_EX_DLGMODALFRAME, false), w, h);
  EXPECT_EQ(rt::nonclient::HitTestLayout(noIcon, POINT{fixed + 6, captionMid}), HTCAPTION);
}

TEST(FrameLayout, ScrollBarHitTestTable) {
  const int vbar = GetSystemMetrics(SM_CXVSCROLL);
  const int hbar = GetSystemMetrics(SM_CYHSCROLL);
  const int w = 200, h = 150;
  auto layout = ComputeFrameLayout(Style(WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL), w, h);
  struct Case {
    const char* name;
    POINT pt;
    LRESULT expected;
  };
  // The points count inwards from a border of 1 pixel. With a bar 17 wide the client ends at 200 -
  // 1 - 17 = 182, so the point at w - 2 - vbar, 181, is its last column. The corner where the bars
  // meet belongs to neither of them.
  const Case cases[] = {
      {"border", {0, 10}, HTBORDER},
      {"vertical bar", {w - 1 - vbar / 2, 20}, HTVSCROLL},
      {"horizontal bar", {20, h - 1 - hbar / 2}, HTHSCROLL},
      {"corner box", {w - 1 - vbar / 2, h - 1 - hbar / 2}, HTBORDER},
      {"client next to the bar", {w - 2 - vbar, 20}, HTCLIENT},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::nonclient::HitTestLayout(layout, c.pt), c.expected) << c.name;
}

// WM_NCHITTEST through the window manager, on a live window with an icon.
TEST(FrameLayout, LiveWindowHitTest) {
  // The window is 400 by 300 at (100, 100). WM_NCHITTEST takes screen coordinates, so each point
  // has that offset added.
  TestWindow window(WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{100, 100, 500, 400}, WS_EX_DLGMODALFRAME);
  HWND hwnd = window.hwnd();
  auto hit = [&](int x, int y) { return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)); };
  const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int captionMid = 100 + fixed + GetSystemMetrics(SM_CYCAPTION) / 2;
  // A modal frame without an icon of its own has no window-menu icon...
  EXPECT_EQ(hit(100 + fixed + 8, captionMid), HTCAPTION);
  // ...until one is set.
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(nullptr, IDI_APPLICATION)));
  // The same point as before WM_SETICON: only the icon has changed, so the layout must follow the
  // window's current state.
  EXPECT_EQ(hit(100 + fixed + 8, captionMid), HTSYSMENU);
  EXPECT_EQ(hit(300, 250), HTCLIENT);
  // The window's right edge is at 500, so 497 falls in the frame, and 490 further in on the close
  // box.
  EXPECT_EQ(hit(497, captionMid), HTBORDER);
  EXPECT_EQ(hit(490, captionMid), HTCLOSE);
}

}  // namespace
