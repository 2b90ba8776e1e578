// Group view: rows shown under their group's header band, hit tests on the
// band, the collapse button, the task link (LVN_LINKCLICK) and a header
// click selecting the group's rows; the group messages' answers, group
// rectangles, keys and scrolling over the group layout, footer alignment,
// and that changes made with redraw off wait for one layout.
//
// Untested ideas: LVGS_NOHEADER and LVGS_HIDDEN bands, header alignment
// other than left, a task link wider than the band.
#include "listview/listview_state.h"
#include "listview_fixture.h"

namespace listview_test {
namespace {

class ListViewGroups : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreateList();
    AddColumn(u"City", 100);
    AddColumn(u"Country", 100);
    const char16_t* countries[] = {u"Denmark", u"Denmark", u"Sweden", u"Denmark"};
    for (int i = 0; i < 4; ++i) {
      AddRow(std::u16string(u"city") + static_cast<char16_t>(u'0' + i));
      SetCell(i, 1, countries[i]);
    }
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    AddGroup(0, u"Denmark");
    AddGroup(1, u"Sweden");
    for (int i = 0; i < 4; ++i) JoinGroup(i, i == 2 ? 1 : 0);
    rt::testing::PumpUntilIdle();
  }
  void AddGroup(int id, std::u16string title) {
    std::u16string task = u"Task: Check Group";
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID;
    g.pszHeader = title.data();
    g.iGroupId = id;
    g.state = LVGS_COLLAPSIBLE;
    g.uAlign = LVGA_HEADER_LEFT;
    ASSERT_EQ(Send(LVM_INSERTGROUP, id, reinterpret_cast<LPARAM>(&g)), id);
    LVGROUP t{};
    t.cbSize = sizeof(LVGROUP);
    t.mask = LVGF_TASK;
    t.pszTask = task.data();
    t.cchTask = static_cast<UINT>(task.size());
    ASSERT_EQ(Send(LVM_SETGROUPINFO, id, reinterpret_cast<LPARAM>(&t)), id);
  }
  RECT GroupHeaderRect(int id) {
    RECT r{};
    r.top = LVGGR_HEADER;
    EXPECT_TRUE(Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  bool Shown(int row) {
    RECT r{};
    r.left = LVIR_BOUNDS;
    return Send(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r)) != 0;
  }
  // LVM_GETGROUPRECT with `code` in `top`; an all -7 rectangle when it fails.
  RECT GroupRect(int id, int code) {
    RECT r{};
    r.top = code;
    if (!Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r))) return RECT{-7, -7, -7, -7};
    return r;
  }
  LRESULT SetGroup(int id, LVGROUP change) {
    change.cbSize = sizeof(LVGROUP);
    return Send(LVM_SETGROUPINFO, id, reinterpret_cast<LPARAM>(&change));
  }
  void SetGroupState(int id, UINT state, UINT mask) {
    LVGROUP g{};
    g.mask = LVGF_STATE;
    g.state = state;
    g.stateMask = mask;
    ASSERT_EQ(SetGroup(id, g), id);
  }
  void SetFooter(int id, std::u16string text, UINT align) {
    LVGROUP g{};
    g.mask = LVGF_FOOTER | LVGF_ALIGN;
    g.pszFooter = text.data();
    g.cchFooter = static_cast<int>(text.size());
    g.uAlign = align;
    ASSERT_EQ(SetGroup(id, g), id);
  }
  void Press(UINT vk) {
    rt::testing::KeyPress(vk);
    rt::testing::PumpUntilIdle();
  }
};

TEST_F(ListViewGroups, RowsFollowTheirGroupHeaderInItemOrder) {
  RECT denmark = GroupHeaderRect(0), sweden = GroupHeaderRect(1);
  RECT r0 = ItemRect(0), r1 = ItemRect(1), r3 = ItemRect(3), r2 = ItemRect(2);
  EXPECT_EQ(r0.top, denmark.bottom);
  EXPECT_EQ(r1.top, r0.bottom);
  EXPECT_EQ(r3.top, r1.bottom);  // row 3 belongs to the first group
  EXPECT_GT(sweden.top, r3.bottom);
  EXPECT_EQ(r2.top, sweden.bottom);
  // Positional navigation follows the display order.
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 3, LVNI_ABOVE), 1);
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 3, LVNI_BELOW), 2);

  LVHITTESTINFO info{};
  info.pt = POINT{30, (denmark.top + denmark.bottom) / 2};
  EXPECT_EQ(Send(LVM_HITTEST, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info)), -1);
  EXPECT_TRUE(info.flags & LVHT_EX_GROUP_HEADER);
  EXPECT_EQ(info.iGroup, 0);
}

