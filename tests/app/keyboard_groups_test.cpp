// The main dialog's groups from the keyboard alone, with real key presses on
// the headless host: Tab into the list, Up onto the Denmark group's header,
// Left and Right to fold and unfold it, Tab to its task link and Enter to
// check its rows ("Task: Check Group" through the product's own handler),
// Tab and Shift+Tab on to the buttons and back; and the context-menu keys
// on a focused header.
//
// The dialog runs its real modal loop; each step queues its keys from the
// idle handler and is checked a few idle turns later, once they have been
// handled and painted.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "TovrellDlg.h"
#include "list_reading.h"
#include "menu/menu_tracking.h"
#include "message_recorder.h"
#include "message_sequence.h"
#include "resource.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace {

using test_support::MatchesSequence;
using test_support::Notify;

// LVN_GROUPCHANGED's body as programs for the platform declare it.
struct GroupChange {
  NMHDR hdr;
  int iGroupId;
  UINT uNewState;
  UINT uOldState;
};

struct Step {
  const char* what;
  std::function<void()> keys;                     // queues the input
  std::function<void(HWND dialog, HWND list)> check;  // after it was handled
};

// Runs the main dialog through `steps`, then cancels it. `everyTurn` runs
// on each idle turn (to watch for a menu).
void RunDialog(const std::vector<Step>& steps, const std::function<void()>& everyTurn = nullptr) {
  constexpr int kSettleTurns = 4;
  CTovrellDlg dialog;
  size_t next = 0;
  int turn = 0, settle = -1;
  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
    if (everyTurn) everyTurn();
    if (++turn > 2000) {
      ADD_FAILURE() << "the session did not finish; at step " << next;
      if (rt::menu::IsTracking()) ::EndMenu();
      ::EndDialog(hwnd, -2);
      return;
    }
    if (turn < 3 || rt::menu::IsTracking()) return;
    if (settle > 0) {
      --settle;
      return;
    }
    if (settle == 0) {
      SCOPED_TRACE(steps[next].what);
      if (steps[next].check) steps[next].check(hwnd, ::GetDlgItem(hwnd, IDC_GROUP_LIST));
      ++next;
      settle = -1;
    }
    if (next == steps.size()) {
      ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
      next = steps.size() + 1;
      return;
    }
    if (next > steps.size()) return;
    if (steps[next].keys) steps[next].keys();
    settle = kSettleTurns;
  });
  const INT_PTR result = dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  EXPECT_EQ(result, IDCANCEL) << "the dialog ended otherwise than by the test";
  EXPECT_EQ(next, steps.size() + 1) << "steps done";
}

void Key(UINT vk) { rt::testing::KeyPress(vk); }
void ShiftKey(UINT vk) {
  rt::testing::KeyDown(VK_SHIFT);
  rt::testing::KeyPress(vk);
  rt::testing::KeyUp(VK_SHIFT);
}

UINT GroupState(HWND list, int id) {
  LVGROUP g{};
  g.cbSize = sizeof(LVGROUP);
  g.mask = LVGF_STATE;
  g.stateMask = 0xFF;
  ::SendMessageW(list, LVM_GETGROUPINFO, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&g));
  return g.state;
}

// The id of the group LVM_GETFOCUSEDGROUP names, -1 for none.
int FocusedGroup(HWND list) {
  const int index = static_cast<int>(::SendMessageW(list, LVM_GETFOCUSEDGROUP, 0, 0));
  if (index < 0) return -1;
  LVGROUP g{};
  g.cbSize = sizeof(LVGROUP);
  g.mask = LVGF_GROUPID;
  ::SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&g));
  return g.iGroupId;
}

int FocusedRow(HWND list) {
  return static_cast<int>(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

std::vector<int> CheckMarks(HWND list) {
  std::vector<int> marks;
  for (int row = 0; row < 4; ++row)
    marks.push_back(
        static_cast<int>(::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >> 12);
  return marks;
}

bool RowShown(HWND list, int row) {
  RECT r{};
  r.left = LVIR_BOUNDS;
  return ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)) != 0;
}

class KeyboardGroups : public ::testing::Test {
 protected:
  void SetUp() override { rt::ApplyProfileSwitches(""); }
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    rt::ApplyProfileSwitches("");
  }
};

