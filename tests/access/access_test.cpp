// The accessibility model of the real main dialog on the headless host,
// without a bus: what it describes, what its actions do to the list (the
// same as the mouse), and the changes it reports at idle moments to a
// bridge that records them.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "TovrellDlg.h"
#include "bridge/bridge.h"
#include "model/node_kinds.h"
#include "model/program_name.h"
#include "model/text.h"
#include "model/tree.h"
#include "resource.h"
#include "runtime_testing.h"
#include "startup/access_start.h"

namespace {

using rt::access::Bit;
using rt::access::MakeKey;
using rt::access::NodeInfo;
using rt::access::NodeKey;
using rt::access::NodeKind;
using rt::access::Role;
using rt::access::State;
using rt::access::TheTree;

// One bridge call, flattened so that all kinds of report fit the same record. `what` decides which
// of the other fields carry a meaning; the rest keep their defaults.
struct Event {
  std::string what;  // "state", "children", "descendant", "gone", "window", "name", "text"
  NodeKey node;
  int detail = 0;    // state, child index or window event
  bool on = false;   // state value, child added
  NodeKey other{};   // the child or the descendant
};

// Stores the reports in the order they arrive, so a test can check their sequence as well as their
// content. It is passed to StartAccessibility in place of a bridge that talks to a bus.
class RecordingBridge final : public rt::access::Bridge {
 public:
  std::vector<Event> events;
  void StateChanged(const NodeKey& n, State s, bool on) override {
    events.push_back({"state", n, static_cast<int>(s), on});
  }
  void PropertyChanged(const NodeKey& n, rt::access::Property p) override {
    events.push_back({"name", n, static_cast<int>(p)});
  }
  void ChildrenChanged(const NodeKey& parent, int index, const NodeKey& child, bool added) override {
    events.push_back({"children", parent, index, added, child});
  }
  void ActiveDescendantChanged(const NodeKey& n, const NodeKey& d) override {
    // The true is a filler: the descendant goes in the last field, so the ones before it need
    // values.
    events.push_back({"descendant", n, 0, true, d});
  }
  void SelectionChanged(const NodeKey& n) override { events.push_back({"selection", n}); }
  void TextChanged(const NodeKey& n, const std::string&, const std::string&) override {
    events.push_back({"text", n});
  }
  void WindowChanged(const NodeKey& n, rt::access::WindowEvent e) override {
    events.push_back({"window", n, static_cast<int>(e)});
  }
  void Gone(const NodeKey& n) override { events.push_back({"gone", n}); }
  // Both wait functions leave their arguments alone, as this bridge has no descriptor to wait on.
  void PrepareWait(std::vector<pollfd>&, int&) override {}
  void DispatchWait(const pollfd*, size_t) override {}

  // Searches the whole recording and ignores order and `other`. Tests that care about either loop
  // over the events themselves, and tests clear the events before an action so that an older
  // report cannot match.
  bool Saw(const std::string& what, const NodeKey& node, int detail, bool on) const {
    for (const Event& e : events)
      if (e.what == what && e.node == node && e.detail == detail && e.on == on) return true;
    return false;
  }
};

// Accessibility is started once, on the first call, and the same bridge then serves the later
// tests in the process. Its events therefore carry over from one test to the next until somebody
// clears them.
RecordingBridge& Recorder() {
  static RecordingBridge* bridge = [] {
    auto* b = new RecordingBridge;
    rt::access::StartAccessibility(b);
    return b;
  }();
  return *bridge;
}

// Runs the main dialog; `steps` run one per idle turn, each once the one
// before returned true. The dialog ends after the last.
void RunSteps(std::vector<std::function<bool(HWND dialog, HWND list)>> steps) {
  // Starts accessibility, if no earlier test has, before DoModal creates the window.
  Recorder();
  CTovrellDlg dialog;
  size_t step = 0;
  int turn = 0;
  // The handler refers to locals of this function, so it has to be cleared before they go out of
  // scope, which happens right after DoModal.
  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    // `turn` counts the idle turns spent on the current step and goes back to 0 when the step
    // succeeds. A step may thus be tried 300 times; on the next turn the dialog is ended with
    // `step` still short of the total, and the check at the end names the step that hung.
    if (++turn > 300 || step == steps.size()) {
      ::EndDialog(hwnd, IDCANCEL);
      return;
    }
    // A step that returned false runs again from its start, so steps test their condition first
    // and put expectations and actions after it. The message posted afterwards gives the modal
    // loop something to process, so that it goes idle again and the next turn comes.
    if (steps[step](hwnd, ::GetDlgItem(hwnd, IDC_GROUP_LIST))) ++step, turn = 0;
    ::PostMessageW(hwnd, WM_NULL, 0, 0);
  });
  dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  EXPECT_EQ(step, steps.size()) << "step " << step << " never finished";
}

