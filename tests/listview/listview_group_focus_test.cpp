// Keyboard focus on group headers, on a bare list-view driven by real key
// presses: the focus moving between rows, headers and task links (one
// focus at a time), the group states and LVM_GETFOCUSEDGROUP reporting it,
// Left/Right folding a group as its collapse button does (LVN_GROUPCHANGED),
// Space selecting a group's rows, Tab and Enter on the task link
// (LVN_LINKCLICK), WM_GETDLGCODE asking for Tab only within a header, the
// context-menu keys on a header, the page keys over headers, and the focus
// rectangle of a focused header and link.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dump_json.h"
#include "inspect/inspect.h"
#include "inspect/listview_dump.h"
#include "listview_fixture.h"
#include "menu/menu_tracking.h"
#include "message_sequence.h"

namespace listview_test {
namespace {

using test_support::AnyNumber;
using test_support::MatchesSequence;
using test_support::Notify;

// LVN_GROUPCHANGED's body as programs for the platform declare it.
struct GroupChange {
  NMHDR hdr;
  int iGroupId;
  UINT uNewState;
  UINT uOldState;
};

constexpr UINT kFocusBits = LVGS_FOCUSED | LVGS_SUBSETLINKFOCUSED;

// Two collapsible groups with task links: Denmark (rows 0, 1, 3) above
// Sweden (row 2).
class GroupFocus : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    // LVN_GROUPCHANGED's members go into the notice's item (the group id)
    // and states.
    auto notice = parentWindow_.log.capture;
    parentWindow_.log.capture = [notice](Message& m) {
      notice(m);
      if (m.msg != WM_NOTIFY || m.code != LVN_GROUPCHANGED) return;
      const auto* change = reinterpret_cast<const GroupChange*>(m.lParam);
      Notice n = m.Detail<Notice>();
      n.item = change->iGroupId;
      n.newState = change->uNewState;
      n.oldState = change->uOldState;
      m.detail = n;
    };
    CreateList();
    AddColumn(u"City", 100);
    AddColumn(u"Country", 100);
    for (int i = 0; i < 4; ++i) AddRow(std::u16string(u"city") + static_cast<char16_t>(u'0' + i));
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    AddGroup(0, u"Denmark");
    AddGroup(1, u"Sweden");
    for (int i = 0; i < 4; ++i) JoinGroup(i, i == 2 ? 1 : 0);
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    ListViewTest::TearDown();
  }
  void AddGroup(int id, std::u16string title, std::u16string task = u"Task: Check Group") {
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_HEADER | LVGF_STATE | LVGF_GROUPID | LVGF_TASK;
    g.pszHeader = title.data();
    g.pszTask = task.data();
    g.iGroupId = id;
    g.state = LVGS_COLLAPSIBLE;
    ASSERT_GE(Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&g)), 0);
  }
  LRESULT SetGroupState(int id, UINT state, UINT mask) {
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_STATE;
    g.state = state;
    g.stateMask = mask;
    return Send(LVM_SETGROUPINFO, id, reinterpret_cast<LPARAM>(&g));
  }
  // The state LVM_GETGROUPINFO reports for the bits of `mask`.
  UINT GroupState(int id, UINT mask = 0xFF) {
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_STATE;
    g.stateMask = mask;
    EXPECT_EQ(Send(LVM_GETGROUPINFO, id, reinterpret_cast<LPARAM>(&g)), id);
    return g.state;
  }
  // The id of the group LVM_GETFOCUSEDGROUP names, -1 for none.
  int FocusedGroup() {
    const int index = static_cast<int>(Send(LVM_GETFOCUSEDGROUP));
    if (index < 0) return -1;
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_GROUPID;
    EXPECT_TRUE(Send(LVM_GETGROUPINFOBYINDEX, index, reinterpret_cast<LPARAM>(&g)));
    return g.iGroupId;
  }
  void Press(UINT vk) {
    rt::testing::KeyPress(vk);
    rt::testing::PumpUntilIdle();
  }
  // The modifier is pumped down before the key and released after it.
  void PressWith(UINT modifier, UINT vk) {
    rt::testing::KeyDown(modifier);
    rt::testing::PumpUntilIdle();
    Press(vk);
    rt::testing::KeyUp(modifier);
    rt::testing::PumpUntilIdle();
  }
  // A group's member of the state dump.
  rt::testing::JsonValue DumpedGroup(int id) {
    rt::testing::JsonValue list = rt::testing::ParseJson(rt::listview::DumpListView(list_));
    for (const rt::testing::JsonValue& g : list["groups"].items)
      if (g["id"].Int() == id) return g;
    ADD_FAILURE() << "no group " << id << " in the dump";
    return {};
  }
  RECT HeaderRect(int id) {
    RECT r{};
    r.top = LVGGR_HEADER;
    EXPECT_TRUE(Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  // Screen points on parts of a group's header band.
  POINT OnHeaderText(int id) {
    RECT r = HeaderRect(id);
    return ScreenOf(list_, POINT{r.left + 20, r.top + 8});
  }
  POINT OnTaskLink(int id) {
    RECT r = DumpedGroup(id)["taskRect"].AsRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  POINT OnCollapseButton(int id) {
    RECT r = DumpedGroup(id)["collapseRect"].AsRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Row 0 clicked, then Up: Denmark's header has the focus.
  void FocusDenmarkByKeys() {
    ClickWith(0, RowPoint(0));
    Press(VK_UP);
    ASSERT_EQ(FocusedGroup(), 0);
  }
  // The notifications, but for those the paints in between send: the
  // custom-draw stages, and the texts asked for the rows' sub-items, which
  // were never set.
  std::vector<Message> Notifications() const {
    return parentWindow_.log.Where([](const Message& m) {
      return m.msg == WM_NOTIFY && m.code != NM_CUSTOMDRAW && m.code != LVN_GETDISPINFOW;
    });
  }
};

TEST_F(GroupFocus, HeaderAndRowTakeTheFocusFromEachOther) {
  ClickWith(0, RowPoint(0));
  ClearRecords();
  Press(VK_UP);
  // The row gives up LVIS_FOCUSED, announced as any state change; the
  // header takes the focus.
  EXPECT_TRUE(MatchesSequence(Notifications(),
                              {Notify(LVN_KEYDOWN), Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGED)}));
  ASSERT_EQ(NoticesOf(LVN_ITEMCHANGED).size(), 1u);
  const Notice lost = NoticesOf(LVN_ITEMCHANGED)[0];
  EXPECT_EQ(lost.item, 0);
  EXPECT_EQ(lost.oldState, static_cast<UINT>(LVIS_FOCUSED | LVIS_SELECTED));
  EXPECT_EQ(lost.newState, static_cast<UINT>(LVIS_SELECTED));
  EXPECT_EQ(Focused(), -1);
  EXPECT_EQ(Send(LVM_GETFOCUSEDGROUP), 0);  // the group's index
  EXPECT_EQ(GroupState(0), static_cast<UINT>(LVGS_COLLAPSIBLE | LVGS_FOCUSED));
  EXPECT_EQ(GroupState(1), static_cast<UINT>(LVGS_COLLAPSIBLE));
  EXPECT_EQ(Selected(), std::vector<int>({0}));

  // Down gives it back to the row.
  ClearRecords();
  Press(VK_DOWN);
  EXPECT_EQ(Focused(), 0);
  EXPECT_EQ(FocusedGroup(), -1);
  EXPECT_EQ(GroupState(0, kFocusBits), 0u);
  ASSERT_EQ(NoticesOf(LVN_ITEMCHANGED).size(), 1u);
  EXPECT_EQ(NoticesOf(LVN_ITEMCHANGED)[0].newState, static_cast<UINT>(LVIS_FOCUSED | LVIS_SELECTED));

  // LVIS_FOCUSED set by the program takes it from a header as well.
  Press(VK_UP);
  ASSERT_EQ(FocusedGroup(), 0);
  LVITEMW focus{};
  focus.stateMask = LVIS_FOCUSED;
  focus.state = LVIS_FOCUSED;
  ASSERT_TRUE(Send(LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&focus)));
  EXPECT_EQ(FocusedGroup(), -1);
  EXPECT_EQ(Focused(), 2);

  // A parent that refuses the row's change keeps the focus on the row.
  answer_ = [](const Notice& n) -> LRESULT { return n.code == LVN_ITEMCHANGING; };
  Press(VK_UP);
  answer_ = nullptr;
  EXPECT_EQ(Focused(), 2);
  EXPECT_EQ(FocusedGroup(), -1);
}

// LVGS_FOCUSED and LVGS_SUBSETLINKFOCUSED are reported wherever a group's
// state is: LVM_GETGROUPINFO (only the bits stateMask names),
// LVM_GETGROUPINFOBYINDEX, LVM_GETGROUPSTATE and the state dump.
TEST_F(GroupFocus, GroupStatesReportTheFocusedHeaderAndLink) {
  FocusDenmarkByKeys();
  struct Case {
    const char* where;
    UINT mask;
    UINT denmark, sweden;
  };
  auto check = [&](const char* focus, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(GroupState(0, c.mask), c.denmark) << focus << ": " << c.where;
      EXPECT_EQ(GroupState(1, c.mask), c.sweden) << focus << ": " << c.where;
      EXPECT_EQ(static_cast<UINT>(Send(LVM_GETGROUPSTATE, 0, c.mask)), c.denmark) << focus << ": " << c.where;
    }
  };
  check("header", {{"focused", LVGS_FOCUSED, LVGS_FOCUSED, 0},
                   {"link focused", LVGS_SUBSETLINKFOCUSED, 0, 0},
                   {"all", 0xFF, LVGS_COLLAPSIBLE | LVGS_FOCUSED, LVGS_COLLAPSIBLE},
                   {"collapsible only", LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE}});
  Press(VK_TAB);
  check("link", {{"focused", LVGS_FOCUSED, LVGS_FOCUSED, 0},
                 {"link focused", LVGS_SUBSETLINKFOCUSED, LVGS_SUBSETLINKFOCUSED, 0},
                 {"all", 0xFF, LVGS_COLLAPSIBLE | kFocusBits, LVGS_COLLAPSIBLE}});
  EXPECT_EQ(FocusedGroup(), 0);
  LVGROUP byIndex{};
  byIndex.cbSize = sizeof(LVGROUP);
  byIndex.mask = LVGF_STATE;
  byIndex.stateMask = 0xFF;
  ASSERT_TRUE(Send(LVM_GETGROUPINFOBYINDEX, 0, reinterpret_cast<LPARAM>(&byIndex)));
  EXPECT_EQ(byIndex.state, static_cast<UINT>(LVGS_COLLAPSIBLE | kFocusBits));
  EXPECT_EQ(DumpedGroup(0)["state"].Int(), static_cast<int>(LVGS_COLLAPSIBLE | kFocusBits));
  EXPECT_EQ(DumpedGroup(1)["state"].Int(), static_cast<int>(LVGS_COLLAPSIBLE));
}

