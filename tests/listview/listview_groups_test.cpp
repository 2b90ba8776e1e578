// Group view: rows shown under their group's header band, hit tests on the
// band, the collapse button, the task link (LVN_LINKCLICK) and a header
// click selecting the group's rows.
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
  void JoinGroup(int row, int id) {
    LVITEMW item{};
    item.mask = LVIF_GROUPID;
    item.iItem = row;
    item.iGroupId = id;
    Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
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
  EXPECT_EQ(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), -1);
  EXPECT_TRUE(info.flags & LVHT_EX_GROUP_HEADER);
  EXPECT_EQ(info.iGroup, 0);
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

}  // namespace
}  // namespace listview_test
