// CTovrell on the runtime's list-view: header clicks (reflected through a
// framework parent), the sort arrow in both looks, the groups a rebuild
// leaves, group state changes, group hit testing and the context menus'
// contents.
#include <gtest/gtest.h>

#include <afxcmn.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GroupListCtrl.h"
#include "list_on_host.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace {

// Puts a subclassed list inside a subclassed host, so notifications sent to the host travel back
// to the control by reflection. The helpers below read results from the list and header
// themselves. As listed from the top, the rows are Copenhagen, Aarhus, Odense and Malmoe, the last
// being the one in Sweeden.
class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switches have to be at their defaults before the windows are created; a test that wants
    // another look sets it afterwards.
    rt::ApplyProfileSwitches("");
    ::InitCommonControls();
    m_hHost = grouplist_test::CreateHostWindow(m_HostWindows);
    ASSERT_TRUE(m_Host.SubclassWindow(m_hHost));
    HWND list = grouplist_test::CreateReportList(m_hHost);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(m_List.SubclassWindow(list));
    const int formats[] = {LVCFMT_LEFT, LVCFMT_LEFT, LVCFMT_LEFT};
    grouplist_test::FillPlaces(m_List, formats, 100);
    // Works off what the creation left pending, so tests start from a settled list.
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    // Handlers go first: they may refer to a test's locals, and destroying the window below still
    // sends messages.
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    // Destroying the host takes the list, its child, along. The check covers a host that is
    // already gone.
    if (::IsWindow(m_hHost)) ::DestroyWindow(m_hHost);
    // The switches outlive the fixture, so a test that chose "classic" or "xp" must not pass that
    // on to the next one.
    rt::ApplyProfileSwitches("");
  }

  HWND Header() { return reinterpret_cast<HWND>(m_List.SendMessage(LVM_GETHEADER)); }

  // Imitates the notification a header click causes. It is sent to the host and not to the list,
  // so the control's handler is reached only if the host reflects it. iItem is -1 because a column
  // click concerns no row.
  void ClickColumn(int column) {
    NMLISTVIEW notification{};
    notification.hdr.hwndFrom = m_List.m_hWnd;
    notification.hdr.idFrom = 1000;
    notification.hdr.code = LVN_COLUMNCLICK;
    notification.iItem = -1;
    notification.iSubItem = column;
    ::SendMessageW(m_hHost, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&notification));
  }

  // Walks the groups by display position, asks for the id at each position and then for that id's
  // title. Sorting changes the positions but not the ids, so a loop over ids would not show the
  // order.
  std::vector<std::u16string> GroupTitlesInOrder() {
    std::vector<std::u16string> titles;
    const int count = static_cast<int>(m_List.SendMessage(LVM_GETGROUPCOUNT));
    for (int index = 0; index < count; ++index) {
      LVGROUP group{};
      group.cbSize = sizeof(LVGROUP);
      group.mask = LVGF_GROUPID;
      m_List.SendMessage(LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
      titles.push_back(m_List.QueryGroupTitle(group.iGroupId).Str());
    }
    return titles;
  }

  std::vector<std::u16string> Column(int column) {
    std::vector<std::u16string> texts;
    for (int row = 0; row < m_List.GetItemCount(); ++row) texts.push_back(m_List.GetItemText(row, column).Str());
    return texts;
  }

  // Returns the header item's format flags, where the sort arrow shows up as HDF_SORTUP or
  // HDF_SORTDOWN, or as the bitmap flags in the unthemed look.
  int HeaderFormat(int index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    ::SendMessageW(Header(), HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return item.fmt;
  }

  HBITMAP HeaderBitmap(int index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    ::SendMessageW(Header(), HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return item.hbm;
  }

  // Right-clicks (WM_CONTEXTMENU from `source` at `screen`) and returns the
  // texts of the popup menu shown ("-" for a separator); the menu is
  // dismissed without a choice.
  std::vector<std::u16string> MenuAt(HWND source, POINT screen) {
    // The menu runs its own message loop until it closes, so its contents are read from a hook
    // while it opens, and an idle handler closes it again. If no menu opens, the result stays
    // empty.
    std::vector<std::u16string> items;
    bool shown = false;
    rt::testing::SetMessageHooks(
        [&](const rt::testing::MessageEvent& e) {
          if (e.msg == WM_CONTEXTMENU && e.hwnd == m_hHost) m_ParentSawContextMenu = true;
          // Only the first popup is read, so a later one cannot add its items to the result.
          if (e.msg != WM_INITMENUPOPUP || shown) return;
          shown = true;
          // WM_INITMENUPOPUP carries the menu handle in wParam, and the items are already in place
          // at that moment.
          HMENU menu = reinterpret_cast<HMENU>(e.wParam);
          for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            if (::GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) {
              items.push_back(u"-");
              continue;
            }
            WCHAR text[128] = {};
            ::GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
            items.push_back(text);
          }
        },
        nullptr);
    int turns = 0;
    // Idle time comes once the menu waits for input, and Escape then dismisses it. The limit stops
    // the key presses after 49 turns, so that a case without a menu cannot keep the pump busy for
    // ever.
    rt::testing::SetIdleHandler([&] {
      if (++turns < 50) rt::testing::KeyPress(VK_ESCAPE);
    });
    ::PostMessageW(m_List.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(source),
                   MAKELPARAM(static_cast<SHORT>(screen.x), static_cast<SHORT>(screen.y)));
    // The message was posted, not sent, so the click and the whole life of the menu take place
    // inside this call.
    rt::testing::PumpUntilIdle();
    // Both handlers refer to locals of this function and must be gone before it returns.
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    return items;
  }

  // The header answers in its own client coordinates, while a context menu message carries screen
  // coordinates, hence the conversion.
  POINT HeaderItemCentre(int index) {
    RECT rect{};
    ::SendMessageW(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(Header(), &point);
    return point;
  }

  POINT GroupHeaderPoint(int groupId) {
    RECT rect{};
    // On input, top names the part of the group that is wanted; the answer then overwrites the
    // whole rectangle.
    rect.top = LVGGR_HEADER;
    m_List.SendMessage(LVM_GETGROUPRECT, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&rect));
    // Five pixels in from the left edge and halfway down the header, in the list's client
    // coordinates. Use ToScreen on it before passing it to MenuAt.
    return POINT{rect.left + 5, (rect.top + rect.bottom) / 2};
  }

  POINT ToScreen(POINT client) {
    m_List.ClientToScreen(&client);
    return client;
  }

  // Everything the control holds about the group at `index`.
  struct GroupInfo {
    int id = -1;
    std::u16string header, subtitle, task, footer;
    UINT state = 0, align = 0;
  };
  // Finds the id at the position first, because LVM_GETGROUPINFO is asked by id. A position
  // without a group returns the defaults, with id -1.
  GroupInfo GroupAt(int index) {
    LVGROUP byIndex{};
    byIndex.cbSize = sizeof(LVGROUP);
    byIndex.mask = LVGF_GROUPID;
    GroupInfo info;
    if (!m_List.SendMessage(LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&byIndex)))
      return info;
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_GROUPID | LVGF_HEADER | LVGF_SUBTITLE | LVGF_TASK | LVGF_FOOTER | LVGF_STATE | LVGF_ALIGN;
    // Only bits named here are reported, so the mask is wide enough to reveal unexpected state
    // bits besides collapsed and collapsible.
    g.stateMask = 0xFF;
    m_List.SendMessage(LVM_GETGROUPINFO, static_cast<WPARAM>(byIndex.iGroupId), reinterpret_cast<LPARAM>(&g));
    // A null pointer becomes a visible marker, so a text that was never set is told apart from an
    // empty one.
    auto text = [](LPCWSTR p) { return p ? std::u16string(p) : std::u16string(u"(null)"); };
    info.id = g.iGroupId;
    info.header = text(g.pszHeader);
    info.subtitle = text(g.pszSubtitle);
    info.task = text(g.pszTask);
    info.footer = text(g.pszFooter);
    info.state = g.state;
    info.align = g.uAlign;
    return info;
  }

  // Asking for the rectangle fails for a row inside a collapsed group, which makes the answer a
  // test for visibility. left names the kind of rectangle on input.
  bool RowShown(int row) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    return m_List.SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) != 0;
  }

  // The state image index sits in bits 12 to 15. With check boxes, 1 is unchecked and 2 is
  // checked, so a state of 0x2000 gives 2.
  UINT StateImage(int row) {
    return static_cast<UINT>(m_List.SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >>
           12;
  }

  // Declared before the other members, so it is destroyed after them.
  test_support::RecordingWindows m_HostWindows{{}, u"GroupListHostWindow"};
  HWND m_hHost = nullptr;
  bool m_ParentSawContextMenu = false;  // a right click leaked to the parent
  CWnd m_Host;
  CTovrell m_List;
};

