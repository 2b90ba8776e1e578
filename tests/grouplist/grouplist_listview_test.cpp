// CTovrell on the runtime's list-view: header clicks (reflected through a
// framework parent), the sort arrow in both looks, group hit testing and the
// context menus' contents.
#include <gtest/gtest.h>

#include <afxcmn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GroupListCtrl.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace {

const WCHAR kHostClass[] = u"GroupListHostWindow";

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ApplyProfileSpec("");
    ::InitCommonControls();
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = HostProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = kHostClass;
      registered = ::RegisterClassW(&wc) != 0;
    }
    m_hHost = ::CreateWindowExW(0, kHostClass, u"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 460, 320, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(m_Host.SubclassWindow(m_hHost));
    HWND list = ::CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 10, 10, 420,
                                  260, m_hHost, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(1000)),
                                  ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(m_List.SubclassWindow(list));
    const char16_t* titles[] = {u"City", u"State", u"Country"};
    for (int column = 0; column < 3; ++column) m_List.InsertColumn(column, titles[column], LVCFMT_LEFT, 100);
    const char16_t* rows[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                  {u"Aarhus", u"Jutland", u"Denmark"},
                                  {u"Odense", u"Fyn", u"Denmark"},
                                  {u"Malmoe", u"Skaane", u"Sweeden"}};
    for (int row = 0; row < 4; ++row) {
      int index = m_List.InsertItem(row, rows[row][0]);
      for (int column = 0; column < 3; ++column) m_List.SetItemText(index, column, rows[row][column]);
    }
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    if (::IsWindow(m_hHost)) ::DestroyWindow(m_hHost);
    rt::ApplyProfileSpec("");
  }

  HWND Header() { return reinterpret_cast<HWND>(m_List.SendMessage(LVM_GETHEADER)); }

  void ClickColumn(int column) {
    NMLISTVIEW notification{};
    notification.hdr.hwndFrom = m_List.m_hWnd;
    notification.hdr.idFrom = 1000;
    notification.hdr.code = LVN_COLUMNCLICK;
    notification.iItem = -1;
    notification.iSubItem = column;
    ::SendMessageW(m_hHost, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&notification));
  }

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
    std::vector<std::u16string> items;
    bool shown = false;
    rt::testing::SetMessageHooks(
        [&](const rt::testing::MessageEvent& e) {
          if (e.msg == WM_CONTEXTMENU && e.hwnd == m_hHost) m_ParentSawContextMenu = true;
          if (e.msg != WM_INITMENUPOPUP || shown) return;
          shown = true;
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
    rt::testing::SetIdleHandler([&] {
      if (++turns < 50) rt::testing::KeyPress(VK_ESCAPE);
    });
    ::PostMessageW(m_List.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(source),
                   MAKELPARAM(static_cast<SHORT>(screen.x), static_cast<SHORT>(screen.y)));
    rt::testing::PumpUntilIdle();
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    return items;
  }

  POINT HeaderItemCentre(int index) {
    RECT rect{};
    ::SendMessageW(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(Header(), &point);
    return point;
  }

  POINT GroupHeaderPoint(int groupId) {
    RECT rect{};
    rect.top = LVGGR_HEADER;
    m_List.SendMessage(LVM_GETGROUPRECT, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&rect));
    return POINT{rect.left + 5, (rect.top + rect.bottom) / 2};
  }

  POINT ToScreen(POINT client) {
    m_List.ClientToScreen(&client);
    return client;
  }

  UINT StateImage(int row) {
    return static_cast<UINT>(m_List.SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK)) >>
           12;
  }

  HWND m_hHost = nullptr;
  bool m_ParentSawContextMenu = false;  // a right click leaked to the parent
  CWnd m_Host;
  CTovrell m_List;
};

