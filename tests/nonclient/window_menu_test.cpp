// The window menu and the caption: GetSystemMenu contents, opening the
// menu from the icon and with Alt+Space, WM_SYSCOMMAND delivery, the
// close box, a double click on the icon and dragging the caption.
//
// Not covered yet: keyboard moving (not provided), Alt+F4 through a dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "menu/menu_tracking.h"
#include "nonclient/frame_layout.h"
#include "theme/theme.h"
#include "test_window.h"
#include "window/window.h"

namespace {

using rt::testing::Click;
using rt::testing::KeyPress;

// Drives the window menu and the frame of a live window with simulated mouse and keyboard input,
// then judges the outcome from the messages the window recorded, its menu, its position and the
// pixels on screen. The fixture's window has an icon and a menu extended by a separator and an
// About item, and each test starts with an empty log. Tests that open the menu install their steps
// first and trigger it second, because the steps run from the idle handler while the menu is
// tracked. Results are read after pumping until idle.
constexpr DWORD kMainDialogStyle = 0x90C800C8;
// The low four bits must stay clear: HasSysCommand masks wParam with 0xFFF0, and 0x0010 survives
// that mask unchanged.
constexpr UINT kAboutCommand = 0x0010;

// Holds at most 63 characters plus the terminator, so longer item text comes back cut. The buffer
// starts zeroed, so a failed lookup gives an empty string.
std::u16string TextAt(HMENU menu, int position) {
  char16_t buffer[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), buffer, 64, MF_BYPOSITION);
  return buffer;
}

// Screen rectangle of a part of the window's frame.
RECT ScreenRectOf(HWND hwnd, RECT rt::nonclient::FrameLayout::*part) {
  rt::Window* w = rt::FindWindowRecord(hwnd);
  // The layout is relative to the window's own corner; the member pointer picks the part, and the
  // offset below turns it into screen coordinates, which the mouse helpers take.
  RECT r = rt::nonclient::LayoutOfWindow(w).*part;
  POINT origin = rt::WindowOriginOnScreen(w);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

// Runs one step per idle turn while a popup menu is open.
void StepsWhileMenuOpen(std::vector<std::function<void()>> steps) {
  // The position lives on the heap because the handler's call operator is const and could not
  // advance a captured value; copies of the handler also share this one position.
  auto next = std::make_shared<size_t>(0);
  rt::testing::SetIdleHandler([steps, next] {
    // Idle turns before the menu opens use up no step, so the handler can be installed ahead of
    // the click or key that opens it. Once the steps are spent it does nothing.
    if (*next >= steps.size() || !rt::menu::IsTracking()) return;
    // The position advances before the step runs, so a step that causes another idle turn does not
    // start itself again.
    steps[(*next)++]();
  });
}

// The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off:
// SC_MOVE is 0xF010, and an arriving 0xF012 still counts as SC_MOVE.
bool HasSysCommand(const TestWindow& window, UINT command) {
  for (const Message& m : window.Find(WM_SYSCOMMAND)) {
    if ((m.wParam & 0xFFF0) == command) return true;
  }
  return false;
}

// Gives each test its own 400 x 300 window at (100, 100). Several tests rely on those numbers, for
// instance (300, 300) as a point well away from the caption.
class WindowMenuTest : public ::testing::Test {
 protected:
  WindowMenuTest() : window(kMainDialogStyle, RECT{100, 100, 500, 400}, WS_EX_DLGMODALFRAME) {
    SendMessageW(window.hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(nullptr, IDI_APPLICATION)));
    // Passing FALSE yields the window's own copy of the menu, so the two items appended here do
    // not reach other windows.
    HMENU menu = GetSystemMenu(window.hwnd(), FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutCommand, u"&About Tovrell...");
    // Messages from creation and setup are drained and then dropped; otherwise they could upset
    // the tests that count messages exactly.
    rt::testing::PumpUntilIdle();
    window.log().Clear();
  }
  // Steps capture locals of the test body by reference, so the handler must not outlive the test.
  ~WindowMenuTest() override { rt::testing::SetIdleHandler(nullptr); }

  HMENU Menu() { return GetSystemMenu(window.hwnd(), FALSE); }
  // Menu items have a place on screen only while the popup is open, so call this from a step. A
  // failure is recorded but does not stop the test, and the result is then whatever was left in
  // the zeroed rectangle.
  RECT ItemRect(UINT position) {
    RECT r{};
    EXPECT_TRUE(GetMenuItemRect(window.hwnd(), Menu(), position, &r));
    return r;
  }

  TestWindow window;
};

