// Input turned into window messages: the mouse goes to the deepest visible,
// enabled window under it (in that window's client coordinates), double
// clicks only for classes that ask for them, and keys to the focus window,
// with TranslateMessage adding the characters.
#include "window_fixture.h"

namespace window_test {
namespace {

class WindowInput : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(noDoubleClicks_.Registered());
    top = Top({100, 100, 500, 400});
    outer = Child(top, 1, {10, 10, 210, 160});
    inner = Child(outer, 2, {20, 20, 120, 80});
    disabled = Child(top, 3, {220, 10, 320, 110});
    EnableWindow(disabled, FALSE);
    hidden = Child(top, 4, {220, 120, 320, 220}, WS_CHILD);
    plain = noDoubleClicks_.Child(top, 5, {10, 170, 110, 220});
    rt::testing::PumpUntilIdle();
    ClearLog();
  }
  HWND top = nullptr, outer = nullptr, inner = nullptr, disabled = nullptr, hidden = nullptr, plain = nullptr;
  // A second recording class, without CS_DBLCLKS, logging into the same log.
  test_support::RecordingWindows noDoubleClicks_{{}, u"WindowTestNoDoubleClicks", &Rec().log};
};

TEST_F(WindowInput, MouseGoesToTheDeepestEnabledVisibleWindow) {
  struct Case {
    const char* what;
    HWND over;      // the point is in this window's client area
    POINT at;
    HWND receiver;  // who gets WM_LBUTTONDOWN
  };
  const Case cases[] = {
      {"grandchild", inner, {15, 12}, inner},
      {"child around it", outer, {15, 12}, outer},
      {"disabled child: its parent", disabled, {15, 12}, top},
      {"hidden child: its parent", hidden, {15, 12}, top},
      {"top level", top, {350, 240}, top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    POINT screen = ScreenPoint(c.over, c.at);
    rt::testing::Click(screen);
    rt::testing::PumpUntilIdle();
    auto downs = Find(c.receiver, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    POINT expected = screen;
    ScreenToClient(c.receiver, &expected);
    EXPECT_EQ(downs[0].lParam, MAKELPARAM(expected.x, expected.y));
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(Count(c.receiver, WM_LBUTTONUP), 1);
    int others = 0;
    for (HWND w : {top, outer, inner, disabled, hidden, plain})
      if (w != c.receiver) others += Count(w, WM_LBUTTONDOWN);
    EXPECT_EQ(others, 0);
    // The cursor is asked for before the press, by hit test code and message.
    auto cursors = Find(c.receiver, WM_SETCURSOR);
    ASSERT_FALSE(cursors.empty());
    EXPECT_EQ(LOWORD(cursors.back().lParam), HTCLIENT);
  }
}

TEST_F(WindowInput, DoubleClicksOnlyForClassesThatAskForThem) {
  struct Case {
    const char* what;
    HWND target;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      {"CS_DBLCLKS", outer, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
      {"no CS_DBLCLKS", plain, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    rt::testing::DoubleClick(ScreenPoint(c.target, POINT{5, 5}));
    rt::testing::PumpUntilIdle();
    EXPECT_TRUE(MatchesSequence(Rec().log.Only(c.target, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}),
                                c.expected));
  }
}

TEST_F(WindowInput, KeysGoToTheFocusWindowWithTheirCharacters) {
  SetFocus(inner);
  rt::testing::KeyPress('A', u"a");
  rt::testing::KeyPress(VK_RETURN);
  rt::testing::PumpUntilIdle();
  auto key = [&](UINT msg, WPARAM code) { return Expected(inner, msg).WithWParam(code); };
  EXPECT_TRUE(MatchesSequence(Sequence({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
                              {key(WM_KEYDOWN, 'A'), key(WM_CHAR, u'a'), key(WM_KEYUP, 'A'), key(WM_KEYDOWN, VK_RETURN),
                               key(WM_CHAR, u'\r'), key(WM_KEYUP, VK_RETURN)}));
  auto ups = Find(inner, WM_KEYUP);
  ASSERT_FALSE(ups.empty());
  EXPECT_NE(ups[0].lParam & (1u << 31), 0) << "key-up transition bit";

  // Without a focus window the keys go to the active window.
  ClearLog();
  SetFocus(nullptr);
  rt::testing::KeyPress('B', u"b");
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Count(top, WM_KEYDOWN), 1);
  EXPECT_EQ(Count(inner, WM_KEYDOWN), 0);
}

TEST_F(WindowInput, KeyboardStateIsTheTableGetKeyStateReads) {
  BYTE table[256] = {};
  ASSERT_TRUE(GetKeyboardState(table));
  EXPECT_EQ(table[VK_SHIFT] & 0x80, 0);

  // A program holds Shift down by writing the table.
  table[VK_SHIFT] = 0x80;
  table[VK_CAPITAL] = 0x01;
  ASSERT_TRUE(SetKeyboardState(table));
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0x8000);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled, not down";
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0) << "the key itself is not held";
  BYTE read[256] = {};
  ASSERT_TRUE(GetKeyboardState(read));
  EXPECT_EQ(read[VK_SHIFT], 0x80);

  // Real input goes on from the written table.
  rt::testing::KeyDown('A');
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(GetKeyState('A') & 0x8000, 0x8000);
  EXPECT_EQ(GetAsyncKeyState('A') & 0x8000, 0x8000);
  rt::testing::KeyUp('A');
  rt::testing::PumpUntilIdle();

  table[VK_SHIFT] = 0;
  table[VK_CAPITAL] = 0;
  ASSERT_TRUE(SetKeyboardState(table));
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_FALSE(GetKeyboardState(nullptr));
  EXPECT_FALSE(SetKeyboardState(nullptr));
}

}  // namespace
}  // namespace window_test