TEST_F(ListViewTest, ClicksWhileGroupedRegroupAndSortTheGroups) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  // The list is already grouped by this column, but no click came before, so the first click sorts
  // ascending and the second one reverses it.
  ClickColumn(2);
  EXPECT_EQ(GroupTitlesInOrder(), (std::vector<std::u16string>{u"Denmark", u"Sweeden"}));
  EXPECT_EQ(HeaderFormat(2) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);  // ascending: downward arrow
  ClickColumn(2);
  EXPECT_EQ(GroupTitlesInOrder(), (std::vector<std::u16string>{u"Sweeden", u"Denmark"}));
  EXPECT_EQ(HeaderFormat(2) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);

  ClickColumn(0);  // another column starts ascending
  EXPECT_EQ(GroupTitlesInOrder(),
            (std::vector<std::u16string>{u"Aarhus", u"Copenhagen", u"Malmoe", u"Odense"}));
  EXPECT_EQ(HeaderFormat(0) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
  // The arrow must have left the old column, not just appeared on the new one.
  EXPECT_EQ(HeaderFormat(2) & (HDF_SORTUP | HDF_SORTDOWN), 0);

  // A regrouping from elsewhere drops the arrow but not the remembered state.
  ASSERT_TRUE(m_List.RebuildGroups(0));
  EXPECT_EQ(HeaderFormat(0) & (HDF_SORTUP | HDF_SORTDOWN), 0);
  // This click gives descending order although no arrow was visible: the ascending click on column
  // 0 above is still remembered, so this one counts as the second.
  ClickColumn(0);
  EXPECT_EQ(GroupTitlesInOrder(),
            (std::vector<std::u16string>{u"Odense", u"Malmoe", u"Copenhagen", u"Aarhus"}));
  EXPECT_EQ(HeaderFormat(0) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);
}