// The focus bits are the focus model's, not stored group state: writing
// LVGS_FOCUSED moves the focus, inserting a group with it does not, and the
// focus follows the group's id, and goes with the group or group view.
TEST_F(GroupFocus, FocusBitsMoveTheFocusAndLeaveWithTheGroup) {
  ClickWith(0, RowPoint(0));
  ClearRecords();
  EXPECT_EQ(SetGroupState(1, LVGS_FOCUSED | LVGS_SUBSETLINKFOCUSED, LVGS_FOCUSED), 1);
  EXPECT_EQ(FocusedGroup(), 1);
  EXPECT_EQ(GroupState(1, kFocusBits), kFocusBits);
  EXPECT_EQ(Focused(), -1);
  EXPECT_EQ(NoticesOf(LVN_ITEMCHANGED).size(), 1u) << "row 0 gave up the focus";
  EXPECT_EQ(SetGroupState(1, LVGS_FOCUSED, LVGS_FOCUSED), 1);
  EXPECT_EQ(GroupState(1, kFocusBits), static_cast<UINT>(LVGS_FOCUSED));  // back on the header
  EXPECT_EQ(SetGroupState(0, 0, LVGS_FOCUSED), 0);  // a group without the focus: nothing
  EXPECT_EQ(FocusedGroup(), 1);
  EXPECT_EQ(SetGroupState(1, 0, LVGS_FOCUSED), 1);
  EXPECT_EQ(FocusedGroup(), -1);
  EXPECT_EQ(Focused(), -1);  // nothing has the focus now

  std::u16string norway = u"Norway";
  LVGROUP inserted{};
  inserted.cbSize = sizeof(LVGROUP);
  inserted.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE;
  inserted.pszHeader = norway.data();
  inserted.iGroupId = 5;
  inserted.state = LVGS_FOCUSED;
  inserted.stateMask = LVGS_FOCUSED;
  ASSERT_EQ(Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&inserted)), 2);
  EXPECT_EQ(FocusedGroup(), -1);
  EXPECT_EQ(GroupState(5), 0u);

  SetGroupState(1, LVGS_FOCUSED, LVGS_FOCUSED);
  LVGROUP renamed{};
  renamed.cbSize = sizeof(LVGROUP);
  renamed.mask = LVGF_GROUPID;
  renamed.iGroupId = 9;
  ASSERT_EQ(Send(LVM_SETGROUPINFO, 1, reinterpret_cast<LPARAM>(&renamed)), 9);
  EXPECT_EQ(FocusedGroup(), 9);
  EXPECT_EQ(Send(LVM_REMOVEGROUP, 9), 1);
  EXPECT_EQ(Send(LVM_GETFOCUSEDGROUP), -1);

  SetGroupState(0, LVGS_FOCUSED, LVGS_FOCUSED);
  ASSERT_EQ(FocusedGroup(), 0);
  Send(LVM_ENABLEGROUPVIEW, FALSE);
  EXPECT_EQ(Send(LVM_GETFOCUSEDGROUP), -1);
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  SetGroupState(0, LVGS_FOCUSED, LVGS_FOCUSED);
  Send(LVM_REMOVEALLGROUPS);
  EXPECT_EQ(Send(LVM_GETFOCUSEDGROUP), -1);
}

