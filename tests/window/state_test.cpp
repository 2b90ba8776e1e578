// Window state through the default procedure: visibility and enabling with
// their previous-state answers, style changes with WM_STYLECHANGING able
// to adjust the new style, window text with truncation, and WM_CLOSE.
#include "window_fixture.h"

namespace window_test {
namespace {

using WindowState = WindowTest;

TEST_F(WindowState, ShowAndEnableAnswerWithThePreviousState) {
  HWND top = Top({100, 100, 400, 300}, nullptr, WS_OVERLAPPEDWINDOW);  // starts hidden
  HWND child = Child(top, 1);
  // The child has WS_VISIBLE itself, but its parent is still hidden.
  EXPECT_FALSE(IsWindowVisible(child)) << "visible only when every ancestor is";
  ClearLog();
  // ShowWindow answers whether the window was visible before, not whether the call worked, so the
  // first show gives FALSE and the repeat TRUE.
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  ASSERT_EQ(Count(top, WM_SHOWWINDOW), 1) << "only a change is announced";
  EXPECT_EQ(Find(top, WM_SHOWWINDOW)[0].wParam, static_cast<WPARAM>(TRUE));
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  EXPECT_FALSE(ShowWindow(child, SW_HIDE));
  EXPECT_EQ(Find(child, WM_SHOWWINDOW).back().wParam, static_cast<WPARAM>(FALSE));
  // Looks at the style bit because IsWindowVisible also depends on the ancestors.
  EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE, 0);

  ClearLog();
  // The answer is whether the window was disabled before, so disabling an enabled window gives
  // FALSE. The repeated call changes nothing and sends no second WM_ENABLE.
  EXPECT_FALSE(EnableWindow(child, FALSE)) << "was enabled";
  EXPECT_TRUE(EnableWindow(child, FALSE)) << "was disabled";
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_NE(GetWindowLongW(child, GWL_STYLE) & WS_DISABLED, 0);
  EXPECT_EQ(Count(child, WM_ENABLE), 1);
  EXPECT_TRUE(EnableWindow(child, TRUE));
  EXPECT_TRUE(IsWindowEnabled(child));
  EXPECT_EQ(Count(child, WM_ENABLE), 2);
}

TEST_F(WindowState, StyleChangesAreAnnouncedAndCanBeAdjusted) {
  HWND w = Top();
  // Returning false leaves the message to the normal processing. The handler's only effect is the
  // extra bit in the STYLESTRUCT, which the sender reads back before it stores the style.
  Rec().handler = [](HWND, UINT msg, WPARAM which, LPARAM lParam, LRESULT*) {
    if (msg == WM_STYLECHANGING && static_cast<int>(which) == GWL_EXSTYLE)
      reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_EX_CLIENTEDGE;  // the window insists on an edge
    return false;
  };
  LONG before = GetWindowLongW(w, GWL_EXSTYLE);
  ClearLog();
  // The call returns the style from before the change; the adjusted value shows only when it is
  // read again.
  EXPECT_EQ(SetWindowLongW(w, GWL_EXSTYLE, WS_EX_STATICEDGE), before);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE)), static_cast<DWORD>(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE));
  const WPARAM exStyle = static_cast<WPARAM>(GWL_EXSTYLE);
  EXPECT_TRUE(MatchesSequence(Sequence({WM_STYLECHANGING, WM_STYLECHANGED}),
                              {Expected(w, WM_STYLECHANGING).WithWParam(exStyle),
                               Expected(w, WM_STYLECHANGED).WithWParam(exStyle)}));

  // Other longs: no style messages.
  ClearLog();
  // Each call returns the value it replaces: first the initial 0, then 77.
  EXPECT_EQ(SetWindowLongPtrW(w, GWLP_USERDATA, 77), 0);
  EXPECT_EQ(SetWindowLongPtrW(w, GWLP_USERDATA, 78), 77);
  EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 78);
  EXPECT_EQ(SetWindowLongPtrW(w, GWLP_ID, 5), 0);
  EXPECT_TRUE(MatchesSequence(Sequence({WM_STYLECHANGING, WM_STYLECHANGED}), {}));
}

TEST_F(WindowState, TextTruncatesToTheBufferAndCloseDestroys) {
  HWND w = Top();
  EXPECT_TRUE(SetWindowTextW(w, u"Tovrell"));
  EXPECT_EQ(GetWindowTextLengthW(w), 7);
  struct Case {
    int count;
    int copied;
    std::u16string text;
  };
  // The count includes the terminating null: 8 holds all seven letters, 7 cuts the text to six,
  // and 1 leaves room for the terminator alone.
  const Case cases[] = {{64, 7, u"Tovrell"}, {8, 7, u"Tovrell"}, {7, 6, u"Tovrel"}, {1, 0, u""}};
  for (const Case& c : cases) {
    char16_t buffer[64];
    // Filled with a visible character so that a terminator the call did not write cannot be
    // mistaken for one already there.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(GetWindowTextW(w, buffer, c.count), c.copied) << c.count;
    EXPECT_EQ(std::u16string(buffer), c.text) << c.count;
  }
  char16_t untouched[2] = {u'#', u'#'};
  EXPECT_EQ(GetWindowTextW(w, untouched, 0), 0);
  EXPECT_EQ(untouched[0], u'#') << "a zero-sized buffer is not written";
  // A null text empties the title rather than failing.
  EXPECT_TRUE(SetWindowTextW(w, nullptr));
  EXPECT_EQ(GetWindowTextLengthW(w), 0);

  // Sent, not posted, so the window is already gone when the call returns.
  SendMessageW(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w)) << "the default answer to WM_CLOSE destroys the window";
}

}  // namespace
}  // namespace window_test