// Without group view the same clicks reorder rows, not groups, and must not switch grouping on.
TEST_F(ListViewTest, ClicksWhileUngroupedSortTheRows) {
  ClickColumn(0);
  EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"Aarhus", u"Copenhagen", u"Malmoe", u"Odense"}));
  // The country column follows the names, Malmoe in third place keeping Sweeden, so whole rows
  // moved and not just the cells of the sorted column.
  EXPECT_EQ(Column(2), (std::vector<std::u16string>{u"Denmark", u"Denmark", u"Sweeden", u"Denmark"}));
  ClickColumn(0);
  EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"Odense", u"Malmoe", u"Copenhagen", u"Aarhus"}));
  EXPECT_EQ(m_List.SendMessage(LVM_ISGROUPVIEWENABLED), 0);
}

TEST_F(ListViewTest, UnthemedArrowIsAnOwnedBitmapThatMovesWithTheSort) {
  // In this look the header has no sort arrow of its own, so the control supplies a bitmap and has
  // to manage its lifetime.
  rt::ApplyProfileSwitches("classic");
  const int marked = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
  m_List.ShowSortIndicator(0, true);
  EXPECT_EQ(HeaderFormat(0) & marked, marked);
  HBITMAP first = HeaderBitmap(0);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(HeaderFormat(0) & HDF_STRING, 0);  // other format bits stay

  m_List.ShowSortIndicator(0, false);  // same column again: a fresh bitmap
  HBITMAP second = HeaderBitmap(0);
  EXPECT_NE(second, nullptr);
  // GetObjectType answers 0 for a handle that no longer names an object, which is how the test
  // sees that the bitmap was freed.
  EXPECT_EQ(::GetObjectType(first), 0u);  // the old one was destroyed

  m_List.ShowSortIndicator(2, true);
  // Moving the arrow has to clear the old column's flags and its handle, as the bitmap behind them
  // is destroyed.
  EXPECT_EQ(HeaderFormat(0) & marked, 0);
  EXPECT_EQ(HeaderBitmap(0), nullptr);
  EXPECT_EQ(::GetObjectType(second), 0u);
  EXPECT_EQ(HeaderFormat(2) & marked, marked);
  EXPECT_EQ(HeaderFormat(1) & marked, 0);

  // Column -1 matches no header item, so the arrow is taken off everywhere.
  m_List.ShowSortIndicator(-1, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(HeaderFormat(i) & marked, 0) << i;
}

// Ids are given in the order in which texts first appear going down the rows. For the countries,
// Denmark on row 0 gets 0 and Sweeden on row 3 gets 1. The cases run one after another on the same
// list, so each also checks that the groups of the previous rebuild are gone.
TEST_F(ListViewTest, RebuildGroupsLeavesOneGroupPerTextInRowOrder) {
  struct Case {
    int column;
    std::vector<std::u16string> headers;  // by id = position
    std::vector<int> rowGroups;
  };
  const Case cases[] = {
      {2, {u"Denmark", u"Sweeden"}, {0, 0, 0, 1}},  // the start-up grouping
      {1, {u"Sjaelland", u"Jutland", u"Fyn", u"Skaane"}, {0, 1, 2, 3}},
      {2, {u"Denmark", u"Sweeden"}, {0, 0, 0, 1}},  // again: the same ids, one set of groups
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    ASSERT_TRUE(m_List.RebuildGroups(c.column));
    EXPECT_NE(m_List.SendMessage(LVM_ISGROUPVIEWENABLED), 0);
    const int count = static_cast<int>(c.headers.size());
    // Stops the test if the count is off, since the loop below looks up each position.
    ASSERT_EQ(m_List.SendMessage(LVM_GETGROUPCOUNT), count);
    for (int g = 0; g < count; ++g) {
      // The expected row count comes from the table itself: id 0 occurs three times for the
      // countries, giving "Subtitle: 3 rows".
      const int rows = static_cast<int>(std::count(c.rowGroups.begin(), c.rowGroups.end(), g));
      GroupInfo info = GroupAt(g);
      EXPECT_EQ(info.id, g);
      EXPECT_EQ(info.header, c.headers[g]);
      // The count is turned into a single digit, which is enough for four rows. The wording stays
      // "rows" for a group of one as well.
      EXPECT_EQ(info.subtitle, u"Subtitle: " + std::u16string(1, static_cast<char16_t>(u'0' + rows)) + u" rows");
      EXPECT_EQ(info.task, u"Task: Check Group");
      EXPECT_EQ(info.footer, u"Group Footer");
      // Compares all the bits read, so a group that starts out collapsed would fail here.
      EXPECT_EQ(info.state, static_cast<UINT>(LVGS_COLLAPSIBLE));
      EXPECT_EQ(info.align, static_cast<UINT>(LVGA_FOOTER_CENTER));  // the footer's alignment came last
      EXPECT_EQ(m_List.QueryGroupTitle(g).Str(), c.headers[g]);
    }
    for (int row = 0; row < 4; ++row) EXPECT_EQ(m_List.QueryItemGroupId(row), c.rowGroups[row]) << row;
  }
}

TEST_F(ListViewTest, EmptyCellsShareOneGroupWithAnEmptyTitle) {
  // Blanks the State cells of rows 1 and 3. They are not adjacent, so the shared group shows that
  // rows are matched by text and not by their neighbours.
  m_List.SetItemText(1, 1, u"");
  m_List.SetItemText(3, 1, u"");
  ASSERT_TRUE(m_List.RebuildGroups(1));
  EXPECT_EQ(m_List.SendMessage(LVM_GETGROUPCOUNT), 3);
  // The empty text first appears on row 1 and takes id 1, Fyn on row 2 takes 2, and row 3 goes
  // back to 1.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(m_List.QueryItemGroupId(row), (std::vector<int>{0, 1, 2, 1})[row]);
  EXPECT_EQ(GroupAt(1).header, u"");
  EXPECT_EQ(GroupAt(1).subtitle, u"Subtitle: 2 rows");
  // An empty title is a valid answer for an existing group, and an unknown id gives the same, so
  // callers cannot use the title to tell whether a group exists.
  EXPECT_TRUE(m_List.QueryGroupTitle(1).IsEmpty());
  EXPECT_TRUE(m_List.QueryGroupTitle(9).IsEmpty());  // no such group
  // Rows with an empty cell must stay visible: in group view a row that belongs to no group would
  // not be shown.
  EXPECT_TRUE(RowShown(1));
  EXPECT_TRUE(RowShown(3));
}

TEST_F(ListViewTest, RebuildingAnEmptyListSwitchesGroupingOffAndDropsTheArrow) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  m_List.ShowSortIndicator(2, true);
  // Confirms that an arrow is there first; otherwise the last loop would pass without anything
  // having been dropped.
  ASSERT_NE(HeaderFormat(2) & (HDF_SORTUP | HDF_SORTDOWN), 0);
  while (m_List.GetItemCount() > 0) m_List.DeleteItem(0);
  // With no rows there is nothing to group, so the call reports failure, yet it still has to undo
  // the grouping and the arrow from before.
  EXPECT_FALSE(m_List.RebuildGroups(2));
  EXPECT_EQ(m_List.SendMessage(LVM_ISGROUPVIEWENABLED), 0);
  EXPECT_EQ(m_List.SendMessage(LVM_GETGROUPCOUNT), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(HeaderFormat(i) & (HDF_SORTUP | HDF_SORTDOWN | HDF_BITMAP), 0) << i;
}

TEST_F(ListViewTest, ChangeGroupStateSendsTheCollapsedFlagAndKeepsCollapsible) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  // Sweeden becomes a plain group.
  LVGROUP plain{};
  plain.cbSize = sizeof(LVGROUP);
  plain.mask = LVGF_STATE;
  // The state stays 0 while the mask names the collapsible bit, which clears just that bit. Group
  // 1 then shows what happens when a group is not collapsible.
  plain.stateMask = LVGS_COLLAPSIBLE;
  ASSERT_EQ(m_List.SendMessage(LVM_SETGROUPINFO, 1, reinterpret_cast<LPARAM>(&plain)), 1);
  // Created after the setup message above, so that message is not counted.
  test_support::HookRecorder recorder(
      [&](const rt::testing::MessageEvent& e) { return e.hwnd == m_List.m_hWnd && e.msg == LVM_SETGROUPINFO; });
  recorder.log.capture = [](test_support::Message& m) { m.detail = *reinterpret_cast<const LVGROUP*>(m.lParam); };
  // The cases build on each other: group 0 and then group 1 are collapsed, and both are expanded
  // again, so shownRows goes from row 3 alone to none, to rows 0 to 2, and to all four.
  struct Case {
    int group;
    UINT request;
    UINT sentState;  // stateMask is LVGS_COLLAPSED each time
    // What the group holds afterwards. For group 0 the request sends 9 with mask 1, so only the
    // collapsed bit changes and the collapsible bit, 8, stays. Group 1 has no such bit and goes
    // from 0 to 1.
    UINT stateAfter;
    std::vector<int> shownRows;
  };
  const Case cases[] = {
      {0, LVGS_COLLAPSED, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, LVGS_COLLAPSED | LVGS_COLLAPSIBLE, {3}},
      {1, LVGS_COLLAPSED, LVGS_COLLAPSED, LVGS_COLLAPSED, {}},
      {0, LVGS_NORMAL, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE, {0, 1, 2}},
      {1, LVGS_NORMAL, LVGS_NORMAL, LVGS_NORMAL, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " request " + std::to_string(c.request));
    recorder.log.Clear();
    EXPECT_TRUE(m_List.ChangeGroupState(c.group, c.request));
    // One message for one change; the log was cleared for this case just before.
    ASSERT_EQ(recorder.log.Size(), 1u);
    const LVGROUP& sent = recorder.log.All()[0].Detail<LVGROUP>();
    EXPECT_EQ(sent.mask, static_cast<UINT>(LVGF_STATE));
    EXPECT_EQ(sent.state, c.sentState);
    EXPECT_EQ(sent.stateMask, static_cast<UINT>(LVGS_COLLAPSED));
    EXPECT_EQ(GroupAt(c.group).state, c.stateAfter);
    std::vector<int> shown;
    for (int row = 0; row < 4; ++row)
      if (RowShown(row)) shown.push_back(row);
    EXPECT_EQ(shown, c.shownRows);
  }
}