// Left and Right on a focused header fold and unfold the group exactly as
// its collapse button does: the same state change, the same LVN_GROUPCHANGED.
TEST_F(GroupFocus, LeftAndRightCollapseAndExpandAsTheCollapseButtonDoes) {
  FocusDenmarkByKeys();
  constexpr UINT kOpen = LVGS_COLLAPSIBLE | LVGS_FOCUSED, kShut = kOpen | LVGS_COLLAPSED;
  struct Step {
    const char* what;
    std::function<void()> act;
    bool notified;
    UINT stateAfter;
  };
  const Step steps[] = {
      {"Left", [&] { Press(VK_LEFT); }, true, kShut},
      {"Left again", [&] { Press(VK_LEFT); }, false, kShut},
      {"Right", [&] { Press(VK_RIGHT); }, true, kOpen},
      {"Right again", [&] { Press(VK_RIGHT); }, false, kOpen},
      {"the button", [&] { ClickWith(0, OnCollapseButton(0)); }, true, kShut},
      {"the button again", [&] { ClickWith(0, OnCollapseButton(0)); }, true, kOpen},
  };
  for (const Step& step : steps) {
    const UINT before = GroupState(0);
    ClearRecords();
    step.act();
    EXPECT_EQ(GroupState(0), step.stateAfter) << step.what;
    const std::vector<Notice> changes = NoticesOf(LVN_GROUPCHANGED);
    ASSERT_EQ(changes.size(), step.notified ? 1u : 0u) << step.what;
    if (!step.notified) continue;
    EXPECT_EQ(changes[0].from, list_) << step.what;
    EXPECT_EQ(changes[0].item, 0) << step.what;
    EXPECT_EQ(changes[0].oldState, before) << step.what;
    EXPECT_EQ(changes[0].newState, step.stateAfter) << step.what;
    // Nothing else changes: no row's state, no other notification.
    EXPECT_TRUE(NoticesOf(LVN_ITEMCHANGED).empty()) << step.what;
  }
  // The keys sent LVN_KEYDOWN, then LVN_GROUPCHANGED.
  ClearRecords();
  Press(VK_LEFT);
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(LVN_KEYDOWN), Notify(LVN_GROUPCHANGED)}));
  RECT row0{};
  row0.left = LVIR_BOUNDS;
  EXPECT_FALSE(Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row0))) << "row 0 is folded away";

  // A group that is not collapsible does not fold.
  SetGroupState(1, 0, LVGS_COLLAPSIBLE);
  SetGroupState(1, LVGS_FOCUSED, LVGS_FOCUSED);
  ClearRecords();
  Press(VK_LEFT);
  EXPECT_EQ(GroupState(1, LVGS_COLLAPSED), 0u);
  EXPECT_TRUE(NoticesOf(LVN_GROUPCHANGED).empty());
  // The button of a row's group gives its header the focus first.
  Press(VK_DOWN);
  ASSERT_EQ(Focused(), 2);
  SetGroupState(1, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE);
  rt::testing::PumpUntilIdle();
  ClearRecords();
  ClickWith(0, OnCollapseButton(1));
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGED),
                                                Notify(LVN_GROUPCHANGED), Notify(NM_CLICK)}));
  EXPECT_EQ(FocusedGroup(), 1);
}