// Fails the test when the node cannot be described, but still returns a default NodeInfo so the
// test goes on.
NodeInfo Describe(const NodeKey& key) {
  NodeInfo info;
  EXPECT_TRUE(TheTree().Describe(key, &info));
  return info;
}

// Unlike Describe, a node that cannot be described just gives false here, which lets steps poll
// for a state without failing the test.
bool Has(const NodeKey& key, State s) {
  NodeInfo info;
  return TheTree().Describe(key, &info) && (info.states & Bit(s));
}

std::vector<std::string> Names(const std::vector<NodeKey>& keys) {
  std::vector<std::string> names;
  for (const NodeKey& k : keys) names.push_back(Describe(k).name);
  return names;
}

UINT ItemState(HWND list, int item, UINT mask) {
  return static_cast<UINT>(::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
}

// The first pair are group ids, the second row indexes counted through the whole list: rows 0 to 2
// belong to Denmark and row 3 to Sweden.
constexpr int kDenmark = 0, kSweden = 1;
constexpr int kAarhus = 1, kMalmoe = 3;

TEST(AccessModel, DescribesTheDialogAsTheFirstTopLevelWithItsListAsATreeTable) {
  RunSteps({[](HWND dialog, HWND list) {
    std::vector<NodeKey> top = TheTree().Children(TheTree().Root());
    EXPECT_EQ(Describe(TheTree().Root()).name, "Tovrell");
    EXPECT_EQ(Describe(TheTree().Root()).role, Role::Application);
    EXPECT_EQ(top.front(), MakeKey(NodeKind::Window, dialog));
    NodeInfo d = Describe(top.front());
    EXPECT_EQ(d.role, Role::Dialog);
    EXPECT_EQ(d.name, "Tovrell");
    // The list is the third child and has an empty name.
    EXPECT_EQ(Names(TheTree().Children(top.front())), (std::vector<std::string>{"OK", "Cancel", ""}));

    NodeKey table = MakeKey(NodeKind::Window, list);
    EXPECT_EQ(Describe(table).role, Role::TreeTable);
    // The table's direct children are the three column headers followed by the groups; the rows
    // hang below their groups.
    EXPECT_EQ(Names(TheTree().Children(table)),
              (std::vector<std::string>{"City", "State", "Country", "Denmark", "Sweeden"}));
    int rows = 0, columns = 0;
    EXPECT_TRUE(TheTree().TableSize(table, &rows, &columns));
    // Headers and groups do not count as table rows, just the 3 + 1 list items.
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(columns, 3);
    NodeKey cell;
    EXPECT_TRUE(TheTree().TableCell(table, 3, 1, &cell));
    EXPECT_EQ(Describe(cell).text, "Skaane");
    // The -1 values make sure that a lookup that leaves them untouched cannot pass. The cell found
    // at (3, 1) must lead back to the same table, row and column.
    int row = -1, column = -1;
    NodeKey owner;
    EXPECT_TRUE(TheTree().CellPosition(cell, &owner, &row, &column));
    EXPECT_EQ(owner, table);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 1);
    NodeKey parent;
    EXPECT_TRUE(TheTree().Parent(MakeKey(NodeKind::Row, list, kMalmoe), &parent));
    EXPECT_EQ(parent, MakeKey(NodeKind::Group, list, kSweden));
    return true;
  }});
}