// One list-view message a group query sent, with the structure it carried
// as it went out.
struct QueryMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LVITEMW item{};
  LVGROUP group{};
  RECT rect{};
  POINT point{};
};

// Runs the call and returns the list-view messages sent to the list in the meantime, in order. The
// recorder is local, so recording ends with the function and later calls in the test add nothing.
std::vector<QueryMessage> RecordListMessages(HWND list, const std::function<void()>& call) {
  test_support::HookRecorder recorder([list](const rt::testing::MessageEvent& e) {
    return e.hwnd == list && e.msg >= LVM_FIRST && e.msg < LVM_FIRST + 0x100;
  });
  recorder.log.capture = [](test_support::Message& sent) {
    QueryMessage m{sent.msg, sent.wParam, sent.lParam};
    // The structure is copied only where the message is known to carry one; for others lParam may
    // not be a pointer at all. The copy is taken before the list answers, so it shows the request
    // and not the result.
    if (m.msg == LVM_GETITEMW) m.item = *reinterpret_cast<const LVITEMW*>(m.lParam);
    if (m.msg == LVM_GETGROUPINFO || m.msg == LVM_SETGROUPINFO || m.msg == LVM_GETGROUPINFOBYINDEX)
      m.group = *reinterpret_cast<const LVGROUP*>(m.lParam);
    if (m.msg == LVM_GETGROUPRECT) m.rect = *reinterpret_cast<const RECT*>(m.lParam);
    if (m.msg == LVM_HITTEST) m.point = reinterpret_cast<const LVHITTESTINFO*>(m.lParam)->pt;
    sent.detail = m;
  };
  call();
  std::vector<QueryMessage> sent;
  for (const test_support::Message& m : recorder.log.All()) sent.push_back(m.Detail<QueryMessage>());
  return sent;
}

