// Three things a user sees on the main dialog, driven with real input on
// the headless host: Space toggles the check box of the focused row only,
// F1 travels as WM_HELP from the list to the dialog and on as the help
// command (which shows nothing, there being no help file), and the About
// box opens centred over the main dialog, itself centred on the screen.
//
// The dialog runs its real modal loop; the steps run from the idle
// handler, one per idle turn, each queueing input for the next.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "TovrellDlg.h"
#include "message_recorder.h"
#include "message_sequence.h"
#include "resource.h"
#include "runtime_testing.h"
#include "window/window.h"

namespace {

// Runs `dialog` modally through `steps`, one per idle turn, then ends it
// with IDCANCEL. Gives up (and fails) after many turns.
void RunSteps(CDialog& dialog, std::vector<std::function<void(HWND)>> steps) {
  size_t next = 0;
  int turns = 0;
  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    if (++turns > 200) {
      ADD_FAILURE() << "the steps did not finish";
      ::EndDialog(hwnd, IDCANCEL);
      return;
    }
    if (next < steps.size())
      steps[next++](hwnd);
    else
      ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
    ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
  });
  dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  EXPECT_EQ(next, steps.size());
}

HWND List(HWND dialog) { return ::GetDlgItem(dialog, IDC_GROUP_LIST); }

POINT RowPoint(HWND list, int row) {
  RECT r{};
  r.left = LVIR_LABEL;
  ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  POINT pt{r.left + 20, (r.top + r.bottom) / 2};
  ::ClientToScreen(list, &pt);
  return pt;
}