// iSubItem and iGroup lie past the short structure (16 bytes): they are
// written only when wParam is -1 (iSubItem also by LVM_SUBITEMHITTEST).
TEST_F(ListViewGroups, HitTestFillsTheLongMembersOnlyWhenAskedTo) {
  constexpr int kUntouched = 0x5A5A;
  RECT sweden = GroupHeaderRect(1);
  RECT row2 = ItemRect(2);
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
    POINT pt;
    int result, subItem, group;
  } cases[] = {
      {"row, short", LVM_HITTEST, 0, {130, (row2.top + row2.bottom) / 2}, -1, kUntouched, kUntouched},
      {"row, long", LVM_HITTEST, static_cast<WPARAM>(-1), {130, (row2.top + row2.bottom) / 2}, -1, 1, 1},
      {"row label, long", LVM_HITTEST, static_cast<WPARAM>(-1), {30, (row2.top + row2.bottom) / 2}, 2, 0, 1},
      {"band, short", LVM_HITTEST, 0, {30, (sweden.top + sweden.bottom) / 2}, -1, kUntouched, kUntouched},
      {"band, long", LVM_HITTEST, static_cast<WPARAM>(-1), {30, (sweden.top + sweden.bottom) / 2}, -1, 0, 1},
      {"sub-item, short", LVM_SUBITEMHITTEST, 0, {130, (row2.top + row2.bottom) / 2}, 2, 1, kUntouched},
      {"sub-item, long", LVM_SUBITEMHITTEST, static_cast<WPARAM>(-1), {130, (row2.top + row2.bottom) / 2}, 2, 1, 1},
  };
  for (const Case& c : cases) {
    LVHITTESTINFO info{};
    info.pt = c.pt;
    info.iSubItem = kUntouched;
    info.iGroup = kUntouched;
    EXPECT_EQ(Send(c.msg, c.wParam, reinterpret_cast<LPARAM>(&info)), c.result) << c.name;
    EXPECT_EQ(info.iItem, c.result) << c.name;
    EXPECT_EQ(info.iSubItem, c.subItem) << c.name;
    EXPECT_EQ(info.iGroup, c.group) << c.name;
  }
}

TEST_F(ListViewGroups, CollapseButtonHidesAndShowsTheRows) {
  RECT header = GroupHeaderRect(0);
  // The collapse button sits at the right end of the header band.
  POINT button{header.right - 18, header.top + 5 + 6};
  LVHITTESTINFO info{};
  info.pt = button;
  Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
  ASSERT_TRUE(info.flags & LVHT_EX_GROUP_COLLAPSE);
  ClickWith(0, ScreenOf(list_, button));
  EXPECT_EQ(Send(LVM_GETGROUPSTATE, 0, LVGS_COLLAPSED), LVGS_COLLAPSED);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 4);
  ClickWith(0, ScreenOf(list_, button));
  EXPECT_EQ(Send(LVM_GETGROUPSTATE, 0, LVGS_COLLAPSED), 0);
  EXPECT_TRUE(Shown(0));
}

TEST_F(ListViewGroups, TaskLinkClickNamesTheGroup) {
  RECT header = GroupHeaderRect(1);
  // The link ends just left of the collapse button.
  POINT link{header.right - 10 - 16 - 8 - 10, header.top + 5 + 6};
  ClickWith(0, ScreenOf(list_, link));
  auto links = NoticesOf(LVN_LINKCLICK);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].subItem, 1);
  EXPECT_EQ(links[0].from, list_);
}