// Reduces a recording to its message numbers, so one comparison covers order, count and the
// absence of extra messages.
std::vector<UINT> MessagesOf(const std::vector<QueryMessage>& sent) {
  std::vector<UINT> messages;
  for (const QueryMessage& m : sent) messages.push_back(m.msg);
  return messages;
}

// The group queries, message for message: what each sends, with which
// fields, in which order, and nothing besides.
TEST_F(ListViewTest, GroupQueriesSendExactlyTheirMessagesAndFields) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  // Pending work from the rebuild is finished first, so none of its messages turn up in the
  // recordings.
  rt::testing::PumpUntilIdle();
  const HWND list = m_List.m_hWnd;

  int groupId = 0;
  auto sent = RecordListMessages(list, [&] { groupId = m_List.QueryItemGroupId(3); });
  EXPECT_EQ(groupId, 1);
  ASSERT_EQ(MessagesOf(sent), (std::vector<UINT>{LVM_GETITEMW}));
  EXPECT_EQ(sent[0].wParam, 0u);
  EXPECT_EQ(sent[0].item.mask, static_cast<UINT>(LVIF_GROUPID));
  EXPECT_EQ(sent[0].item.iItem, 3);
  EXPECT_EQ(sent[0].item.iSubItem, 0);

  CString title;
  sent = RecordListMessages(list, [&] { title = m_List.QueryGroupTitle(1); });
  EXPECT_EQ(title.Str(), u"Sweeden");
  ASSERT_EQ(MessagesOf(sent), (std::vector<UINT>{LVM_GETGROUPINFO}));
  EXPECT_EQ(sent[0].wParam, 1u);
  EXPECT_EQ(sent[0].group.cbSize, sizeof(LVGROUP));
  EXPECT_EQ(sent[0].group.mask, static_cast<UINT>(LVGF_HEADER | LVGF_GROUPID));
  EXPECT_EQ(sent[0].group.iGroupId, 1);
  // No buffer is passed, yet the title comes back, so the text is read through the pointer that
  // the list fills in.
  EXPECT_EQ(sent[0].group.pszHeader, nullptr);
  EXPECT_EQ(sent[0].group.cchHeader, 0);

  BOOL collapsible = FALSE;
  sent = RecordListMessages(list, [&] { collapsible = m_List.TestGroupState(0, LVGS_COLLAPSIBLE); });
  EXPECT_TRUE(collapsible);
  ASSERT_EQ(MessagesOf(sent), (std::vector<UINT>{LVM_GETGROUPINFO}));
  EXPECT_EQ(sent[0].wParam, 0u);
  EXPECT_EQ(sent[0].group.cbSize, sizeof(LVGROUP));
  EXPECT_EQ(sent[0].group.mask, static_cast<UINT>(LVGF_STATE));
  EXPECT_EQ(sent[0].group.stateMask, static_cast<UINT>(LVGS_COLLAPSIBLE));
  // Still 0 because this is the request; the collapsible bit arrives with the answer.
  EXPECT_EQ(sent[0].group.state, 0u);

  // The gate first, then the collapsible test, then the change.
  sent = RecordListMessages(list, [&] { EXPECT_TRUE(m_List.ChangeGroupState(0, LVGS_COLLAPSED)); });
  ASSERT_EQ(MessagesOf(sent), (std::vector<UINT>{LVM_ISGROUPVIEWENABLED, LVM_GETGROUPINFO, LVM_SETGROUPINFO}));
  // The question asked here decides whether the collapsible bit is sent along in the change that
  // follows.
  EXPECT_EQ(sent[1].group.stateMask, static_cast<UINT>(LVGS_COLLAPSIBLE));
  EXPECT_EQ(sent[2].wParam, 0u);
  EXPECT_EQ(sent[2].group.cbSize, sizeof(LVGROUP));
  // Group 0 is expanded again and the list left to settle, because the next step takes the
  // position of the second header, which depends on the height of the first group.
  m_List.ChangeGroupState(0, LVGS_NORMAL);
  rt::testing::PumpUntilIdle();

  // Group view, the row test, the gate, then each header in index order
  // until the one that holds the point.
  const POINT onSecondHeader = GroupHeaderPoint(1);
  // Starts at a value that is neither a group id nor the -1 for no group, so the result must come
  // from the call.
  int found = -2;
  sent = RecordListMessages(list, [&] { found = m_List.FindGroupAtPoint(onSecondHeader); });
  EXPECT_EQ(found, 1);
  ASSERT_EQ(MessagesOf(sent), (std::vector<UINT>{LVM_ISGROUPVIEWENABLED, LVM_HITTEST, LVM_ISGROUPVIEWENABLED,
                                                LVM_GETGROUPCOUNT, LVM_GETGROUPINFOBYINDEX, LVM_GETGROUPRECT,
                                                LVM_GETGROUPINFOBYINDEX, LVM_GETGROUPRECT}));
  EXPECT_EQ(sent[1].point.x, onSecondHeader.x);
  EXPECT_EQ(sent[1].point.y, onSecondHeader.y);
  for (int index = 0; index < 2; ++index) {
    // Four messages come before the scan, then two for each group: index 0 uses entries 4 and 5,
    // index 1 uses 6 and 7.
    const QueryMessage& byIndex = sent[4 + 2 * index];
    const QueryMessage& rect = sent[5 + 2 * index];
    EXPECT_EQ(byIndex.wParam, static_cast<WPARAM>(index));
    EXPECT_EQ(byIndex.group.cbSize, sizeof(LVGROUP));
    EXPECT_EQ(byIndex.group.mask, static_cast<UINT>(LVGF_GROUPID));
    EXPECT_EQ(rect.wParam, static_cast<WPARAM>(index));  // the id the index gave
    // The request names the header part in top and leaves the other sides zero.
    EXPECT_EQ(rect.rect.top, LVGGR_HEADER);
    EXPECT_EQ(rect.rect.left | rect.rect.right | rect.rect.bottom, 0);
  }
}

