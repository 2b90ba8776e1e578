// The Button control on its own: clicks from the mouse, Space and
// BM_CLICK, the pushed state while pressing, check boxes, the dialog codes
// per style, and a few pixels of each look.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace {

// Each test gets a fresh parent window that records its messages, and puts buttons on it as
// children. Simulated mouse and key input is followed by PumpUntilIdle before results are checked,
// whereas SendMessageW returns only after the button has handled the message, so those results can
// be checked at once.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = parentWindow_.Parent({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"Parent");
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    parentWindow_.DestroyAll();
    // The profile is shared state that outlives a test, so a look switched by one test would carry
    // over into the next without this reset.
    rt::Profile() = rt::SystemProfile{};
    rt::testing::PumpUntilIdle();
  }
  // The 100 by 30 size is relied on by Centre and by the fixed points in the tests. For a child
  // window the menu argument carries the control ID, which comes back in WM_COMMAND.
  HWND MakeButton(DWORD style, const char16_t* text = u"Press", int id = 42) {
    HWND b = CreateWindowExW(0, u"Button", text, WS_CHILD | WS_VISIBLE | style, 20, 20, 100, 30, parent_,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return b;
  }
  static POINT ScreenPoint(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
  }
  static POINT Centre(HWND hwnd) { return ScreenPoint(hwnd, 50, 15); }
  // BN_CLICKED commands from `button` that reached the parent.
  int ClicksFrom(HWND button) const {
    // Counts over the whole recorded log, so a later check sees earlier clicks too. The ID is in
    // the low word and BN_CLICKED, which is 0, in the high word: ID 42 gives wParam 42. The handle
    // in lParam tells apart buttons that share an ID. The button must still exist, as its ID is
    // read from it.
    int n = 0;
    for (const test_support::Message& m : parentWindow_.log.Find(parent_, WM_COMMAND))
      if (m.wParam == MAKELONG(GetDlgCtrlID(button), BN_CLICKED) && m.lParam == reinterpret_cast<LPARAM>(button))
        ++n;
    return n;
  }
  test_support::RecordingWindows parentWindow_{test_support::ClassLook().Background(GetSysColorBrush(COLOR_3DFACE)),
                                               u"ButtonTestParent"};
  HWND parent_ = nullptr;
};

}  // namespace

TEST_F(ButtonTest, MouseClickInsideNotifiesTheParentOnce) {
  HWND b = MakeButton(BS_PUSHBUTTON);
  rt::testing::Click(Centre(b));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(ClicksFrom(b), 1);
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(ButtonTest, PressedWhileInsideAndNoClickWhenReleasedOutside) {
  HWND b = MakeButton(BS_PUSHBUTTON);
  rt::testing::MouseMove(Centre(b));
  rt::testing::MouseDown(Centre(b));
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  // Capture keeps mouse messages coming to the button after the pointer has left it, which the
  // move and release outside depend on.
  EXPECT_EQ(GetCapture(), b);

  // x = 150 is 50 pixels past the right edge of the button but still over the parent.
  POINT outside = ScreenPoint(b, 150, 15);
  rt::testing::MouseMove(outside);
  rt::testing::PumpUntilIdle();
  EXPECT_FALSE(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED);

  rt::testing::MouseUp(outside);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(ClicksFrom(b), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, SpaceClicksOnRelease) {
  HWND b = MakeButton(BS_PUSHBUTTON);
  // Key input goes to the focused window, so the button needs the focus first.
  SetFocus(b);
  rt::testing::KeyDown(VK_SPACE, u" ");
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(ClicksFrom(b), 0);
  rt::testing::KeyUp(VK_SPACE);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(ClicksFrom(b), 1);
  // Compared whole, not masked: the pushed bit must be gone and only the focus bit left.
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), BST_FOCUS);
}

TEST_F(ButtonTest, BmClickNotifiesUnlessDisabled) {
  HWND b = MakeButton(BS_PUSHBUTTON);
  SendMessageW(b, BM_CLICK, 0, 0);
  EXPECT_EQ(ClicksFrom(b), 1);
  EnableWindow(b, FALSE);
  SendMessageW(b, BM_CLICK, 0, 0);
  rt::testing::Click(Centre(b));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(ClicksFrom(b), 1);
}

TEST_F(ButtonTest, AutoCheckBoxTogglesAndPlainCheckBoxDoesNot) {
  HWND automatic = MakeButton(BS_AUTOCHECKBOX, u"Auto", 1);
  SendMessageW(automatic, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(automatic, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(automatic, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(automatic, BM_GETCHECK, 0, 0), BST_UNCHECKED);

  HWND plain = MakeButton(BS_CHECKBOX, u"Plain", 2);
  SendMessageW(plain, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageW(plain, BM_SETCHECK, BST_CHECKED, 0);
  // The low two bits hold the check state; the mask drops the pushed and focus bits.
  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0) & 3, BST_CHECKED);
  // The one click is from BM_CLICK, which notifies even though the check stays as it was;
  // BM_SETCHECK adds none.
  EXPECT_EQ(ClicksFrom(plain), 1);
}

TEST_F(ButtonTest, DialogCodeAndSetStyle) {
  struct Case {
    DWORD style;
    LRESULT code;
  };
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
  };
  for (const Case& c : cases) {
    HWND b = MakeButton(c.style);
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), c.code) << "style " << c.style;
    // Every button here has the same place and ID, so each goes before the next is made.
    DestroyWindow(b);
  }
  HWND b = MakeButton(BS_PUSHBUTTON | BS_NOTIFY);
  SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // The style sent above lacks WS_VISIBLE, so a handler that replaced the whole style word would
  // lose it.
  EXPECT_TRUE(GetWindowLongW(b, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(ButtonTest, FontIsKept) {
  HWND b = MakeButton(BS_PUSHBUTTON);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(SendMessageW(b, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
}

// Classic: the default button's outline is COLOR_WINDOWFRAME and the face
// COLOR_3DFACE. Themed: the face is a light gradient, tinted blue when hot.
TEST_F(ButtonTest, ClassicAndThemedLooks) {
  rt::Profile().visualStylesOn = false;
  HWND b = MakeButton(BS_DEFPUSHBUTTON, u"");
  POINT edge = ScreenPoint(b, 0, 15);
  POINT face = ScreenPoint(b, 50, 8);
  EXPECT_EQ(rt::testing::ScreenPixel(edge.x, edge.y), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(rt::testing::ScreenPixel(face.x, face.y), GetSysColor(COLOR_3DFACE));

  rt::Profile().visualStylesOn = true;
  InvalidateRect(b, nullptr, TRUE);
  rt::testing::PumpUntilIdle();
  // Sampled before the pointer moves onto the button, to give the face without the hot tint.
  COLORREF normal = rt::testing::ScreenPixel(face.x, face.y);
  EXPECT_LT(std::abs(int(GetBValue(normal)) - int(GetRValue(normal))), 8) << "a grey face";

  rt::testing::MouseMove(Centre(b));
  rt::testing::PumpUntilIdle();
  COLORREF hot = rt::testing::ScreenPixel(face.x, face.y);
  EXPECT_GT(int(GetBValue(hot)) - int(GetRValue(hot)), 10) << "a blue-tinted face";
}