// Fixes the positions that the other tests click by number: 0 is Move, 1 is Close, 2 the separator
// and 3 the About item.
TEST_F(WindowMenuTest, FixedDialogFrameGetsMoveAndClose) {
  HMENU menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetSystemMenu(window.hwnd(), FALSE), menu);  // the same copy each time
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(SC_MOVE));
  EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(SC_CLOSE));
  EXPECT_EQ(TextAt(menu, 0), u"&Move");
  EXPECT_EQ(TextAt(menu, 1), u"&Close\tAlt+F4");
  EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_DEFAULT, 0u);
  EXPECT_NE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_EQ(GetMenuItemID(menu, 3), kAboutCommand);
  EXPECT_EQ(TextAt(menu, 3), u"&About Tovrell...");

  // Reverting drops the copy; the next copy is the default one again.
  EXPECT_EQ(GetSystemMenu(window.hwnd(), TRUE), nullptr);
  // Reverting destroys the old handle, so the menu must be fetched again before further use; the
  // separator and the About item are gone with it, leaving 2 items of the 4.
  EXPECT_FALSE(IsMenu(menu));
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window.hwnd(), FALSE)), 2);
}

// Compares the whole list of ids, so both a missing item and a surplus or misplaced one fail. A 0
// in the list stands for the separator.
TEST(WindowMenu, DefaultContentsByStyle) {
  struct Case {
    const char* name;
    DWORD style;
    std::vector<UINT> ids;
  };
  const Case cases[] = {
      {"overlapped window", WS_OVERLAPPEDWINDOW,
       {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}},
      {"fixed frame, no boxes", WS_POPUP | WS_CAPTION | WS_SYSMENU, {SC_MOVE, SC_CLOSE}},
      {"no window menu", WS_POPUP | WS_CAPTION, {}},
  };
  for (const Case& c : cases) {
    TestWindow window(c.style);
    HMENU menu = GetSystemMenu(window.hwnd(), FALSE);
    std::vector<UINT> ids;
    // For a null menu GetMenuItemCount returns -1, so the loop does not run and the list stays
    // empty, as the case without WS_SYSMENU expects.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) ids.push_back(GetMenuItemID(menu, i));
    EXPECT_EQ(ids, c.ids) << c.name;
  }
  EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
}

TEST_F(WindowMenuTest, IconClickOpensMenuAndChoiceSendsSysCommand) {
  std::vector<UINT> shownIds;
  // The ids are collected inside the step, which proves that the menu was really open; if it never
  // opened, shownIds would stay empty and the size check would fail.
  StepsWhileMenuOpen({[&] {
    for (int i = 0; i < GetMenuItemCount(Menu()); ++i) shownIds.push_back(GetMenuItemID(Menu(), i));
    Click(CenterOf(ItemRect(3)));
  }});
  Click(CenterOf(ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::icon)));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(shownIds.size(), 4u);
  // Two commands are expected: SC_MOUSEMENU asks for the menu when the icon is clicked, and the
  // About id reports the choice.
  EXPECT_TRUE(HasSysCommand(window, SC_MOUSEMENU));
  EXPECT_TRUE(HasSysCommand(window, kAboutCommand));
  // The window menu says so in WM_INITMENUPOPUP.
  auto init = window.Find(WM_INITMENUPOPUP);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(HIWORD(init[0].lParam), TRUE);
}

TEST_F(WindowMenuTest, MenuOpensBelowTheCaption) {
  RECT first{};
  StepsWhileMenuOpen({[&] {
    first = ItemRect(0);
    KeyPress(VK_ESCAPE);
  }});
  Click(CenterOf(ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::icon)));
  rt::testing::PumpUntilIdle();
  RECT caption = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::caption);
  // The first item sits inside the popup's border, so up to 6 pixels of distance from the
  // caption's lower left corner are accepted rather than an exact match.
  EXPECT_GE(first.top, caption.bottom);
  EXPECT_LE(first.top, caption.bottom + 6);
  EXPECT_GE(first.left, caption.left);
  EXPECT_LE(first.left, caption.left + 6);
  EXPECT_EQ(window.Find(WM_SYSCOMMAND).size(), 1u);  // SC_MOUSEMENU only: dismissed
}