TEST_F(KeyboardGroups, HeaderFoldsAndTheTaskLinkChecksTheGroupFromTheKeyboard) {
  HWND dialogWindow = nullptr, listWindow = nullptr;
  // The list's notifications to the dialog, with LVN_GROUPCHANGED's
  // members; not the NM_CUSTOMDRAW stages of its paints.
  test_support::HookRecorder notices([&](const rt::testing::MessageEvent& e) {
    return e.msg == WM_NOTIFY && e.hwnd == dialogWindow && dialogWindow &&
           reinterpret_cast<const NMHDR*>(e.lParam)->hwndFrom == listWindow &&
           reinterpret_cast<const NMHDR*>(e.lParam)->code != NM_CUSTOMDRAW;
  });
  std::vector<GroupChange> changes;
  notices.onArrival = [&](const rt::testing::MessageEvent& e) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(e.lParam);
    if (hdr->code == LVN_GROUPCHANGED) changes.push_back(*reinterpret_cast<const GroupChange*>(e.lParam));
  };
  static constexpr UINT kOpen = LVGS_COLLAPSIBLE | LVGS_FOCUSED;
  RunDialog({
      {"start", nullptr,
       [&](HWND dialog, HWND list) {
         dialogWindow = dialog;
         listWindow = list;
         EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDOK));
         EXPECT_EQ(CheckMarks(list), (std::vector<int>{1, 1, 1, 1}));
       }},
      {"Tab, Tab: into the list", [] { Key(VK_TAB), Key(VK_TAB); },
       [](HWND, HWND list) { EXPECT_EQ(::GetFocus(), list); }},
      {"Down: the first row", [] { Key(VK_DOWN); },
       [](HWND, HWND list) {
         EXPECT_EQ(FocusedRow(list), 0);
         EXPECT_EQ(FocusedGroup(list), -1);
       }},
      {"Up: Denmark's header", [] { Key(VK_UP); },
       [&](HWND, HWND list) {
         EXPECT_EQ(FocusedGroup(list), 0);
         EXPECT_EQ(::SendMessageW(list, LVM_GETFOCUSEDGROUP, 0, 0), 0);
         EXPECT_EQ(FocusedRow(list), -1);
         EXPECT_EQ(GroupState(list, 0), kOpen);
         EXPECT_EQ(GroupState(list, 1) & LVGS_FOCUSED, 0u);
         notices.log.Clear();
         changes.clear();
       }},
      {"Left: folded", [] { Key(VK_LEFT); },
       [&](HWND, HWND list) {
         EXPECT_EQ(GroupState(list, 0), kOpen | LVGS_COLLAPSED);
         EXPECT_FALSE(RowShown(list, 0));
         EXPECT_TRUE(RowShown(list, 3));
         EXPECT_TRUE(MatchesSequence(notices.log.All(), {Notify(LVN_KEYDOWN), Notify(LVN_GROUPCHANGED)}));
         ASSERT_EQ(changes.size(), 1u);
         EXPECT_EQ(changes[0].iGroupId, 0);
         EXPECT_EQ(changes[0].uOldState, kOpen);
         EXPECT_EQ(changes[0].uNewState, kOpen | LVGS_COLLAPSED);
         notices.log.Clear();
         changes.clear();
       }},
      {"Right: unfolded", [] { Key(VK_RIGHT); },
       [&](HWND, HWND list) {
         EXPECT_EQ(GroupState(list, 0), kOpen);
         EXPECT_TRUE(RowShown(list, 0));
         ASSERT_EQ(changes.size(), 1u);
         EXPECT_EQ(changes[0].uNewState, kOpen);
       }},
      {"Tab: the task link", [] { Key(VK_TAB); },
       [&](HWND, HWND list) {
         EXPECT_EQ(::GetFocus(), list);
         EXPECT_EQ(GroupState(list, 0), kOpen | LVGS_SUBSETLINKFOCUSED);
         notices.log.Clear();
       }},
      {"Enter: Denmark's rows checked", [] { Key(VK_RETURN); },
       [&](HWND dialog, HWND list) {
         EXPECT_TRUE(::IsWindowVisible(dialog)) << "Enter pressed the default button";
         EXPECT_EQ(CheckMarks(list), (std::vector<int>{2, 2, 2, 1}));
         // The link click, then the product's check marks, row by row.
         EXPECT_TRUE(MatchesSequence(notices.log.All(),
                                     {Notify(LVN_KEYDOWN), Notify(LVN_LINKCLICK), Notify(LVN_ITEMCHANGING),
                                      Notify(LVN_ITEMCHANGED), Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGED),
                                      Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGED)}));
       }},
      {"Tab: on to the next control", [] { Key(VK_TAB); },
       [](HWND dialog, HWND list) {
         EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDOK));
         EXPECT_EQ(GroupState(list, 0), kOpen | LVGS_SUBSETLINKFOCUSED) << "the list keeps its inner focus";
       }},
      {"Shift+Tab: back to the link", [] { ShiftKey(VK_TAB); },
       [](HWND, HWND list) {
         EXPECT_EQ(::GetFocus(), list);
         EXPECT_EQ(GroupState(list, 0), kOpen | LVGS_SUBSETLINKFOCUSED);
       }},
      {"Shift+Tab: the header", [] { ShiftKey(VK_TAB); },
       [](HWND, HWND list) {
         EXPECT_EQ(::GetFocus(), list);
         EXPECT_EQ(GroupState(list, 0), kOpen);
       }},
      {"Shift+Tab: the previous control", [] { ShiftKey(VK_TAB); },
       [](HWND dialog, HWND) { EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDCANCEL)); }},
      {"Tab, Space: Denmark's rows selected", [] { Key(VK_TAB), Key(VK_SPACE); },
       [](HWND, HWND list) {
         EXPECT_EQ(::GetFocus(), list);
         EXPECT_EQ(::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 3);
         EXPECT_EQ(::SendMessageW(list, LVM_GETITEMSTATE, 3, LVIS_SELECTED), 0);
         EXPECT_EQ(FocusedGroup(list), 0);
       }},
      {"Down, Down, Down, Down: Sweeden's header", [] { Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN); },
       [](HWND, HWND list) {
         EXPECT_EQ(FocusedGroup(list), 1);
         EXPECT_EQ(GroupState(list, 1), kOpen);
       }},
  });
}