TEST_F(ListViewGroups, HeaderClickSelectsTheGroupsRows) {
  ClickWith(0, RowPoint(2));
  RECT header = GroupHeaderRect(0);
  ClickWith(0, ScreenOf(list_, POINT{20, header.top + 8}));
  EXPECT_EQ(Selected(), std::vector<int>({0, 1, 3}));
}

TEST_F(ListViewGroups, RowsWithoutAGroupAreHiddenButCounted) {
  JoinGroup(3, 55);  // no such group
  rt::testing::PumpUntilIdle();
  EXPECT_FALSE(Shown(3));
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 4);
  EXPECT_EQ(Send(LVM_REMOVEGROUP, 1), 1);
  EXPECT_FALSE(Shown(2));  // keeps the removed group's id
  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = 2;
  Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.iGroupId, 1);
}

TEST_F(ListViewGroups, GroupViewSwitchAnswersOneZeroOrMinusOne) {
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, TRUE), 0);  // already on
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, FALSE), 1);
  EXPECT_EQ(Send(LVM_ISGROUPVIEWENABLED), 0);
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, FALSE), 0);
  EXPECT_TRUE(Shown(2));  // without group view every row is shown
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, TRUE), 1);
  EXPECT_NE(Send(LVM_ISGROUPVIEWENABLED), 0);
  // An owner-data list has no group view.
  HWND ownerData = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | LVS_REPORT | LVS_OWNERDATA, 0, 0, 100, 100,
                                   parent_, nullptr, nullptr, nullptr);
  ASSERT_NE(ownerData, nullptr);
  EXPECT_EQ(SendMessageW(ownerData, LVM_ENABLEGROUPVIEW, TRUE, 0), -1);
  EXPECT_EQ(SendMessageW(ownerData, LVM_ISGROUPVIEWENABLED, 0, 0), 0);
  DestroyWindow(ownerData);
}

