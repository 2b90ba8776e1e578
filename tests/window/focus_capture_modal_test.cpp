// Keyboard focus, activation, mouse capture, and modal loops nested inside
// each other (a dialog box opened from a dialog box).
#include <algorithm>

#include "../dialog/template_builder.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using WindowFocus = WindowTest;

TEST_F(WindowFocus, FocusMovesWithKillBeforeSetAndNamesBothEnds) {
  HWND top = Top();
  HWND first = Child(top, 1);
  HWND second = Child(top, 2, {10, 70, 110, 120});
  SetFocus(first);
  ASSERT_EQ(GetFocus(), first);
  ClearLog();

  EXPECT_EQ(SetFocus(second), first);
  EXPECT_EQ(GetFocus(), second);
  EXPECT_TRUE(MatchesSequence(Sequence({WM_KILLFOCUS, WM_SETFOCUS}), {{first, WM_KILLFOCUS}, {second, WM_SETFOCUS}}));
  EXPECT_EQ(reinterpret_cast<HWND>(Find(first, WM_KILLFOCUS)[0].wParam), second);
  EXPECT_EQ(reinterpret_cast<HWND>(Find(second, WM_SETFOCUS)[0].wParam), first);

  ClearLog();
  EXPECT_EQ(SetFocus(second), second) << "focusing the focus window again";
  EXPECT_TRUE(MatchesSequence(Sequence({WM_KILLFOCUS, WM_SETFOCUS}), {}));
  EXPECT_EQ(SetFocus(reinterpret_cast<HWND>(0xDEAD0)), nullptr);
  EXPECT_EQ(GetFocus(), second) << "a bad handle leaves the focus alone";

  // Disabling the focus window, then destroying one, moves the focus off it.
  EnableWindow(second, FALSE);
  EXPECT_NE(GetFocus(), second);
  EnableWindow(second, TRUE);
  SetFocus(first);
  DestroyWindow(first);
  EXPECT_NE(GetFocus(), first);
  EXPECT_TRUE(GetFocus() == nullptr || IsWindow(GetFocus()));
}

TEST_F(WindowFocus, FocusInAnotherTopLevelWindowActivatesIt) {
  HWND a = Top({50, 50, 300, 300});
  HWND b = Top({400, 50, 650, 300});
  HWND bChild = Child(b, 1);
  SetActiveWindow(a);
  ASSERT_EQ(GetActiveWindow(), a);
  ClearLog();
  SetFocus(bChild);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), bChild);
  auto acts = Find(a, WM_ACTIVATE);
  ASSERT_FALSE(acts.empty());
  EXPECT_EQ(LOWORD(acts.back().wParam), WA_INACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(acts.back().lParam), b);
  auto bActs = Find(b, WM_ACTIVATE);
  ASSERT_FALSE(bActs.empty());
  EXPECT_NE(LOWORD(bActs.back().wParam), WA_INACTIVE);
  // The old window hears first.
  EXPECT_TRUE(MatchesSequence(Sequence({WM_ACTIVATE}), {{a, WM_ACTIVATE}, AnyMessages()}));

  // An owned window going away hands activation back to its owner.
  HWND owned = Top({100, 100, 250, 250}, b, WS_POPUP | WS_CAPTION | WS_VISIBLE);
  EXPECT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), b);
}

using WindowCapture = WindowTest;

TEST_F(WindowCapture, CapturedMouseGoesToTheCaptureWindowWherever) {
  HWND top = Top({100, 100, 500, 400});
  HWND left = Child(top, 1, {10, 10, 110, 110});
  HWND right = Child(top, 2, {200, 10, 300, 110});
  rt::testing::PumpUntilIdle();

  EXPECT_EQ(SetCapture(left), nullptr);
  EXPECT_EQ(GetCapture(), left);
  ClearLog();
  POINT overRight = ScreenPoint(right, POINT{20, 20});
  POINT outside{20, 20};  // left of and above the top-level window
  rt::testing::MouseMove(overRight);
  rt::testing::MouseDown(outside);
  rt::testing::MouseUp(outside);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Count(right, WM_MOUSEMOVE), 0);
  auto moves = Find(left, WM_MOUSEMOVE);
  ASSERT_FALSE(moves.empty());
  POINT expected = overRight;
  ScreenToClient(left, &expected);
  EXPECT_EQ(moves.back().lParam, MAKELPARAM(expected.x, expected.y));
  auto downs = Find(left, WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  POINT outsideInLeft = outside;
  ScreenToClient(left, &outsideInLeft);
  EXPECT_LT(outsideInLeft.x, 0);
  EXPECT_EQ(static_cast<short>(LOWORD(downs[0].lParam)), outsideInLeft.x) << "negative client coordinates";
  EXPECT_EQ(static_cast<short>(HIWORD(downs[0].lParam)), outsideInLeft.y);
  EXPECT_EQ(Count(left, WM_LBUTTONUP), 1);

  // Handing capture over tells the old window who took it; releasing
  // tells the holder with no successor.
  ClearLog();
  EXPECT_EQ(SetCapture(right), left);
  ASSERT_EQ(Count(left, WM_CAPTURECHANGED), 1);
  EXPECT_EQ(reinterpret_cast<HWND>(Find(left, WM_CAPTURECHANGED)[0].lParam), right);
  EXPECT_EQ(SetCapture(reinterpret_cast<HWND>(0xDEAD0)), right);
  EXPECT_EQ(GetCapture(), right) << "a bad handle takes no capture";
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(Count(right, WM_CAPTURECHANGED), 1);
  EXPECT_EQ(Find(right, WM_CAPTURECHANGED)[0].lParam, 0);

  // Without capture the mouse goes to the window under it again.
  ClearLog();
  rt::testing::MouseMove(ScreenPoint(right, POINT{30, 30}));
  rt::testing::PumpUntilIdle();
  EXPECT_GT(Count(right, WM_MOUSEMOVE), 0);
  EXPECT_EQ(Count(left, WM_MOUSEMOVE), 0);

  // A capture window that goes away leaves no capture behind.
  SetCapture(left);
  DestroyWindow(left);
  EXPECT_EQ(GetCapture(), nullptr);
}