// A right click on the caption opens the window menu at the pointer
// (through WM_CONTEXTMENU); one in the client area opens nothing.
TEST_F(WindowMenuTest, RightClickOnTheCaptionOpensTheMenuAtThePointer) {
  RECT caption = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::caption);
  const POINT at{(caption.left + caption.right) / 2, (caption.top + caption.bottom) / 2};
  RECT first{};
  StepsWhileMenuOpen({[&] {
    first = ItemRect(0);
    Click(CenterOf(ItemRect(3)));  // "About Tovrell..."
  }});
  Click(at, 3);  // the right button
  rt::testing::PumpUntilIdle();
  // The first item lies just inside the menu's border, whose corner is at
  // the pointer.
  EXPECT_GE(first.left, at.x);
  EXPECT_LE(first.left, at.x + 6);
  EXPECT_GE(first.top, at.y);
  EXPECT_LE(first.top, at.y + 6);
  auto requests = window.Find(WM_CONTEXTMENU);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(requests[0].wParam), window.hwnd());
  EXPECT_TRUE(HasSysCommand(window, kAboutCommand));

  // The second half counts messages again and must not see those of the first. The handler is
  // still installed, but its only step has been used.
  window.log().Clear();
  RECT client{};
  GetClientRect(window.hwnd(), &client);
  // A client rectangle starts at (0, 0), so half of right and bottom is its centre, still in
  // client coordinates until converted.
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(window.hwnd(), &inside);
  Click(inside, 3);
  rt::testing::PumpUntilIdle();
  // The client area does get its WM_CONTEXTMENU; the difference lies in what follows, which is
  // neither a popup nor a command.
  EXPECT_EQ(window.Find(WM_CONTEXTMENU).size(), 1u);
  EXPECT_TRUE(window.Find(WM_INITMENUPOPUP).empty()) << "no menu for the client area";
  EXPECT_TRUE(window.Find(WM_SYSCOMMAND).empty());
}

TEST_F(WindowMenuTest, AltSpaceOpensMenuAndMnemonicChooses) {
  // The letter matches the mnemonic in "&About Tovrell...", so the item is chosen without Return.
  StepsWhileMenuOpen({[] { KeyPress('A', u"a"); }});
  rt::testing::KeyDown(VK_MENU);
  KeyPress(VK_SPACE, u" ");
  rt::testing::KeyUp(VK_MENU);
  rt::testing::PumpUntilIdle();
  auto commands = window.Find(WM_SYSCOMMAND);
  // Guards the access to the first and last entries: the first must be the keyboard request with
  // the space as lParam, the last the chosen item.
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_KEYMENU));
  EXPECT_EQ(commands[0].lParam, u' ');
  EXPECT_EQ(commands.back().wParam, kAboutCommand);
}

// Opened from the keyboard, the menu starts on its first item.
TEST_F(WindowMenuTest, KeyboardMenuStartsOnFirstItem) {
  // Return takes whichever item is highlighted, so SC_MOVE in the log shows that the highlight was
  // on position 0 without any arrow key.
  StepsWhileMenuOpen({[] { KeyPress(VK_RETURN); }});
  SendMessageW(window.hwnd(), WM_SYSCOMMAND, SC_KEYMENU, u' ');
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(HasSysCommand(window, SC_MOVE));
}

TEST_F(WindowMenuTest, ChoosingCloseClosesTheWindow) {
  // The step has to be in place before SC_KEYMENU is sent, because the menu can be tracked inside
  // that call.
  StepsWhileMenuOpen({[&] { Click(CenterOf(ItemRect(1))); }});
  SendMessageW(window.hwnd(), WM_SYSCOMMAND, SC_KEYMENU, u' ');
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(HasSysCommand(window, SC_CLOSE));
  EXPECT_EQ(window.Find(WM_CLOSE).size(), 1u);
}

TEST_F(WindowMenuTest, CloseBoxSendsScClose) {
  Click(CenterOf(ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::closeButton)));
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(HasSysCommand(window, SC_CLOSE));
  EXPECT_EQ(window.Find(WM_CLOSE).size(), 1u);
}

TEST_F(WindowMenuTest, CloseBoxReleasedElsewhereDoesNothing) {
  RECT close = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::closeButton);
  rt::testing::MouseMove(CenterOf(close));
  rt::testing::MouseDown(CenterOf(close));
  // The button goes down on the close box but comes up in the window's interior at (300, 300), so
  // the press must be abandoned.
  rt::testing::MouseMove(POINT{300, 300});
  rt::testing::MouseUp(POINT{300, 300});
  rt::testing::PumpUntilIdle();
  EXPECT_FALSE(HasSysCommand(window, SC_CLOSE));
  EXPECT_TRUE(window.Find(WM_CLOSE).empty());
}

