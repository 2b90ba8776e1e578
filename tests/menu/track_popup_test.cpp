// TrackPopupMenu on the headless host: choosing by mouse and keyboard,
// dismissing, placement near the screen edges and owner notifications.
//
// Not covered yet: sub-menus (they do not cascade), TPM_RIGHTBUTTON.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "inspect/inspect.h"
#include "menu/menu_tracking.h"
#include "message_sequence.h"
#include "owner_window.h"
#include "runtime_testing.h"

namespace {

using rt::testing::Click;
using rt::testing::KeyPress;

// Runs `action` once, the first time the queue goes idle while a popup
// menu is open.
void WhenMenuOpens(std::function<void()> action) {
  // The handler outlives this call, so the flag lives on the heap, and every copy of the lambda
  // shares the one flag.
  auto done = std::make_shared<bool>(false);
  rt::testing::SetIdleHandler([action, done] {
    // Idle turns before the menu is up are passed over without using up the single run, so the
    // handler can be set well before TrackPopupMenu is called.
    if (*done || !rt::menu::IsTracking()) return;
    *done = true;
    // The flag is already set here, so an idle turn that comes while the action runs does not
    // start it a second time.
    action();
  });
}

// Runs one step per idle turn while a popup menu is open, so that the
// menu's own loop handles the input of a step before the next one runs.
void StepsWhileMenuOpen(std::vector<std::function<void()>> steps) {
  // The index is shared by copies of the handler, as in WhenMenuOpens, so no step runs twice.
  auto next = std::make_shared<size_t>(0);
  rt::testing::SetIdleHandler([steps, next] {
    // Once the steps run out the handler does nothing more, so the last step has to close the menu
    // or the menu's loop keeps waiting.
    if (*next >= steps.size() || !rt::menu::IsTracking()) return;
    steps[(*next)++]();
  });
}

// Rectangle of an item in screen coordinates, ready for the mouse helpers. Positions count from 0
// and include separators. The tests ask for it from an idle handler, while the popup is open and
// its items have a place on the screen. A failure is recorded, but the caller carries on.
RECT ItemRect(HMENU menu, UINT position) {
  RECT r{};
  EXPECT_TRUE(GetMenuItemRect(nullptr, menu, position, &r)) << "item " << position;
  return r;
}

// Gives each test a fresh menu and owner. Positions 0 to 4 hold Apple (101), the separator, Banana
// (102), the greyed Cherry (103) and Blueberry (104); the tests rely on both the positions and the
// ids.
class TrackPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 101, u"&Apple");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 102, u"&Banana");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 103, u"&Cherry");
    AppendMenuW(menu, MF_STRING, 104, u"B&lueberry");
  }
  // The handler goes first, because the tests' lambdas use the menu that is destroyed next.
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    DestroyMenu(menu);
  }
  // Opens the menu and returns when it has closed, since TrackPopupMenu runs its own message loop.
  // Whatever is to choose or dismiss must therefore be installed as an idle handler beforehand.
  // With TPM_RETURNCMD the result is the chosen id, or 0 for none; without it, only success or
  // failure.
  UINT Track(UINT flags = TPM_RETURNCMD, POINT at = {300, 300}) {
    UINT result = static_cast<UINT>(TrackPopupMenu(menu, flags, at.x, at.y, 0, owner.hwnd(), nullptr));
    // The lambdas capture locals of the test by reference, so the handler must not stay installed
    // after the menu closes.
    rt::testing::SetIdleHandler(nullptr);
    return result;
  }

  OwnerWindow owner;
  HMENU menu = nullptr;
};

TEST_F(TrackPopupTest, ClickOnItemReturnsItsId) {
  // Position 2 is Banana, because the separator takes position 1.
  WhenMenuOpens([&] { Click(CenterOf(ItemRect(menu, 2))); });
  EXPECT_EQ(Track(), 102u);
  EXPECT_FALSE(rt::menu::IsTracking());
  // No command message with TPM_RETURNCMD.
  rt::testing::PumpUntilIdle();
  // A command would be posted rather than sent, so the log can only be judged after the queue has
  // been pumped.
  EXPECT_TRUE(owner.Find(WM_COMMAND).empty());
}

TEST_F(TrackPopupTest, ClicksThatChooseNothing) {
  // Greyed item and separator keep the menu open; a click outside closes it.
  WhenMenuOpens([&] {
    Click(CenterOf(ItemRect(menu, 3)));
    Click(CenterOf(ItemRect(menu, 1)));
    // The popup opens at (300, 300) and grows right and down, so (20, 20) lies outside it.
    Click(POINT{20, 20});
  });
  EXPECT_EQ(Track(), 0u);
}

TEST_F(TrackPopupTest, EscapeDismisses) {
  WhenMenuOpens([] { KeyPress(VK_ESCAPE); });
  EXPECT_EQ(Track(), 0u);
}