UINT CheckState(HWND list, int row) {
  return static_cast<UINT>(::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >>
         12;
}

POINT Centre(HWND hwnd) {
  RECT r{};
  ::GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(DialogBehaviour, SpaceTogglesOnlyTheFocusedRowsCheckBox) {
  CTovrellDlg dialog;
  std::vector<UINT> before, after;
  int focused = -1;
  RunSteps(dialog, {
                       [](HWND h) { rt::testing::Click(RowPoint(List(h), 0)); },
                       [](HWND h) {
                         rt::testing::KeyDown(VK_SHIFT);
                         rt::testing::Click(RowPoint(List(h), 1));
                         rt::testing::KeyUp(VK_SHIFT);
                       },
                       [&](HWND h) {
                         HWND list = List(h);
                         ASSERT_EQ(::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);
                         focused = static_cast<int>(
                             ::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
                         for (int row = 0; row < 4; ++row) before.push_back(CheckState(list, row));
                         rt::testing::KeyPress(VK_SPACE, u" ");
                       },
                       [&](HWND h) {
                         for (int row = 0; row < 4; ++row) after.push_back(CheckState(List(h), row));
                       },
                   });
  ASSERT_EQ(focused, 1);
  ASSERT_EQ(before, (std::vector<UINT>{1, 1, 1, 1}));
  EXPECT_EQ(after, (std::vector<UINT>{1, 2, 1, 1})) << "the other selected row keeps its check box";
}

TEST(DialogBehaviour, F1ReachesTheHelpCommandThroughTheDialog) {
  struct Help {
    HWND to;
    HANDLE item;
    int control;
    int type;
  };
  std::vector<Help> helps;
  test_support::HookRecorder recorder([](const rt::testing::MessageEvent& e) {
    return e.msg == WM_HELP || (e.msg == WM_COMMAND && LOWORD(e.wParam) == ID_HELP) ||
           (e.msg == WM_KEYDOWN && e.wParam == VK_F1);
  });
  recorder.onArrival = [&](const rt::testing::MessageEvent& e) {
    if (e.msg != WM_HELP) return;
    const auto* info = reinterpret_cast<const HELPINFO*>(e.lParam);
    helps.push_back(Help{e.hwnd, info->hItemHandle, info->iCtrlId, info->iContextType});
  };
  CTovrellDlg dialog;
  HWND dialogWindow = nullptr, list = nullptr;
  int windowsBefore = 0, windowsAfter = 0;
  auto visibleTopLevels = [] {
    int count = 0;
    for (rt::Window* w : rt::TopLevelWindows()) count += (w->style & WS_VISIBLE) ? 1 : 0;
    return count;
  };
  RunSteps(dialog, {
                       [&](HWND h) {
                         dialogWindow = h;
                         list = List(h);
                         rt::testing::Click(RowPoint(list, 0));
                       },
                       [&](HWND) {
                         ASSERT_EQ(::GetFocus(), list);
                         recorder.log.Clear();
                         helps.clear();
                         windowsBefore = visibleTopLevels();
                         rt::testing::KeyPress(VK_F1);
                       },
                       [&](HWND) { windowsAfter = visibleTopLevels(); },
                   });
  using test_support::Expected;
  EXPECT_TRUE(test_support::MatchesSequence(
      recorder.log.All(), {Expected(list, WM_KEYDOWN), Expected(list, WM_HELP), Expected(dialogWindow, WM_HELP),
                           Expected(dialogWindow, WM_COMMAND).WithWParam(MAKEWPARAM(ID_HELP, 0))}));
  ASSERT_EQ(helps.size(), 2u);
  for (const Help& h : helps) {
    EXPECT_EQ(h.item, list) << "the focused control";
    EXPECT_EQ(h.control, IDC_GROUP_LIST);
    EXPECT_EQ(h.type, HELPINFO_WINDOW);
  }
  EXPECT_EQ(windowsAfter, windowsBefore) << "no help file: nothing is shown";
}

TEST(DialogBehaviour, TheAboutBoxOpensCentredOverTheMainDialog) {
  HWND about = nullptr;
  test_support::HookRecorder recorder([](const rt::testing::MessageEvent& e) { return e.msg == WM_INITDIALOG; });
  recorder.onArrival = [&](const rt::testing::MessageEvent& e) { about = e.hwnd; };
  CTovrellDlg dialog;
  POINT mainCentre{}, aboutCentre{};
  RECT area{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RunSteps(dialog, {
                       [&](HWND h) {
                         mainCentre = Centre(h);
                         about = nullptr;
                         // The window menu from the keyboard, then its About entry.
                         rt::testing::KeyDown(VK_MENU);
                         rt::testing::KeyPress(VK_SPACE, u" ");
                         rt::testing::KeyUp(VK_MENU);
                       },
                       [](HWND) { rt::testing::KeyPress('A', u"a"); },
                       [&](HWND h) {
                         ASSERT_NE(about, nullptr) << "the About box did not open";
                         ASSERT_NE(about, h);
                         aboutCentre = Centre(about);
                         rt::testing::KeyPress(VK_ESCAPE);
                       },
                       [&](HWND) { EXPECT_FALSE(::IsWindow(about)); },
                   });
  EXPECT_LE(std::abs(mainCentre.x - (area.left + area.right) / 2), 1) << "the main dialog centred on the screen";
  EXPECT_LE(std::abs(mainCentre.y - (area.top + area.bottom) / 2), 1);
  EXPECT_LE(std::abs(aboutCentre.x - mainCentre.x), 1) << "the About box centred over it";
  EXPECT_LE(std::abs(aboutCentre.y - mainCentre.y), 1);
}

// A dialog that places itself while it starts is left where it put itself.
class SelfPlacedDialog : public CDialog {
 public:
  SelfPlacedDialog() : CDialog(IDD_ABOUT_DIALOG) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    ::SetWindowPos(m_hWnd, nullptr, 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
  }
};

TEST(DialogBehaviour, ADialogThatPlacesItselfStaysThere) {
  SelfPlacedDialog dialog;
  RECT placed{};
  RunSteps(dialog, {[&](HWND h) { ::GetWindowRect(h, &placed); }});
  EXPECT_EQ(placed.left, 7);
  EXPECT_EQ(placed.top, 9);
}

}  // namespace