// Shift+F10 and the menu key on a focused header ask with the point
// (-1, -1), as they do on a row. The product's body menu shows nothing for
// that point (it names no header), so no menu opens and nothing changes.
TEST_F(KeyboardGroups, ContextMenuKeysOnAFocusedHeaderAskTheProductWithMinusOne) {
  HWND listWindow = nullptr;
  test_support::HookRecorder requests([&](const rt::testing::MessageEvent& e) {
    return listWindow && e.depth > 0 && ((e.msg == WM_CONTEXTMENU && e.hwnd == listWindow) || e.msg == WM_INITMENUPOPUP);
  });
  bool menuSeen = false;
  RunDialog(
      {
          {"Tab, Tab, Down, Up: Denmark's header", [] { Key(VK_TAB), Key(VK_TAB), Key(VK_DOWN), Key(VK_UP); },
           [&](HWND, HWND list) {
             listWindow = list;
             EXPECT_EQ(FocusedGroup(list), 0);
           }},
          {"Shift+F10", [] { ShiftKey(VK_F10); }, nullptr},
          {"the menu key", [] { Key(VK_APPS); },
           [&](HWND, HWND list) {
             EXPECT_TRUE(MatchesSequence(requests.log.All(),
                                         {test_support::Expected(list, WM_CONTEXTMENU).WithLParam(-1),
                                          test_support::Expected(list, WM_CONTEXTMENU).WithLParam(-1)}));
             EXPECT_FALSE(menuSeen);
             EXPECT_EQ(FocusedGroup(list), 0) << "the header keeps the focus";
             EXPECT_EQ(CheckMarks(list), (std::vector<int>{1, 1, 1, 1}));
           }},
      },
      [&] { menuSeen = menuSeen || rt::menu::IsTracking(); });
}

}  // namespace