TEST_F(ListViewGroups, GroupInfoReportsOnlyWhatTheMaskAndStateMaskName) {
  // Denmark becomes collapsed and stays collapsible: only the named flag changes.
  SetGroupState(0, LVGS_COLLAPSED, LVGS_COLLAPSED);
  struct Case {
    UINT mask;
    UINT stateMask;
    UINT expectedState;  // the caller's 0xEE stays where LVGF_STATE is not asked for
  };
  const Case cases[] = {
      {LVGF_STATE, LVGS_COLLAPSED, LVGS_COLLAPSED},
      {LVGF_STATE, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE},
      {LVGF_STATE, LVGS_COLLAPSED | LVGS_COLLAPSIBLE | LVGS_HIDDEN, LVGS_COLLAPSED | LVGS_COLLAPSIBLE},
      {LVGF_STATE, 0, 0},
      {LVGF_GROUPID, LVGS_COLLAPSED, 0xEE},
  };
  for (const Case& c : cases) {
    LVGROUP q{};
    q.cbSize = sizeof(LVGROUP);
    q.mask = c.mask;
    q.stateMask = c.stateMask;
    q.state = 0xEE;
    EXPECT_EQ(Send(LVM_GETGROUPINFO, 0, reinterpret_cast<LPARAM>(&q)), 0) << c.mask << "/" << c.stateMask;
    EXPECT_EQ(q.state, c.expectedState) << c.mask << "/" << c.stateMask;
  }
  SetGroupState(0, 0, LVGS_COLLAPSIBLE);
  EXPECT_EQ(Send(LVM_GETGROUPSTATE, 0, 0xFF), LVGS_COLLAPSED);

  // Without a buffer the header is a pointer to the control's own text.
  LVGROUP header{};
  header.cbSize = sizeof(LVGROUP);
  header.mask = LVGF_HEADER | LVGF_GROUPID;
  header.iGroupId = 77;
  EXPECT_EQ(Send(LVM_GETGROUPINFO, 1, reinterpret_cast<LPARAM>(&header)), 1);
  ASSERT_NE(header.pszHeader, nullptr);
  EXPECT_EQ(std::u16string(header.pszHeader), u"Sweden");
  EXPECT_EQ(header.iGroupId, 1);
  LVGROUP again = header;
  again.pszHeader = nullptr;
  Send(LVM_GETGROUPINFO, 1, reinterpret_cast<LPARAM>(&again));
  EXPECT_EQ(again.pszHeader, header.pszHeader);

  // Failures: an unknown id or a short structure answer -1 and fill nothing.
  LVGROUP unknown{};
  unknown.cbSize = sizeof(LVGROUP);
  unknown.mask = LVGF_HEADER | LVGF_STATE;
  unknown.stateMask = 0xFF;
  EXPECT_EQ(Send(LVM_GETGROUPINFO, 5, reinterpret_cast<LPARAM>(&unknown)), -1);
  EXPECT_EQ(unknown.pszHeader, nullptr);
  EXPECT_EQ(Send(LVM_SETGROUPINFO, 5, reinterpret_cast<LPARAM>(&unknown)), -1);
  LVGROUP tiny = unknown;
  tiny.cbSize = LVGROUP_V5_SIZE - 4;
  EXPECT_EQ(Send(LVM_GETGROUPINFO, 0, reinterpret_cast<LPARAM>(&tiny)), -1);

  // Renaming a group to an id in use fails as a whole.
  std::u16string renamed = u"Renamed";
  LVGROUP clash{};
  clash.mask = LVGF_HEADER | LVGF_GROUPID;
  clash.pszHeader = renamed.data();
  clash.iGroupId = 1;
  EXPECT_EQ(SetGroup(0, clash), -1);
  Send(LVM_GETGROUPINFO, 0, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(std::u16string(header.pszHeader), u"Denmark");

  // Positions: a group inserted at index 0 comes first, and is shown first
  // once it has a row.
  std::u16string norway = u"Norway";
  LVGROUP inserted{};
  inserted.cbSize = sizeof(LVGROUP);
  inserted.mask = LVGF_HEADER | LVGF_GROUPID;
  inserted.pszHeader = norway.data();
  inserted.iGroupId = 7;
  EXPECT_EQ(Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&inserted)), 2);  // at the end
  inserted.iGroupId = 9;
  EXPECT_EQ(Send(LVM_INSERTGROUP, 0, reinterpret_cast<LPARAM>(&inserted)), 0);
  EXPECT_EQ(Send(LVM_GETGROUPCOUNT), 4);
  std::vector<int> ids;
  for (int index = 0; index < 5; ++index) {
    LVGROUP byIndex{};
    byIndex.cbSize = sizeof(LVGROUP);
    byIndex.mask = LVGF_GROUPID;
    if (Send(LVM_GETGROUPINFOBYINDEX, index, reinterpret_cast<LPARAM>(&byIndex))) ids.push_back(byIndex.iGroupId);
  }
  EXPECT_EQ(ids, (std::vector<int>{9, 0, 1, 7}));
  EXPECT_EQ(GroupRect(9, LVGGR_HEADER).top, -7);  // no rows: not shown
  JoinGroup(2, 9);
  EXPECT_LT(GroupRect(9, LVGGR_HEADER).top, GroupRect(0, LVGGR_HEADER).top);
  EXPECT_EQ(GroupRect(1, LVGGR_HEADER).top, -7);  // Sweden lost its only row
}