// Space on a focused header selects the group's rows, Ctrl+Space adds them
// to the selection, as a click and a Ctrl click on the header do; the
// header keeps the focus.
TEST_F(GroupFocus, SpaceAndHeaderClicksSelectTheGroupsRows) {
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> selected;
    int focusedGroup;
  };
  const Step steps[] = {
      {"click row 2", [&] { ClickWith(0, RowPoint(2)); }, {2}, -1},
      {"Up to Sweden's header", [&] { Press(VK_UP); }, {2}, 1},
      {"Up through rows 3, 1 and 0", [&] { Press(VK_UP), Press(VK_UP), Press(VK_UP); }, {0}, -1},
      {"Up to Denmark's header", [&] { Press(VK_UP); }, {0}, 0},
      {"Space", [&] { Press(VK_SPACE); }, {0, 1, 3}, 0},
      {"click on Sweden's header", [&] { ClickWith(0, OnHeaderText(1)); }, {2}, 1},
      {"Ctrl click on Denmark's header", [&] { ClickWith(VK_CONTROL, OnHeaderText(0)); }, {0, 1, 3, 2}, 0},
      {"click row 1", [&] { ClickWith(0, RowPoint(1)); }, {1}, -1},
      {"Down, Down to Sweden's header", [&] { Press(VK_DOWN), Press(VK_DOWN); }, {3}, 1},
      {"Ctrl+Space", [&] { PressWith(VK_CONTROL, VK_SPACE); }, {2, 3}, 1},
  };
  for (const Step& step : steps) {
    step.act();
    std::vector<int> selected = Selected(), expected = step.selected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected) << step.what;
    EXPECT_EQ(FocusedGroup(), step.focusedGroup) << step.what;
    if (step.focusedGroup >= 0) {
      EXPECT_EQ(Focused(), -1) << step.what;
    }
  }
  // Shift+Down from the header extends from the mark (the group's first row).
  PressWith(VK_SHIFT, VK_DOWN);
  EXPECT_EQ(Focused(), 2);
  EXPECT_EQ(Selected(), std::vector<int>({2}));
}