TEST_F(ListViewTest, ClicksWhileGroupedRegroupAndSortTheGroups) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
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
  EXPECT_EQ(HeaderFormat(2) & (HDF_SORTUP | HDF_SORTDOWN), 0);

  // A regrouping from elsewhere drops the arrow but not the remembered state.
  ASSERT_TRUE(m_List.RebuildGroups(0));
  EXPECT_EQ(HeaderFormat(0) & (HDF_SORTUP | HDF_SORTDOWN), 0);
  ClickColumn(0);
  EXPECT_EQ(GroupTitlesInOrder(),
            (std::vector<std::u16string>{u"Odense", u"Malmoe", u"Copenhagen", u"Aarhus"}));
  EXPECT_EQ(HeaderFormat(0) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);
}

TEST_F(ListViewTest, ClicksWhileUngroupedSortTheRows) {
  ClickColumn(0);
  EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"Aarhus", u"Copenhagen", u"Malmoe", u"Odense"}));
  EXPECT_EQ(Column(2), (std::vector<std::u16string>{u"Denmark", u"Denmark", u"Sweeden", u"Denmark"}));
  ClickColumn(0);
  EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"Odense", u"Malmoe", u"Copenhagen", u"Aarhus"}));
  EXPECT_EQ(m_List.SendMessage(LVM_ISGROUPVIEWENABLED), 0);
}

TEST_F(ListViewTest, UnthemedArrowIsAnOwnedBitmapThatMovesWithTheSort) {
  rt::ApplyProfileSpec("classic");
  const int marked = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
  m_List.ShowSortIndicator(0, true);
  EXPECT_EQ(HeaderFormat(0) & marked, marked);
  HBITMAP first = HeaderBitmap(0);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(HeaderFormat(0) & HDF_STRING, 0);  // other format bits stay

  m_List.ShowSortIndicator(0, false);  // same column again: a fresh bitmap
  HBITMAP second = HeaderBitmap(0);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(::GetObjectType(first), 0u);  // the old one was destroyed

  m_List.ShowSortIndicator(2, true);
  EXPECT_EQ(HeaderFormat(0) & marked, 0);
  EXPECT_EQ(HeaderBitmap(0), nullptr);
  EXPECT_EQ(::GetObjectType(second), 0u);
  EXPECT_EQ(HeaderFormat(2) & marked, marked);
  EXPECT_EQ(HeaderFormat(1) & marked, 0);

  m_List.ShowSortIndicator(-1, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(HeaderFormat(i) & marked, 0) << i;
}

TEST_F(ListViewTest, FindGroupAtPointNamesAGroupOnlyOnItsHeader) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), 0);
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(1)), 1);
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{row.left + 30, (row.top + row.bottom) / 2}), -1);
  RECT client{};
  m_List.GetClientRect(&client);
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, client.bottom - 3}), -1);

  m_List.SendMessage(LVM_ENABLEGROUPVIEW, FALSE);
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), -1);
}

TEST_F(ListViewTest, WithoutGroupStatesTheGapAboveAGroupsFirstRowNamesTheGroup) {
  rt::ApplyProfileSpec("xp");
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(0)), 0);
  EXPECT_EQ(m_List.FindGroupAtPoint(GroupHeaderPoint(1)), 1);
  RECT last{};
  last.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&last));
  EXPECT_EQ(m_List.FindGroupAtPoint(POINT{20, last.bottom + 2}), -1);  // below the last row
  RECT client{};
  m_List.GetClientRect(&client);
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(POINT{20, client.bottom - 3})),
            (std::vector<std::u16string>{u"Disable grouping"}));
}

TEST_F(ListViewTest, HeaderMenuOffersGroupingByTheColumnUnderTheClick) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  EXPECT_EQ(MenuAt(Header(), HeaderItemCentre(2)),
            (std::vector<std::u16string>{u"Group by: Country", u"Disable grouping"}));
  m_List.SendMessage(LVM_REMOVEALLGROUPS);
  m_List.SendMessage(LVM_ENABLEGROUPVIEW, FALSE);
  EXPECT_EQ(MenuAt(Header(), HeaderItemCentre(1)), (std::vector<std::u16string>{u"Group by: State"}));
  // Right of the last column: no item, no menu.
  POINT beyond = HeaderItemCentre(2);
  beyond.x += 150;
  EXPECT_TRUE(MenuAt(Header(), beyond).empty());
}