TEST_F(ListViewGroups, GroupRectanglesOfEachKind) {
  SetFooter(0, u"Group Footer", LVGA_FOOTER_CENTER);
  RECT client{};
  GetClientRect(list_, &client);
  RECT header = GroupRect(0, LVGGR_HEADER), group = GroupRect(0, LVGGR_GROUP), label = GroupRect(0, LVGGR_LABEL);
  EXPECT_EQ(header.left, client.left);
  EXPECT_EQ(header.right, client.right);
  EXPECT_EQ(header.bottom, ItemRect(0).top);
  EXPECT_EQ(group.top, header.top);
  EXPECT_EQ(group.left, client.left);
  EXPECT_EQ(group.right, client.right);
  EXPECT_GT(group.bottom, ItemRect(3).bottom + 5);  // the footer band follows the last row
  // The label is the header text's box inside the band.
  std::u16string title = u"Denmark";
  EXPECT_EQ(label.right - label.left, Send(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title.c_str())));
  EXPECT_GT(label.left, header.left);
  EXPECT_GE(label.top, header.top);
  EXPECT_LE(label.bottom, header.bottom);
  EXPECT_EQ(GroupRect(1, LVGGR_GROUP).bottom, ItemRect(2).bottom);  // no footer

  // Collapsed: the group is its header band.
  SetGroupState(0, LVGS_COLLAPSED, LVGS_COLLAPSED);
  header = GroupRect(0, LVGGR_HEADER);
  group = GroupRect(0, LVGGR_GROUP);
  EXPECT_EQ(group.top, header.top);
  EXPECT_EQ(group.bottom, header.bottom);
  EXPECT_EQ(GroupRect(1, LVGGR_HEADER).top, header.bottom + 10);  // next group after the spacing

  EXPECT_EQ(GroupRect(0, LVGGR_SUBSETLINK).top, -7);  // no subset links
  EXPECT_EQ(GroupRect(3, LVGGR_HEADER).top, -7);      // no such group
  EXPECT_FALSE(Send(LVM_GETGROUPRECT, 0, 0));
  Send(LVM_ENABLEGROUPVIEW, FALSE);
  EXPECT_EQ(GroupRect(0, LVGGR_HEADER).top, -7);
}

TEST_F(ListViewGroups, HitTestAndNeighboursFollowTheGroupLayout) {
  SetFooter(0, u"Group Footer", LVGA_FOOTER_CENTER);
  RECT denmark = GroupRect(0, LVGGR_GROUP), header = GroupRect(0, LVGGR_HEADER), sweden = GroupRect(1, LVGGR_HEADER);
  RECT client{};
  GetClientRect(list_, &client);
  struct Case {
    const char* where;
    POINT pt;
    int row;
    UINT flags;  // all of these set
    int group;
  };
  const Case cases[] = {
      {"header text", {20, header.top + 8}, -1, LVHT_EX_GROUP_HEADER, 0},
      {"collapse button", {header.right - 18, header.top + 11}, -1, LVHT_EX_GROUP_HEADER | LVHT_EX_GROUP_COLLAPSE, 0},
      {"footer", {client.right / 2, denmark.bottom - 3}, -1, LVHT_EX_GROUP_FOOTER, 0},
      {"between the groups", {20, denmark.bottom + 4}, -1, LVHT_NOWHERE, -1},
      {"second group's row", {20, (ItemRect(2).top + ItemRect(2).bottom) / 2}, 2, LVHT_ONITEMLABEL, 1},
      {"below the last group", {20, client.bottom - 2}, -1, LVHT_NOWHERE, -1},
  };
  ASSERT_LT(sweden.top - denmark.bottom, 12);
  for (const Case& c : cases) {
    LVHITTESTINFO info{};
    info.pt = c.pt;
    EXPECT_EQ(Send(LVM_HITTEST, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info)), c.row) << c.where;
    EXPECT_EQ(info.flags & c.flags, c.flags) << c.where << " flags 0x" << std::hex << info.flags;
    EXPECT_EQ(info.iGroup, c.group) << c.where;
  }
  // Neighbours in display order; the rows of a collapsed group are skipped.
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 0, LVNI_ABOVE), -1);
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 2, LVNI_ABOVE), 3);
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 2, LVNI_BELOW), -1);
  SetGroupState(0, LVGS_COLLAPSED, LVGS_COLLAPSED);
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 2, LVNI_ABOVE), -1);
  EXPECT_EQ(Send(LVM_GETNEXTITEM, 1, LVNI_BELOW), -1);  // a hidden row has no neighbours
  LVHITTESTINFO info{};
  info.pt = POINT{20, (header.top + header.bottom) / 2 + 30};
  EXPECT_NE(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);  // row 0 no longer lies there
}