// Without group states the scan hit-tests every second pixel down from the
// point at its x, then compares the group of the first row hit with that of
// the row above it.
TEST_F(ListViewTest, WithoutGroupStatesFindGroupAtPointScansDownInStepsOfTwo) {
  // This switch gives a list without group states, where the control finds the header by probing
  // for rows and not by asking for group rectangles.
  rt::ApplyProfileSwitches("xp");
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  // Row 2, Odense, is the last row of the Denmark group, so its bottom edge is where the gap
  // before the Sweeden group begins.
  RECT endOfFirst{};
  endOfFirst.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&endOfFirst));
  const POINT below{20, endOfFirst.bottom + 1};
  int found = -2;
  auto sent = RecordListMessages(m_List.m_hWnd, [&] { found = m_List.FindGroupAtPoint(below); });
  EXPECT_EQ(found, 1);
  // Four opening messages, at least one probe and the three closing messages; the entries indexed
  // below depend on this.
  ASSERT_GE(sent.size(), 8u);
  EXPECT_EQ(sent[0].msg, static_cast<UINT>(LVM_ISGROUPVIEWENABLED));
  EXPECT_EQ(sent[1].msg, static_cast<UINT>(LVM_HITTEST));
  EXPECT_EQ(sent[2].msg, static_cast<UINT>(LVM_ISGROUPVIEWENABLED));
  EXPECT_EQ(sent[3].msg, static_cast<UINT>(LVM_GETITEMCOUNT));
  size_t at = 4;
  // Follows the probes for as long as they last, expecting y to grow by 2 each time. Afterwards at
  // is the index of the first message that is not a hit test.
  for (LONG y = below.y; at < sent.size() && sent[at].msg == LVM_HITTEST; ++at, y += 2) {
    EXPECT_EQ(sent[at].point.x, below.x);
    EXPECT_EQ(sent[at].point.y, y);
  }
  EXPECT_GT(at, 5u) << "the point lies in the gap above the next group";
  // Exactly three messages may follow the probes: the group of the row hit, the row above it, and
  // the group of that one.
  ASSERT_EQ(sent.size(), at + 3);
  EXPECT_EQ(sent[at].msg, static_cast<UINT>(LVM_GETITEMW));
  // The probes come down on row 3 in group 1. The row above is row 2 in group 0, and because the
  // two differ, the point lies before the first row of group 1.
  EXPECT_EQ(sent[at].item.iItem, 3);
  EXPECT_EQ(sent[at + 1].msg, static_cast<UINT>(LVM_GETNEXTITEM));
  EXPECT_EQ(sent[at + 1].wParam, 3u);
  EXPECT_EQ(sent[at + 1].lParam, LVNI_ABOVE);
  EXPECT_EQ(sent[at + 2].msg, static_cast<UINT>(LVM_GETITEMW));
  // The second group lookup uses the row that LVM_GETNEXTITEM answered.
  EXPECT_EQ(sent[at + 2].item.iItem, 2);
}