// Tab moves from the focused header to its task link, Shift+Tab back; Enter
// or Space there sends LVN_LINKCLICK as a click on the link does.
TEST_F(GroupFocus, TabReachesTheTaskLinkAndEnterOrSpaceFollowsIt) {
  ClickWith(0, OnTaskLink(1));
  const std::vector<Notice> clicked = NoticesOf(LVN_LINKCLICK);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(GroupState(1, kFocusBits), kFocusBits) << "a press on the link gives it the focus";

  FocusDenmarkByKeys();
  ClearRecords();
  Press(VK_TAB);
  EXPECT_EQ(GroupState(0, kFocusBits), kFocusBits);
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(LVN_KEYDOWN)}));
  for (UINT key : {VK_RETURN, VK_SPACE}) {
    ClearRecords();
    Press(key);
    EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(LVN_KEYDOWN), Notify(LVN_LINKCLICK)})) << key;
    const std::vector<Notice> links = NoticesOf(LVN_LINKCLICK);
    ASSERT_EQ(links.size(), 1u);
    // As the click's: the list-view sends it, iSubItem the group id, iItem -1.
    EXPECT_EQ(links[0].from, clicked[0].from);
    EXPECT_EQ(links[0].item, clicked[0].item);
    EXPECT_EQ(links[0].subItem, 0);
    EXPECT_EQ(clicked[0].subItem, 1);
    EXPECT_EQ(links[0].item, -1);
  }
  EXPECT_EQ(Selected(), std::vector<int>({0})) << "following the link selects nothing";

  // Outside a dialog Tab from the link leads nowhere: the focus stays.
  Press(VK_TAB);
  EXPECT_EQ(GroupState(0, kFocusBits), kFocusBits);
  PressWith(VK_SHIFT, VK_TAB);
  EXPECT_EQ(GroupState(0, kFocusBits), static_cast<UINT>(LVGS_FOCUSED));
  PressWith(VK_SHIFT, VK_TAB);
  EXPECT_EQ(GroupState(0, kFocusBits), static_cast<UINT>(LVGS_FOCUSED));
  // Enter and Space on the header follow no link.
  ClearRecords();
  Press(VK_RETURN);
  EXPECT_TRUE(NoticesOf(LVN_LINKCLICK).empty());

  // A header without a task link has no link for Tab to reach.
  LVGROUP noTask{};
  noTask.cbSize = sizeof(LVGROUP);
  noTask.mask = LVGF_TASK;
  std::u16string empty;
  noTask.pszTask = empty.data();
  ASSERT_EQ(Send(LVM_SETGROUPINFO, 0, reinterpret_cast<LPARAM>(&noTask)), 0);
  Press(VK_TAB);
  EXPECT_EQ(GroupState(0, kFocusBits), static_cast<UINT>(LVGS_FOCUSED));
}