// Nested modal loops: the outer dialog opens an inner one; the inner loop
// serves the outer dialog's posted messages, disables the outer dialog
// while it runs, and hands activation and input back when it ends.
struct NestedRecord {
  HWND outer = nullptr, inner = nullptr;
  INT_PTR innerResult = 0;
  bool outerDisabledDuringInner = false;
  bool outerEnabledAfterInner = false;
  HWND activeDuringInner = nullptr, activeAfterInner = nullptr;
  bool outerPostServedDuringInner = false;
  bool innerAliveAfterReturn = true;
  bool innerReturned = false;
};
NestedRecord gNested;
dialog_test::TemplateBuilder* gInnerTemplate = nullptr;

INT_PTR CALLBACK InnerDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    gNested.inner = dialog;
    PostMessageW(gNested.outer, WM_APP + 2, 0, 0);  // served by this (inner) loop
    return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK OuterDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      gNested.outer = dialog;
      PostMessageW(dialog, WM_APP + 1, 0, 0);
      return TRUE;
    case WM_APP + 1:
      gNested.innerResult = DialogBoxIndirectParamW(nullptr, gInnerTemplate->Get(), dialog, InnerDialogProc, 0);
      gNested.outerEnabledAfterInner = IsWindowEnabled(dialog) != FALSE;
      gNested.activeAfterInner = GetActiveWindow();
      gNested.innerAliveAfterReturn = IsWindow(gNested.inner) != FALSE;
      gNested.innerReturned = true;
      return TRUE;
    case WM_APP + 2:
      gNested.outerPostServedDuringInner = IsWindow(gNested.inner) != FALSE;
      return TRUE;
  }
  return FALSE;
}

using WindowModal = WindowTest;

TEST_F(WindowModal, DialogInsideADialog) {
  gNested = NestedRecord{};
  dialog_test::TemplateBuilder outer(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 0, 0, 200,
                                     120, u"Outer");
  dialog_test::TemplateBuilder inner(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 10, 10, 120,
                                     60, u"Inner");
  gInnerTemplate = &inner;
  HWND owner = Top({0, 0, 700, 500});
  int step = 0, idleTurns = 0;
  rt::testing::SetIdleHandler([&] {
    ++idleTurns;
    if (step == 0 && gNested.inner && IsWindow(gNested.inner)) {
      step = 1;
      gNested.outerDisabledDuringInner = !IsWindowEnabled(gNested.outer);
      gNested.activeDuringInner = GetActiveWindow();
      EndDialog(gNested.inner, 5);
    } else if (step == 1 && gNested.innerReturned) {
      step = 2;
      EndDialog(gNested.outer, 9);
    } else if (idleTurns > 200) {
      // Guard: end whatever is still open so that a failure cannot hang.
      if (gNested.inner && IsWindow(gNested.inner)) EndDialog(gNested.inner, -5);
      if (gNested.outer && IsWindow(gNested.outer)) EndDialog(gNested.outer, -9);
    }
  });
  INT_PTR outerResult = DialogBoxIndirectParamW(nullptr, outer.Get(), owner, OuterDialogProc, 0);
  rt::testing::SetIdleHandler(nullptr);

  EXPECT_EQ(outerResult, 9);
  EXPECT_EQ(gNested.innerResult, 5);
  EXPECT_TRUE(gNested.outerDisabledDuringInner);
  EXPECT_EQ(gNested.activeDuringInner, gNested.inner);
  EXPECT_TRUE(gNested.outerPostServedDuringInner);
  EXPECT_TRUE(gNested.outerEnabledAfterInner);
  EXPECT_EQ(gNested.activeAfterInner, gNested.outer);
  EXPECT_FALSE(gNested.innerAliveAfterReturn);
  EXPECT_FALSE(IsWindow(gNested.outer));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
}

}  // namespace
}  // namespace window_test