// The keys step through the shown rows and group headers in display order
// (Denmark: header, rows 0, 1, 3; Sweden: header, row 2). A header takes
// the focus from the row and leaves the selection as it was.
TEST_F(ListViewGroups, KeysWalkTheShownRowsAndHeadersInDisplayOrder) {
  ClickWith(0, RowPoint(0));
  constexpr int kDenmark = -10, kSweden = -11;  // "focus on that group's header"
  auto focus = [&] {
    const int index = static_cast<int>(Send(LVM_GETFOCUSEDGROUP));
    if (index < 0) return Focused();
    EXPECT_EQ(Focused(), -1) << "a header and a row both have the focus";
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_GROUPID;
    Send(LVM_GETGROUPINFOBYINDEX, index, reinterpret_cast<LPARAM>(&g));
    return g.iGroupId == 0 ? kDenmark : kSweden;
  };
  const struct {
    UINT vk;
    int focused;
    std::vector<int> selected;
  } steps[] = {
      {VK_DOWN, 1, {1}},        {VK_DOWN, 3, {3}},      {VK_DOWN, kSweden, {3}}, {VK_DOWN, 2, {2}},
      {VK_DOWN, 2, {2}},        {VK_UP, kSweden, {2}},  {VK_UP, 3, {3}},         {VK_HOME, 0, {0}},
      {VK_UP, kDenmark, {0}},   {VK_UP, kDenmark, {0}}, {VK_END, 2, {2}},        {VK_PRIOR, 0, {0}},
      {VK_NEXT, 2, {2}},        {VK_UP, kSweden, {2}},  {VK_HOME, 0, {0}},
  };
  for (const auto& step : steps) {
    Press(step.vk);
    EXPECT_EQ(focus(), step.focused) << "key " << step.vk;
    EXPECT_EQ(Selected(), step.selected) << "key " << step.vk;
  }
  // Collapsed rows are not reached; from a hidden focused row the arrows
  // start at the first shown row, and a collapsed group is its header.
  SetGroupState(0, LVGS_COLLAPSED, LVGS_COLLAPSED);
  const struct {
    UINT vk;
    int focused;
  } collapsed[] = {{VK_DOWN, 2}, {VK_HOME, 2}, {VK_UP, kSweden}, {VK_UP, kDenmark}, {VK_DOWN, kSweden}, {VK_DOWN, 2}};
  for (const auto& step : collapsed) {
    Press(step.vk);
    EXPECT_EQ(focus(), step.focused) << "collapsed, key " << step.vk;
  }
}

TEST_F(ListViewGroups, FooterTextFollowsItsAlignment) {
  RECT client{};
  GetClientRect(list_, &client);
  std::u16string footer = u"Group Footer";
  const int width = static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(footer.c_str())));
  const struct {
    UINT align;
    int left;  // where the text box starts
  } cases[] = {{LVGA_FOOTER_LEFT, 10},
               {LVGA_FOOTER_CENTER, (client.right - width) / 2},
               {LVGA_FOOTER_RIGHT, client.right - 10 - width}};
  for (const auto& c : cases) {
    SetFooter(0, footer, c.align);
    rt::testing::PumpUntilIdle();
    RECT band = GroupRect(0, LVGGR_GROUP);
    band.top = ItemRect(3).bottom;
    int inkLeft = client.right, inkRight = -1;
    for (int y = band.top; y < band.bottom; ++y)
      for (int x = 0; x < client.right; ++x) {
        POINT p = ScreenOf(list_, POINT{x, y});
        if (rt::testing::ScreenPixel(p.x, p.y) == GetSysColor(COLOR_WINDOW)) continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    EXPECT_NEAR(inkLeft, c.left, 3) << "align " << c.align;
    EXPECT_NEAR(inkRight + 1, c.left + width, 3) << "align " << c.align;
  }
}