// WM_GETDLGCODE: the dialog manager leaves Tab to the list-view only while
// it moves the focus within a header, and Enter only on a task link.
TEST_F(GroupFocus, DialogCodeAsksForTabOnlyWithinAHeader) {
  constexpr LRESULT kBase = DLGC_WANTARROWS | DLGC_WANTCHARS;
  auto code = [&](UINT message, WPARAM vk, bool shift) {
    if (shift) rt::testing::KeyDown(VK_SHIFT);
    rt::testing::PumpUntilIdle();
    MSG msg{};
    msg.hwnd = list_;
    msg.message = message;
    msg.wParam = vk;
    LRESULT result = Send(WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&msg));
    if (shift) rt::testing::KeyUp(VK_SHIFT);
    rt::testing::PumpUntilIdle();
    return result;
  };
  struct Case {
    const char* focus;
    UINT message;
    WPARAM vk;
    bool shift;
    LRESULT expected;
  };
  const Case cases[] = {
      {"row", WM_KEYDOWN, VK_TAB, false, kBase},
      {"row", WM_KEYDOWN, VK_RETURN, false, kBase},
      {"header", WM_KEYDOWN, VK_TAB, false, kBase | DLGC_WANTTAB},
      {"header", WM_KEYDOWN, VK_TAB, true, kBase},
      {"header", WM_KEYDOWN, VK_RETURN, false, kBase},
      {"header", WM_CHAR, u'\t', false, kBase},
      {"link", WM_KEYDOWN, VK_TAB, false, kBase},
      {"link", WM_KEYDOWN, VK_TAB, true, kBase | DLGC_WANTTAB},
      {"link", WM_KEYDOWN, VK_RETURN, false, kBase | DLGC_WANTMESSAGE},
      {"link", WM_KEYDOWN, VK_ESCAPE, false, kBase},
  };
  ClickWith(0, RowPoint(0));
  for (const Case& c : cases) {
    if (std::string(c.focus) == "header") SetGroupState(0, LVGS_FOCUSED, LVGS_FOCUSED);
    if (std::string(c.focus) == "link") SetGroupState(0, kFocusBits, LVGS_FOCUSED);
    EXPECT_EQ(code(c.message, c.vk, c.shift), c.expected)
        << c.focus << " message 0x" << std::hex << c.message << " key 0x" << c.vk << (c.shift ? " with Shift" : "");
  }
  EXPECT_EQ(Send(WM_GETDLGCODE, 0, 0), kBase);
}