TEST_F(ListViewTest, FindGroupAtPointNamesAGroupOnlyOnItsHeader) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), 0);
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(1)), 1);
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  // A point on a row belongs to a group too, but must not name it, since the group menu is meant
  // for headers alone.
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{row.left + 30, (row.top + row.bottom) / 2}), -1);
  RECT client{};
  m_List.GetClientRect(&client);
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, client.bottom - 3}), -1);  // empty space below the groups
  RECT group{};
  group.top = LVGGR_GROUP;
  m_List.SendMessage(LVM_GETGROUPRECT, 0, reinterpret_cast<LPARAM>(&group));
  // Three pixels above the group's bottom edge is the footer, which is part of the group but not
  // of its header.
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{(client.left + client.right) / 2, group.bottom - 3}), -1);  // footer
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, group.bottom + 3}), -1);  // between the groups

  m_List.SendMessage(LVM_ENABLEGROUPVIEW, FALSE);
  // With group view off the groups are still in the list, so the answer has to come from the view
  // setting and not from their number.
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), -1);
}

TEST_F(ListViewTest, WithoutGroupStatesTheGapAboveAGroupsFirstRowNamesTheGroup) {
  rt::ApplyProfileSwitches("xp");
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  // A point on a header works here as well: probing down from it reaches the first row of that
  // group.
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), 0);
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(1)), 1);
  RECT last{}, endOfFirst{};
  last.left = endOfFirst.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&last));
  m_List.SendMessage(LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&endOfFirst));
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, endOfFirst.bottom + 1}), 1);  // under one group, above the next
  // Directly over a row there is no gap to scan, so the answer is -1 even though the row is in a
  // group.
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, (endOfFirst.top + endOfFirst.bottom) / 2}), -1);  // over a row
  // No row lies further down, so the probing ends without a hit.
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, last.bottom + 2}), -1);  // below the last row
  RECT client{};
  m_List.GetClientRect(&client);
  // Expanding and collapsing need group states, so without them the menu in the empty area has one
  // entry left.
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(POINT{20, client.bottom - 3})),
            (std::vector<std::u16string>{u"Disable grouping"}));
}

TEST_F(ListViewTest, HeaderMenuOffersGroupingByTheColumnUnderTheClick) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  // The column is named by its header text. Because grouping is on, the menu also offers to switch
  // it off.
  EXPECT_EQ(MenuAt(Header(), HeaderItemCentre(2)),
            (std::vector<std::u16string>{u"Group by: Country", u"Disable grouping"}));
  // With grouping off, the second entry has to disappear as well.
  m_List.SendMessage(LVM_REMOVEALLGROUPS);
  m_List.SendMessage(LVM_ENABLEGROUPVIEW, FALSE);
  EXPECT_EQ(MenuAt(Header(), HeaderItemCentre(1)), (std::vector<std::u16string>{u"Group by: State"}));
  // Right of the last column: no item, no menu.
  POINT beyond = HeaderItemCentre(2);
  // Far enough to the right to pass the edge of the last header item from its centre.
  beyond.x += 150;
  EXPECT_TRUE(MenuAt(Header(), beyond).empty());
}