TEST_F(WindowMenuTest, DoubleClickOnIconCloses) {
  rt::testing::DoubleClick(CenterOf(ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::icon)));
  rt::testing::PumpUntilIdle();
  // A single click on the icon opens the menu, so this checks that the first half of the double
  // click has not left one open.
  EXPECT_FALSE(rt::menu::IsTracking());
  EXPECT_TRUE(HasSysCommand(window, SC_CLOSE));
  EXPECT_EQ(window.Find(WM_CLOSE).size(), 1u);
}

TEST_F(WindowMenuTest, AltF4PostsScClose) {
  rt::testing::KeyDown(VK_MENU);
  KeyPress(VK_F4);
  rt::testing::KeyUp(VK_MENU);
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(HasSysCommand(window, SC_CLOSE));
}

// The window must follow the pointer's total distance from the grab point: it goes from (100, 100)
// to (150, 120) for the final (50, 20). Adding up the two offsets would give (180, 130) instead.
TEST_F(WindowMenuTest, CaptionDragMovesTheWindow) {
  RECT caption = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::caption);
  POINT grab{(caption.left + caption.right) / 2, (caption.top + caption.bottom) / 2};
  rt::testing::MouseMove(grab);
  rt::testing::MouseDown(grab);
  rt::testing::MouseMove(POINT{grab.x + 30, grab.y + 10});
  rt::testing::MouseMove(POINT{grab.x + 50, grab.y + 20});
  rt::testing::MouseUp(POINT{grab.x + 50, grab.y + 20});
  rt::testing::PumpUntilIdle();
  RECT r{};
  GetWindowRect(window.hwnd(), &r);
  EXPECT_EQ(r.left, 150);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_FALSE(window.Find(WM_ENTERSIZEMOVE).empty());
  EXPECT_FALSE(window.Find(WM_EXITSIZEMOVE).empty());
  // A capture left behind after the release would keep sending later mouse input to this window.
  EXPECT_EQ(GetCapture(), nullptr);
}

// The caption is painted in the active colours, and in the inactive ones
// after WM_NCACTIVATE(FALSE).
TEST_F(WindowMenuTest, CaptionFollowsActivation) {
  RECT caption = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::title);
  // One fixed pixel near the right end of the title area is read three times, so a difference can
  // come only from repainting.
  POINT probe{caption.right - 4, caption.top + 2};
  rt::testing::PumpUntilIdle();
  COLORREF active = rt::testing::ScreenPixel(probe.x, probe.y);
  // Sent directly, the message changes the look of the frame without another window having to take
  // the activation.
  SendMessageW(window.hwnd(), WM_NCACTIVATE, FALSE, 0);
  rt::testing::PumpUntilIdle();
  COLORREF inactive = rt::testing::ScreenPixel(probe.x, probe.y);
  EXPECT_NE(active, inactive);
  SendMessageW(window.hwnd(), WM_NCACTIVATE, TRUE, 0);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(rt::testing::ScreenPixel(probe.x, probe.y), active);
}

// With visual styles the close box lights up under the pointer and goes
// back when the pointer moves on, into the client area too.
TEST_F(WindowMenuTest, CloseBoxHotLook) {
  if (!rt::theme::VisualStylesActive()) GTEST_SKIP() << "classic close buttons have no hot look";
  RECT close = ScreenRectOf(window.hwnd(), &rt::nonclient::FrameLayout::closeButton);
  // The probe is 4 pixels in from the left edge, while the pointer goes to the centre. Each
  // reading waits for idle so that the repaint is finished.
  POINT probe{close.left + 4, (close.top + close.bottom) / 2};
  rt::testing::PumpUntilIdle();
  COLORREF normal = rt::testing::ScreenPixel(probe.x, probe.y);
  rt::testing::MouseMove(CenterOf(close));
  rt::testing::PumpUntilIdle();
  EXPECT_NE(rt::testing::ScreenPixel(probe.x, probe.y), normal);
  rt::testing::MouseMove(POINT{300, 300});
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(rt::testing::ScreenPixel(probe.x, probe.y), normal);
}

}  // namespace