// The context-menu keys on a focused header ask the parent with the point
// (-1, -1), as they do on a row; a parent that places its menu at the
// focused group's header finds the header through LVM_GETFOCUSEDGROUP.
TEST_F(GroupFocus, ContextMenuKeysOnAFocusedHeaderLetTheParentFindTheHeader) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, u"Check group");
  AppendMenuW(menu, MF_STRING, 2, u"Collapse all groups");
  // The fixture's answers come back when the test ends, however it ends.
  struct Restore {
    test_support::Handler& slot;
    test_support::Handler saved;
    ~Restore() { slot = saved; }
  } restore{parentWindow_.handler, parentWindow_.handler};
  const test_support::Handler chained = parentWindow_.handler;
  POINT placedAt{-7, -7};
  parentWindow_.handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg != WM_CONTEXTMENU) return chained(hwnd, msg, wParam, lParam, result);
    *result = 0;
    if (lParam != -1) return true;
    const int index = static_cast<int>(Send(LVM_GETFOCUSEDGROUP));
    if (index < 0) return true;
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_GROUPID;
    Send(LVM_GETGROUPINFOBYINDEX, index, reinterpret_cast<LPARAM>(&g));
    RECT header{};
    header.top = LVGGR_HEADER;
    Send(LVM_GETGROUPRECT, g.iGroupId, reinterpret_cast<LPARAM>(&header));
    placedAt = ScreenOf(list_, POINT{header.left, header.bottom});
    TrackPopupMenu(menu, TPM_RETURNCMD, placedAt.x, placedAt.y, 0, hwnd, nullptr);
    return true;
  };
  rt::testing::JsonValue seen;
  rt::testing::SetIdleHandler([&] {
    if (!rt::menu::IsTracking() || !seen.IsNull()) return;
    seen = rt::testing::ParseJson(rt::inspect::DumpJson())["menu"];
    rt::testing::KeyPress(VK_ESCAPE);
  });

  ClickWith(0, RowPoint(2));
  Press(VK_UP);
  ASSERT_EQ(FocusedGroup(), 1);
  ClearRecords();
  PressWith(VK_SHIFT, VK_F10);
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].source, list_);
  EXPECT_EQ(ContextMenus()[0].where, static_cast<LPARAM>(-1));
  ASSERT_EQ(seen["items"].items.size(), 2u) << "no menu opened";
  EXPECT_EQ(seen["items"].items[0]["text"].text, "Check group");
  const RECT first = seen["items"].items[0]["rect"].AsRect();
  const RECT sweden = HeaderRect(1);
  EXPECT_EQ(placedAt.y, ScreenOf(list_, POINT{0, sweden.bottom}).y);
  EXPECT_GE(first.top, placedAt.y) << "the menu opened under Sweden's header";
  EXPECT_LT(first.top, placedAt.y + 10);

  seen = {};
  ClearRecords();
  Press(VK_APPS);
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].where, static_cast<LPARAM>(-1));
  EXPECT_EQ(seen["items"].items.size(), 2u);
  EXPECT_EQ(FocusedGroup(), 1) << "the menu leaves the focus on the header";
  rt::testing::SetIdleHandler(nullptr);
  DestroyMenu(menu);
}

// The focus rectangle is drawn around the focused header band, or around
// the task link, while the control has the focus and keyboard cues show.
TEST_F(GroupFocus, FocusRectangleShowsWithKeyboardCues) {
  // Pixels of the band's top edge and of the row just above the link that
  // differ from the window colour (the focus rectangle inverts every other
  // pixel; nothing else is drawn there).
  auto inked = [&](int y, int left, int right) {
    int count = 0;
    for (int x = left; x < right; ++x) {
      POINT p = ScreenOf(list_, POINT{x, y});
      if (rt::testing::ScreenPixel(p.x, p.y) != GetSysColor(COLOR_WINDOW)) ++count;
    }
    return count;
  };
  const RECT band = HeaderRect(0);
  RECT link = DumpedGroup(0)["taskRect"].AsRect();
  POINT linkTopLeft{link.left, link.top};
  ScreenToClient(list_, &linkTopLeft);
  const int linkWidth = link.right - link.left;
  auto bandEdge = [&] { return inked(band.top, band.left + 4, band.right - 4); };
  auto linkEdge = [&] { return inked(linkTopLeft.y - 1, linkTopLeft.x, linkTopLeft.x + linkWidth); };

  // A click gives the header the focus, but no cues yet.
  ClickWith(0, OnHeaderText(0));
  rt::testing::MouseMove(ScreenOf(parent_, POINT{2, 2}));
  rt::testing::PumpUntilIdle();
  ASSERT_EQ(FocusedGroup(), 0);
  EXPECT_EQ(bandEdge(), 0);
  // A key turns the cues on.
  Press(VK_RIGHT);
  EXPECT_GT(bandEdge(), (band.right - band.left) / 3);
  EXPECT_EQ(linkEdge(), 0);
  Press(VK_TAB);
  EXPECT_EQ(bandEdge(), 0);
  EXPECT_GT(linkEdge(), linkWidth / 3);
  // Without the keyboard focus, no rectangle.
  SetFocus(parent_);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(linkEdge(), 0);
  SetFocus(list_);
  rt::testing::PumpUntilIdle();
  EXPECT_GT(linkEdge(), 0);
  // Back on a row: the header draws none.
  Press(VK_DOWN);
  EXPECT_EQ(bandEdge(), 0);
  EXPECT_EQ(linkEdge(), 0);
}