TEST_F(TrackPopupTest, KeyboardChoosesTable) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    UINT expected;
  };
  // No item is highlighted when the menu opens, so the first Down lands on Apple and the first Up
  // on Blueberry. Arrows skip the separator but do stop on the greyed Cherry: Up, Up, Enter goes
  // Blueberry, Cherry, and returns 0. Blueberry's mnemonic is L, which leaves B to Banana alone.
  const Case cases[] = {
      {"down enter", [] { KeyPress(VK_DOWN); KeyPress(VK_RETURN); }, 101},
      {"down skips the separator", [] { KeyPress(VK_DOWN); KeyPress(VK_DOWN); KeyPress(VK_RETURN); }, 102},
      {"up wraps to the last", [] { KeyPress(VK_UP); KeyPress(VK_RETURN); }, 104},
      {"down wraps to the first",
       [] {
         // There are four stops: Apple, Banana, Cherry, Blueberry. The fifth Down is back on
         // Apple.
         for (int i = 0; i < 5; ++i) KeyPress(VK_DOWN);
         KeyPress(VK_RETURN);
       },
       101},
      {"unique mnemonic runs", [] { KeyPress('A', u"a"); }, 101},
      {"mnemonic is case-blind", [] { KeyPress('L', u"L"); }, 104},
      {"enter on a greyed item closes", [] { KeyPress(VK_UP); KeyPress(VK_UP); KeyPress(VK_RETURN); }, 0},
      {"alt dismisses", [] { KeyPress(VK_MENU); }, 0},
      {"alt with a letter is a mnemonic",
       [] {
         // Alt stays down around the letter. Pressed and released alone it dismisses the menu, as
         // the case above shows, so the letter must arrive before the key goes up.
         rt::testing::KeyDown(VK_MENU);
         KeyPress('B', u"b");
         rt::testing::KeyUp(VK_MENU);
       },
       102},
      {"f10 dismisses", [] { KeyPress(VK_F10); }, 0},
  };
  for (const Case& c : cases) {
    // Each case opens the menu anew, so no highlight carries over from the one before.
    WhenMenuOpens(c.keys);
    EXPECT_EQ(Track(), c.expected) << c.name;
  }
}

TEST_F(TrackPopupTest, EmptyMenuReturnsAtOnce) {
  HMENU empty = CreatePopupMenu();
  // No idle handler is set, so nothing would close a popup here: the call has to return by itself.
  EXPECT_EQ(TrackPopupMenu(empty, TPM_RETURNCMD, 300, 300, 0, owner.hwnd(), nullptr), 0);
  EXPECT_FALSE(rt::menu::IsTracking());
  // The dump carries this key while a menu is open, as DumpDescribesOpenMenu shows, so its absence
  // means no popup.
  EXPECT_EQ(rt::inspect::DumpJson().find("\"highlighted\""), std::string::npos);
  DestroyMenu(empty);
  // A destroyed menu or a missing owner fails too.
  EXPECT_EQ(TrackPopupMenu(empty, TPM_RETURNCMD, 300, 300, 0, owner.hwnd(), nullptr), 0);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 300, 300, 0, nullptr, nullptr), 0);
}

TEST_F(TrackPopupTest, WithoutReturnCmdPostsCommand) {
  WhenMenuOpens([&] { Click(CenterOf(ItemRect(menu, 4))); });
  // Without TPM_RETURNCMD the result only says that the call succeeded; the id comes in the posted
  // WM_COMMAND.
  EXPECT_NE(Track(0), 0u);
  rt::testing::PumpUntilIdle();
  auto commands = owner.Find(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), 104);
  // A control would put its window handle in lParam; a menu command leaves it 0.
  EXPECT_EQ(commands[0].lParam, 0);
}

TEST_F(TrackPopupTest, OwnerNotifications) {
  WhenMenuOpens([&] {
    // Moving onto Apple causes the first WM_MENUSELECT, the one that carries id 101 and MF_HILITE.
    rt::testing::MouseMove(CenterOf(ItemRect(menu, 0)));
    KeyPress(VK_ESCAPE);
  });
  EXPECT_EQ(Track(), 0u);
  // The second WM_MENUSELECT belongs to the closing: it comes after the popup is torn down and
  // before the loop is left.
  EXPECT_TRUE(test_support::MatchesSequence(
      owner.MessagesOf({WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_MENUSELECT, WM_UNINITMENUPOPUP, WM_EXITMENULOOP}),
      {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_MENUSELECT, WM_UNINITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP}));
  auto init = owner.Find(WM_INITMENUPOPUP);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].wParam, reinterpret_cast<WPARAM>(menu));
  EXPECT_EQ(HIWORD(init[0].lParam), 0);  // not the window menu
  auto selects = owner.Find(WM_MENUSELECT);
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_EQ(LOWORD(selects[0].wParam), 101);
  EXPECT_NE(HIWORD(selects[0].wParam) & MF_HILITE, 0);
  // Flags of 0xFFFF together with a null menu handle are the signal that the menu has closed.
  EXPECT_EQ(HIWORD(selects[1].wParam), 0xFFFF);
  EXPECT_EQ(selects[1].lParam, 0);

  // The first run's messages would otherwise be counted against the run with TPM_NONOTIFY.
  owner.log().Clear();
  WhenMenuOpens([] { KeyPress(VK_ESCAPE); });
  EXPECT_EQ(Track(TPM_RETURNCMD | TPM_NONOTIFY), 0u);
  EXPECT_TRUE(
      test_support::MatchesSequence(owner.MessagesOf({WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP}), {}));
}

