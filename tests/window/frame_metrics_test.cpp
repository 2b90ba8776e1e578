// AdjustWindowRectEx against the client rectangles real windows get: a
// window made from an adjusted rectangle has exactly the client area asked
// for, at the offset the adjustment gave, for the frame styles of the
// dialogs and their controls. Dialog templates go through the dialog
// manager, which sizes the window the same way.
#include "../dialog/template_builder.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using WindowFrames = WindowTest;

// Takes a 200x100 client rectangle, lets AdjustWindowRectEx grow it by the frame, creates a window
// of that outer size and reads the client area back. Both the size and the client's offset inside
// the window must agree with the adjustment. The dialog test below goes the other way: the
// template fixes the client size, and the adjustment must then reproduce the outer size.
TEST_F(WindowFrames, AdjustedRectangleGivesTheClientAskedFor) {
  const int vbar = GetSystemMetrics(SM_CXVSCROLL);
  struct Case {
    const char* what;
    DWORD style;
    DWORD exStyle;
    // Pixels the client loses to a vertical bar, which is cut out of the adjusted width. If
    // SM_CXVSCROLL is 17, the client is 183 wide and still 100 high.
    int lessWidth;  // scroll bars are not part of the adjustment
  };
  const Case cases[] = {
      {"modal dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME, 0},
      {"modal dialog style, no ex style", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0},
      {"overlapped window", WS_OVERLAPPEDWINDOW, 0, 0},
      {"bordered child", WS_CHILD | WS_BORDER, 0, 0},
      {"child with client edge", WS_CHILD, WS_EX_CLIENTEDGE, 0},
      {"child with static edge", WS_CHILD, WS_EX_STATICEDGE, 0},
      {"popup with a border", WS_POPUP | WS_BORDER, 0, 0},
      {"popup with a modal frame only", WS_POPUP, WS_EX_DLGMODALFRAME, 0},
      {"caption and client edge", WS_POPUP | WS_CAPTION, WS_EX_CLIENTEDGE, 0},
      {"bordered child with a vertical bar", WS_CHILD | WS_BORDER | WS_VSCROLL, 0, vbar},
  };
  HWND parent = Top({50, 50, 650, 550});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RECT r{0, 0, 200, 100};
    ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, FALSE, c.exStyle));
    // The frame grows outward from a corner at 0,0, so left and top become zero or negative; their
    // negated values are the frame thickness used below.
    EXPECT_LE(r.left, 0);
    EXPECT_LE(r.top, 0);
    bool child = (c.style & WS_CHILD) != 0;
    // Only the outer size comes from the adjusted rectangle; the position is a plain 20,20. A
    // WS_CHILD window must have a parent, and for it the menu argument carries the control ID,
    // here 9. Popups and overlapped windows get null for both.
    HWND w = Track(CreateWindowExW(c.exStyle, ClassName(), u"frame", c.style | WS_VISIBLE, 20, 20,
                                   r.right - r.left, r.bottom - r.top, child ? parent : nullptr,
                                   child ? reinterpret_cast<HMENU>(9) : nullptr, nullptr, nullptr));
    ASSERT_NE(w, nullptr);
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 200 - c.lessWidth);
    EXPECT_EQ(client.bottom, 100);
    RECT window{};
    GetWindowRect(w, &window);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    // With a frame one pixel thick, r is {-1, -1, 201, 101}, the window is 202x102 and its client
    // origin lies at 1,1 from the window's corner, which equals -r.left and -r.top.
    EXPECT_EQ(origin.x - window.left, -r.left);
    EXPECT_EQ(origin.y - window.top, -r.top);
    DestroyWindow(w);
  }
  RECT r{0, 0, 10, 10};
  EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_OVERLAPPEDWINDOW, FALSE, 0));
  // A popup with no border or caption has nothing to add, so the rectangle must come back exactly
  // as it went in.
  ASSERT_TRUE(AdjustWindowRectEx(&r, WS_POPUP, FALSE, 0));
  const RECT unchanged{0, 0, 10, 10};
  EXPECT_TRUE(EqualRect(&r, &unchanged)) << "no frame, no change";
}

// TRUE for WM_INITDIALOG lets the dialog manager choose the default focus; FALSE for the rest
// leaves those messages to its default handling.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// The expected client size is worked out from the finished dialog, because the template gives it
// in dialog units.
TEST_F(WindowFrames, DialogTemplatesGetTheirClientSize) {
  struct Case {
    const char* what;
    DWORD style;
    bool child;
  };
  const Case cases[] = {
      {"modal dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, false},
      {"modal frame without a caption", WS_POPUP | DS_MODALFRAME, false},
      {"overlapped dialog", WS_OVERLAPPEDWINDOW, false},
      {"bordered child dialog", WS_CHILD | WS_BORDER, true},
  };
  HWND parent = Top({50, 50, 650, 550});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog_test::TemplateBuilder t(c.style | WS_VISIBLE, 0, 5, 5, 160, 90, u"frame");
    HWND dialog = Track(CreateDialogIndirectParamW(nullptr, t.Get(), parent, QuietDialogProc, 0));
    ASSERT_NE(dialog, nullptr);
    RECT expected{0, 0, 160, 90};
    // The conversion depends on the dialog's font, so it needs the created window. With base units
    // of 6 by 13, for example, 160 units become 160*6/4 = 240 pixels and 90 become 90*13/8,
    // rounded to 146.
    MapDialogRect(dialog, &expected);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
    // The window rectangle is the client grown by the adjustment.
    DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    // Styles are read back from the window because the dialog manager changes them: DS_MODALFRAME,
    // for one, adds WS_EX_DLGMODALFRAME, which makes the frame thicker than the template's own
    // extended style of 0 would suggest.
    DWORD exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT adjusted = client;
    AdjustWindowRectEx(&adjusted, style, FALSE, exStyle);
    RECT window{};
    GetWindowRect(dialog, &window);
    // Only sizes are compared, since the adjusted rectangle is relative to the client origin and
    // the window rectangle is in screen coordinates.
    EXPECT_EQ(window.right - window.left, adjusted.right - adjusted.left);
    EXPECT_EQ(window.bottom - window.top, adjusted.bottom - adjusted.top);
    DestroyWindow(dialog);
  }
}

}  // namespace
}  // namespace window_test