// Three groups of twenty rows each; the page keys count rows and pass over
// the headers, Home and End go to the first and last row, and with every
// group collapsed the keys reach the headers.
class GroupFocusPages : public GroupFocus {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreateList();
    AddColumn(u"City", 100);
    AddRows(60);
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    for (int id = 0; id < 3; ++id) AddGroup(id, u"group " + std::u16string(1, static_cast<char16_t>(u'0' + id)));
    for (int i = 0; i < 60; ++i) JoinGroup(i, i / 20);
    rt::testing::PumpUntilIdle();
  }
};

TEST_F(GroupFocusPages, PageKeysHomeAndEndPassOverHeaders) {
  const int page = static_cast<int>(Send(LVM_GETCOUNTPERPAGE)) - 1;
  ASSERT_GT(page, 2);
  ASSERT_LT(page, 20);
  constexpr int kHeader = 100;  // kHeader + id: that group's header
  auto focus = [&] {
    const int group = FocusedGroup();
    return group >= 0 ? kHeader + group : Focused();
  };
  ClickWith(0, RowPoint(0));
  const struct {
    UINT vk;
    int focus;
  } steps[] = {
      {VK_END, 59},
      {VK_UP, 58},
      {VK_HOME, 0},
      {VK_UP, kHeader + 0},
      {VK_NEXT, page - 1},  // the header stands before its first row: a page counts rows from there
      {VK_END, 59},
      {VK_PRIOR, 59 - page},
  };
  for (const auto& step : steps) {
    Press(step.vk);
    EXPECT_EQ(focus(), step.focus) << "key " << step.vk;
  }
  // From the third group's header a page up passes over the second's.
  SetGroupState(2, LVGS_FOCUSED, LVGS_FOCUSED);
  Press(VK_PRIOR);
  EXPECT_EQ(focus(), 40 - page);
  SetGroupState(2, LVGS_FOCUSED, LVGS_FOCUSED);
  Press(VK_HOME);
  EXPECT_EQ(focus(), 0);
  // A header reached by a key is scrolled into view: Home from the end
  // puts row 0 at the top, which hides the first header, Up shows it.
  Press(VK_END);
  Press(VK_HOME);
  const int bodyTop = ItemRect(0).top;
  ASSERT_LT(HeaderRect(0).top, bodyTop);
  Press(VK_UP);
  EXPECT_EQ(focus(), kHeader + 0);
  EXPECT_EQ(HeaderRect(0).top, bodyTop);

  // Every group collapsed: the headers are what is left to reach.
  for (int id = 0; id < 3; ++id) SetGroupState(id, LVGS_COLLAPSED, LVGS_COLLAPSED);
  const struct {
    UINT vk;
    int focus;
  } collapsed[] = {{VK_DOWN, kHeader + 1}, {VK_END, kHeader + 2},  {VK_HOME, kHeader + 0},
                   {VK_NEXT, kHeader + 2}, {VK_PRIOR, kHeader + 0}, {VK_UP, kHeader + 0}};
  for (const auto& step : collapsed) {
    Press(step.vk);
    EXPECT_EQ(focus(), step.focus) << "collapsed, key " << step.vk;
  }
  // And Right opens the focused one again, Down enters its rows.
  Press(VK_RIGHT);
  Press(VK_DOWN);
  EXPECT_EQ(focus(), 0);
}

}  // namespace
}  // namespace listview_test