TEST_F(ListViewTest, BodyMenuDependsOnWhatLiesUnderTheClick) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  // On a header the menu has the commands for that group, named by its title, followed by those
  // for the whole list.
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(GroupHeaderPoint(0))),
            (std::vector<std::u16string>{u"Check group: Denmark", u"Uncheck group: Denmark", u"Delete group: Denmark",
                                         u"-", u"Expand all groups", u"Collapse all groups", u"Disable grouping"}));
  RECT client{};
  m_List.GetClientRect(&client);
  // Below the groups no group is meant, so just the commands for the whole list remain.
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(POINT{20, client.bottom - 3})),
            (std::vector<std::u16string>{u"Expand all groups", u"Collapse all groups", u"Disable grouping"}));
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  // A click on a row opens no menu, even though grouping is on.
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, ToScreen(POINT{row.left + 30, (row.top + row.bottom) / 2})).empty());
  // From the keyboard, or with either coordinate -1: nothing.
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, POINT{-1, -1}).empty());
  // One coordinate of -1 is enough to count as no position, even if the other is a real one.
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, POINT{-1, 100}).empty());
  // The flag is never reset between the menus above, so this one check covers them all, including
  // the clicks that showed nothing.
  EXPECT_FALSE(m_ParentSawContextMenu);
}

TEST_F(ListViewTest, DoubleClickGetsTheListViewsOwnProcessing) {
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  // Drops the notifications from the setup, so what is found below comes from the double click.
  m_HostWindows.log.Clear();
  m_List.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 40, (row.top + row.bottom) / 2));
  // The list sends NM_DBLCLK from its own handling, so its arrival at the host shows that the
  // control passed the message on.
  EXPECT_FALSE(m_HostWindows.log.Notifications(NM_DBLCLK).empty());
}

TEST_F(ListViewTest, TaskLinkChecksTheRowsOfItsGroupOnly) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  NMLVLINK link{};
  link.hdr.hwndFrom = m_List.m_hWnd;
  link.hdr.idFrom = 1000;
  link.hdr.code = LVN_LINKCLICK;
  link.iItem = -1;
  // For a task link, iSubItem carries the id of the group and not a column, while iItem is unused.
  link.iSubItem = 1;  // the Sweeden group
  ::SendMessageW(m_hHost, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&link));
  EXPECT_EQ(StateImage(3), 2u);
  // The loop covers the whole Denmark group, so a handler that checked all rows would fail.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(StateImage(row), 1u) << row;
  // Calls the same kind of change directly for the other group. Row 3 is still checked from the
  // link, so all four rows are checked now.
  m_List.SetGroupChecks(0, true);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(StateImage(row), 2u) << row;
  m_List.SetGroupChecks(0, false);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(StateImage(row), 1u) << row;
  // Unchecking group 0 must leave the row of group 1 alone.
  EXPECT_EQ(StateImage(3), 2u);
}

TEST_F(ListViewTest, DeletingAGroupLeavesTheOthersAsTheyWere) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  m_List.RemoveGroupAndItems(0);
  EXPECT_EQ(m_List.GetItemCount(), 1);
  EXPECT_EQ(m_List.GetItemText(0, 0).Str(), u"Malmoe");
  // Malmoe moved from row 3 to row 0, but its group keeps id 1: ids are not renumbered after a
  // deletion, so they can no longer be taken for positions.
  EXPECT_EQ(m_List.QueryItemGroupId(0), 1);
  EXPECT_EQ(m_List.QueryGroupTitle(1).Str(), u"Sweeden");
  // The deleted id is really gone, and asking for its title gives an empty string, not the title
  // of the group that is left.
  EXPECT_TRUE(m_List.QueryGroupTitle(0).IsEmpty());
  EXPECT_EQ(m_List.SendMessage(LVM_GETGROUPCOUNT), 1);
}

TEST_F(ListViewTest, CollapseAndExpandEveryGroup) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  m_List.CollapseEveryGroup();
  EXPECT_TRUE(m_List.TestGroupState(0, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  EXPECT_TRUE(m_List.TestGroupState(1, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  // Both groups are collapsed at this point, so the checks below show a real change.
  m_List.ExpandEveryGroup();
  EXPECT_FALSE(m_List.TestGroupState(0, LVGS_COLLAPSED));
  EXPECT_FALSE(m_List.TestGroupState(1, LVGS_COLLAPSED));
  // Expanding must clear the collapsed bit alone; a group that lost the collapsible bit could no
  // longer be folded by the user.
  EXPECT_TRUE(m_List.TestGroupState(1, LVGS_COLLAPSIBLE));
}

}  // namespace