TEST_F(TrackPopupTest, PlacementFlipsAtScreenEdges) {
  int cx = GetSystemMetrics(SM_CXSCREEN);
  int cy = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* name;
    POINT at;
    UINT flags;
    bool leftOfPoint;
    bool abovePoint;
  };
  // A popup normally hangs right of and below the point. The points 5 pixels from an edge leave
  // too little room, so the popup goes to the other side of the point on that axis alone. The last
  // case is the mirror image: right alignment at x = 5 has no room on the left.
  const Case cases[] = {
      {"plenty of room", {300, 300}, 0, false, false},
      {"right edge flips left", {cx - 5, 300}, 0, true, false},
      {"bottom edge flips up", {300, cy - 5}, 0, false, true},
      {"corner flips both", {cx - 5, cy - 5}, 0, true, true},
      {"right align", {600, 300}, TPM_RIGHTALIGN, true, false},
      {"bottom align", {300, 600}, TPM_BOTTOMALIGN, false, true},
      {"right align at the left edge flips right", {5, 300}, TPM_RIGHTALIGN, false, false},
  };
  for (const Case& c : cases) {
    RECT first{}, last{};
    // The rectangles must be read while the popup is open; Escape then lets Track return.
    WhenMenuOpens([&] {
      first = ItemRect(menu, 0);
      last = ItemRect(menu, 4);
      KeyPress(VK_ESCAPE);
    });
    Track(TPM_RETURNCMD | c.flags, c.at);
    // The first item's top left and the last item's bottom right stand for the whole popup.
    // Testing both sides on each axis shows that it lies wholly on one side of the point and does
    // not straddle it.
    EXPECT_EQ(last.right <= c.at.x, c.leftOfPoint) << c.name;
    EXPECT_EQ(first.left >= c.at.x, !c.leftOfPoint) << c.name;
    EXPECT_EQ(last.bottom <= c.at.y, c.abovePoint) << c.name;
    EXPECT_EQ(first.top >= c.at.y, !c.abovePoint) << c.name;
    EXPECT_GE(first.left, 0) << c.name;
    EXPECT_LE(last.right, cx) << c.name;
  }
}

TEST_F(TrackPopupTest, DumpDescribesOpenMenu) {
  std::string json;
  // The move and the dump are separate steps because the menu's loop must handle the move before
  // Banana is highlighted.
  StepsWhileMenuOpen({[&] { rt::testing::MouseMove(CenterOf(ItemRect(menu, 2))); },
                      [&] {
                        json = rt::inspect::DumpJson();
                        KeyPress(VK_ESCAPE);
                      }});
  Track();
  EXPECT_NE(json.find("\"text\":\"&Banana\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"separator\":true"), std::string::npos) << json;
  size_t banana = json.find("\"id\":102");
  size_t nextItem = json.find("\"id\":103");
  ASSERT_NE(banana, std::string::npos) << json;
  // Cuts the text from Banana's id up to Cherry's, so that a highlight on another item cannot
  // satisfy the check.
  std::string bananaPart = json.substr(banana, nextItem - banana);
  EXPECT_NE(bananaPart.find("\"highlighted\":true"), std::string::npos) << json;
  // Closed: the dump has no menu.
  EXPECT_EQ(rt::inspect::DumpJson().find("\"highlighted\""), std::string::npos);
}

// The popup paints the highlighted item differently from the others.
TEST_F(TrackPopupTest, HighlightIsPainted) {
  COLORREF plain = 0, hot = 0;
  POINT probe{};
  StepsWhileMenuOpen({[&] {
                        RECT r = ItemRect(menu, 2);
                        // Six pixels in from the right edge is clear of the short label, so the
                        // probe reads background and not text.
                        probe = POINT{r.right - 6, (r.top + r.bottom) / 2};
                        // The pixel has to be read before the mouse moves onto the item; the next
                        // step reads the same point again.
                        plain = rt::testing::ScreenPixel(probe.x, probe.y);
                        rt::testing::MouseMove(CenterOf(r));
                      },
                      [&] {
                        hot = rt::testing::ScreenPixel(probe.x, probe.y);
                        KeyPress(VK_ESCAPE);
                      }});
  Track();
  EXPECT_EQ(plain, GetSysColor(COLOR_MENU));
  EXPECT_NE(hot, plain);
}

}  // namespace