TEST_F(ListViewTest, BodyMenuDependsOnWhatLiesUnderTheClick) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(GroupHeaderPoint(0))),
            (std::vector<std::u16string>{u"Check group: Denmark", u"Uncheck group: Denmark", u"Delete group: Denmark",
                                         u"-", u"Expand all groups", u"Collapse all groups", u"Disable grouping"}));
  RECT client{};
  m_List.GetClientRect(&client);
  EXPECT_EQ(MenuAt(m_List.m_hWnd, ToScreen(POINT{20, client.bottom - 3})),
            (std::vector<std::u16string>{u"Expand all groups", u"Collapse all groups", u"Disable grouping"}));
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, ToScreen(POINT{row.left + 30, (row.top + row.bottom) / 2})).empty());
  // From the keyboard, or with either coordinate -1: nothing.
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, POINT{-1, -1}).empty());
  EXPECT_TRUE(MenuAt(m_List.m_hWnd, POINT{-1, 100}).empty());
  EXPECT_FALSE(m_ParentSawContextMenu);
}

TEST_F(ListViewTest, DoubleClickGetsTheListViewsOwnProcessing) {
  std::vector<UINT> parentCodes;
  rt::testing::SetMessageHooks(
      [&](const rt::testing::MessageEvent& e) {
        if (e.hwnd == m_hHost && e.msg == WM_NOTIFY)
          parentCodes.push_back(reinterpret_cast<const NMHDR*>(e.lParam)->code);
      },
      nullptr);
  RECT row{};
  row.left = LVIR_BOUNDS;
  m_List.SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  m_List.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 40, (row.top + row.bottom) / 2));
  rt::testing::SetMessageHooks(nullptr, nullptr);
  EXPECT_NE(std::find(parentCodes.begin(), parentCodes.end(), static_cast<UINT>(NM_DBLCLK)), parentCodes.end());
}

TEST_F(ListViewTest, TaskLinkChecksTheRowsOfItsGroupOnly) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  NMLVLINK link{};
  link.hdr.hwndFrom = m_List.m_hWnd;
  link.hdr.idFrom = 1000;
  link.hdr.code = LVN_LINKCLICK;
  link.iItem = -1;
  link.iSubItem = 1;  // the Sweeden group
  ::SendMessageW(m_hHost, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&link));
  EXPECT_EQ(StateImage(3), 2u);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(StateImage(row), 1u) << row;
  m_List.SetGroupChecks(0, true);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(StateImage(row), 2u) << row;
  m_List.SetGroupChecks(0, false);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(StateImage(row), 1u) << row;
  EXPECT_EQ(StateImage(3), 2u);
}

TEST_F(ListViewTest, DeletingAGroupLeavesTheOthersAsTheyWere) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  m_List.RemoveGroupAndItems(0);
  EXPECT_EQ(m_List.GetItemCount(), 1);
  EXPECT_EQ(m_List.GetItemText(0, 0).Str(), u"Malmoe");
  EXPECT_EQ(m_List.QueryItemGroupId(0), 1);
  EXPECT_EQ(m_List.QueryGroupTitle(1).Str(), u"Sweeden");
  EXPECT_TRUE(m_List.QueryGroupTitle(0).IsEmpty());
  EXPECT_EQ(m_List.SendMessage(LVM_GETGROUPCOUNT), 1);
}

TEST_F(ListViewTest, CollapseAndExpandEveryGroup) {
  ASSERT_TRUE(m_List.RebuildGroups(2));
  m_List.CollapseEveryGroup();
  EXPECT_TRUE(m_List.TestGroupState(0, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  EXPECT_TRUE(m_List.TestGroupState(1, LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  m_List.ExpandEveryGroup();
  EXPECT_FALSE(m_List.TestGroupState(0, LVGS_COLLAPSED));
  EXPECT_FALSE(m_List.TestGroupState(1, LVGS_COLLAPSED));
  EXPECT_TRUE(m_List.TestGroupState(1, LVGS_COLLAPSIBLE));
}

}  // namespace