TEST(AccessModel, ACheckBoxToggleClicksTheBoxAndReportsTheCheckedRow) {
  RunSteps({
      [](HWND, HWND list) {
        TheTree().Track(MakeKey(NodeKind::Row, list, kAarhus));
        TheTree().Track(MakeKey(NodeKind::RowCheckBox, list, kAarhus));
        // Cleared after tracking and right before the action, so that what is found later comes
        // from the toggle.
        Recorder().events.clear();
        EXPECT_TRUE(TheTree().DoAction(MakeKey(NodeKind::RowCheckBox, list, kAarhus), 0));
        return true;
      },
      [](HWND, HWND list) {
        // State image 2 is the checked box of a list view, 1 the unchecked one. The step repeats
        // until the click has reached the list.
        if (ItemState(list, kAarhus, LVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(2)) return false;
        EXPECT_TRUE(Recorder().Saw("state", MakeKey(NodeKind::Row, list, kAarhus), static_cast<int>(State::Checked), true));
        EXPECT_TRUE(Recorder().Saw("state", MakeKey(NodeKind::RowCheckBox, list, kAarhus),
                                   static_cast<int>(State::Checked), true));
        // A click on the box focuses the list and its row, as the mouse does.
        EXPECT_EQ(::GetFocus(), list);
        EXPECT_TRUE(Has(MakeKey(NodeKind::Row, list, kAarhus), State::Focused));
        EXPECT_TRUE(Recorder().Saw("state", MakeKey(NodeKind::Row, list, kAarhus), static_cast<int>(State::Focused), true));
        return true;
      },
  });
}

TEST(AccessModel, CollapsingAGroupRemovesItsRowsAndFooterLastFirst) {
  RunSteps({
      [](HWND, HWND list) {
        NodeKey group = MakeKey(NodeKind::Group, list, kDenmark);
        TheTree().Track(group);
        EXPECT_EQ(TheTree().Children(group).size(), 5u);  // link, three rows, footer
        Recorder().events.clear();
        EXPECT_TRUE(TheTree().DoAction(group, 0));
        return true;
      },
      [](HWND, HWND list) {
        NodeKey group = MakeKey(NodeKind::Group, list, kDenmark);
        if (!Has(group, State::Collapsed)) return false;
        EXPECT_FALSE(Has(group, State::Expanded));
        std::vector<std::pair<int, NodeKind>> removed;
        // With `on` false these are removals; `detail` is the child's index at that moment.
        for (const Event& e : Recorder().events)
          if (e.what == "children" && e.node == group && !e.on) removed.emplace_back(e.detail, rt::access::KindOf(e.other));
        // Going from the last child to the first keeps each reported index valid: 4 is the footer,
        // 3 to 1 are the rows, and the link at 0 stays.
        EXPECT_EQ(removed, (std::vector<std::pair<int, NodeKind>>{{4, NodeKind::GroupFooter},
                                                                  {3, NodeKind::Row},
                                                                  {2, NodeKind::Row},
                                                                  {1, NodeKind::Row}}));
        EXPECT_TRUE(Recorder().Saw("state", group, static_cast<int>(State::Expanded), false));
        EXPECT_TRUE(Recorder().Saw("state", group, static_cast<int>(State::Collapsed), true));
        int rows = 0, columns = 0;
        TheTree().TableSize(MakeKey(NodeKind::Window, list), &rows, &columns);
        // Of four rows, Denmark's three are hidden and Sweden's one is left.
        EXPECT_EQ(rows, 1);
        return true;
      },
  });
}

TEST(AccessModel, TheTaskLinkChecksTheGroupAsItsClickDoes) {
  RunSteps({
      [](HWND, HWND list) {
        EXPECT_TRUE(TheTree().DoAction(MakeKey(NodeKind::GroupLink, list, kSweden), 0));
        return true;
      },
      [](HWND, HWND list) {
        // Checks both sides: Sweden's row becomes checked while a row of Denmark does not. There
        // is no expectation here, so a failure shows up as a step that never finished.
        return ItemState(list, kMalmoe, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) &&
               ItemState(list, kAarhus, LVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(2);
      },
  });
}

TEST(AccessModel, KeyboardFocusMovesAreReportedWithTheTablesActiveDescendant) {
  RunSteps({
      [](HWND, HWND list) {
        ::SetFocus(list);
        // Home puts the focus on row 0, a known start for the Down key in the next step, which
        // moves it to row 1.
        rt::testing::KeyPress(VK_HOME);
        return true;
      },
      [](HWND, HWND list) {
        if (!Has(MakeKey(NodeKind::Row, list, 0), State::Focused)) return false;
        Recorder().events.clear();
        rt::testing::KeyPress(VK_DOWN);
        return true;
      },
      [](HWND, HWND list) {
        NodeKey row = MakeKey(NodeKind::Row, list, 1);
        if (!Has(row, State::Focused)) return false;
        EXPECT_TRUE(Recorder().Saw("state", MakeKey(NodeKind::Row, list, 0), static_cast<int>(State::Focused), false));
        EXPECT_TRUE(Recorder().Saw("state", row, static_cast<int>(State::Focused), true));
        // Saw does not compare `other`, so the search for the new active descendant is written
        // out.
        bool named = false;
        for (const Event& e : Recorder().events)
          named |= e.what == "descendant" && e.node == MakeKey(NodeKind::Window, list) && e.other == row;
        EXPECT_TRUE(named);
        EXPECT_TRUE(Has(row, State::Selected));
        return true;
      },
  });
}

// Written without RunSteps because the press itself closes the dialog and the test needs the
// result of DoModal.
TEST(AccessModel, AButtonPressIsAClickOnTheButton) {
  bool clicked = false;
  // The hook captures `clicked` by reference and is removed before the test returns.
  rt::testing::SetMessageHooks(
      [&](const rt::testing::MessageEvent& e) {
        if (e.msg == WM_COMMAND && LOWORD(e.wParam) == IDCANCEL && HIWORD(e.wParam) == BN_CLICKED) clicked = true;
      },
      nullptr);
  CTovrellDlg dialog;
  Recorder();
  int turn = 0;
  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    // Pressed once, on the first turn that finds a window; later turns just wait for the dialog to
    // close.
    if (++turn == 1) { EXPECT_TRUE(TheTree().DoAction(MakeKey(NodeKind::Window, ::GetDlgItem(hwnd, IDCANCEL)), 0)); }
    // Keeps a press without effect from hanging the test: -2 differs from IDCANCEL, so the DoModal
    // check fails.
    if (turn > 100) ::EndDialog(hwnd, -2);
    ::PostMessageW(hwnd, WM_NULL, 0, 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  rt::testing::SetIdleHandler(nullptr);
  rt::testing::SetMessageHooks(nullptr, nullptr);
  EXPECT_TRUE(clicked);
}

TEST(AccessModel, AClickThatWouldLandOnAnotherWindowIsRefused) {
  RunSteps({[](HWND dialog, HWND list) {
    // The About box's place over the dialog: a popup covering the list.
    RECT r{};
    ::GetWindowRect(list, &r);
    // Exactly the list's rectangle, so the popup lies over the check box that the action would
    // click.
    HWND cover = ::CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                   r.bottom - r.top, dialog, nullptr, nullptr, nullptr);
    EXPECT_FALSE(TheTree().DoAction(MakeKey(NodeKind::RowCheckBox, list, 0), 0));
    ::DestroyWindow(cover);
    // The same action succeeds once the popup is gone, which shows that the cover was the reason
    // for the refusal.
    EXPECT_TRUE(TheTree().DoAction(MakeKey(NodeKind::RowCheckBox, list, 0), 0));
    return true;
  }});
}

// In "&&&Save" the first two marks make one literal "&" and the third is the mnemonic of S, giving
// "&Save". A lone mark at the end is dropped, but the space before it stays.
TEST(AccessText, MnemonicMarksGoAndDoubledOnesStayAsOne) {
  struct Case {
    std::u16string in, out;
  } cases[] = {{u"&OK", u"OK"},           {u"E&xit", u"Exit"},           {u"Fish && Chips", u"Fish & Chips"},
               {u"Trailing &", u"Trailing "}, {u"&&&Save", u"&Save"}, {u"", u""}};
  for (const Case& c : cases) EXPECT_EQ(rt::access::WithoutMnemonics(c.in), c.out) << rt::access::Utf8(c.in);
}

TEST(AccessText, TheProgramIsNamedByItsVersionResourcesProductName) { EXPECT_EQ(rt::access::ProgramName(), "Tovrell"); }

}  // namespace