TEST_F(ListViewGroups, ChangesWithRedrawOffWaitForOneLayout) {
  test_support::HookRecorder recorder(
      [&](const rt::testing::MessageEvent& e) { return e.hwnd == list_ && e.msg == WM_PAINT; });
  auto paints = [&] { return recorder.log.Count(list_, WM_PAINT); };
  // Whether the stored layout is out of date (laid out again at its next use).
  auto stale = [&] { return rt::listview::StateOf(list_)->layout.dirty; };
  Send(WM_SETREDRAW, FALSE);
  Send(LVM_REMOVEALLGROUPS);
  AddGroup(0, u"Sweden");
  AddGroup(1, u"Denmark");
  SetFooter(1, u"Group Footer", LVGA_FOOTER_CENTER);
  for (int i = 0; i < 4; ++i) JoinGroup(i, i == 2 ? 0 : 1);
  SetGroupState(1, LVGS_COLLAPSED, LVGS_COLLAPSED);
  InvalidateRect(list_, nullptr, TRUE);  // a paint while redraw is off draws and lays out nothing
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(stale());
  Send(WM_SETREDRAW, TRUE);
  EXPECT_FALSE(stale()) << "laid out once when redraw came back";
  const int paintsBefore = paints();
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(paints() - paintsBefore, 1);
  EXPECT_FALSE(stale());  // the paint used the layout made when redraw came back
  EXPECT_LT(GroupRect(0, LVGGR_HEADER).top, GroupRect(1, LVGGR_HEADER).top);
  EXPECT_FALSE(Shown(0));
}

// A taller layout: 60 rows in three groups of every third row, so display
// order and item order differ.
class ListViewGroupPages : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreateList();
    AddColumn(u"City", 100);
    AddRows(60);
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    for (int id = 0; id < 3; ++id) {
      std::u16string title = u"group " + std::u16string(1, static_cast<char16_t>(u'0' + id));
      std::u16string footer = u"footer";
      LVGROUP g{};
      g.cbSize = sizeof(LVGROUP);
      g.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_FOOTER | LVGF_ALIGN;
      g.pszHeader = title.data();
      g.pszFooter = footer.data();
      g.uAlign = LVGA_HEADER_LEFT | LVGA_FOOTER_LEFT;
      g.iGroupId = id;
      ASSERT_EQ(Send(LVM_INSERTGROUP, id, reinterpret_cast<LPARAM>(&g)), id);
    }
    for (int i = 0; i < 60; ++i) {
      JoinGroup(i, i % 3);
      order_.push_back((i % 20) * 3 + i / 20);  // the i-th row shown
    }
    rt::testing::PumpUntilIdle();
  }
  RECT Group(int id, int code) {
    RECT r{};
    r.top = code;
    Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  int ShownAt(int position) { return order_[static_cast<size_t>(position)]; }
  std::vector<int> order_;
};

TEST_F(ListViewGroupPages, PageKeysMoveAPageOfShownRowsAndKeepTheFocusInView) {
  const int page = static_cast<int>(Send(LVM_GETCOUNTPERPAGE)) - 1;
  ASSERT_GT(page, 2);
  ASSERT_LT(2 * page, 40);
  ClickWith(0, RowPoint(0));
  RECT client{};
  GetClientRect(list_, &client);
  RECT firstHeader = Group(0, LVGGR_HEADER);
  auto expectInView = [&](int row) {
    RECT r = ItemRect(row);
    EXPECT_GE(r.top, firstHeader.top) << "row " << row;
    EXPECT_LE(r.bottom, client.bottom) << "row " << row;
  };
  const struct {
    UINT vk;
    int position;
  } steps[] = {{VK_NEXT, page}, {VK_NEXT, 2 * page}, {VK_END, 59}, {VK_PRIOR, 59 - page}, {VK_HOME, 0}};
  for (const auto& step : steps) {
    rt::testing::KeyPress(step.vk);
    rt::testing::PumpUntilIdle();
    EXPECT_EQ(Focused(), ShownAt(step.position)) << "key " << step.vk;
    expectInView(Focused());
  }
}

TEST_F(ListViewGroupPages, ScrollBarCoversEveryBandAndRow) {
  RECT client{};
  GetClientRect(list_, &client);
  RECT first = Group(0, LVGGR_HEADER), last = Group(2, LVGGR_GROUP);
  const int content = last.bottom - first.top;  // headers, rows, footers and the spacing between groups
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax + 1, content);
  EXPECT_EQ(static_cast<int>(si.nPage), client.bottom - first.top);
  Send(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Group(2, LVGGR_GROUP).bottom, client.bottom);  // the last footer ends at the bottom edge
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), content - (client.bottom - first.top));
  Send(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(Group(0, LVGGR_HEADER).top, first.top);
}

}  // namespace
}  // namespace listview_test
