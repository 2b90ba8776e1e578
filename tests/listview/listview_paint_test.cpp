// Painting and redraw: the selection colours of the classic look, grid
// lines, WM_SETREDRAW (no painting while off, one update when back on), and
// the state dump.
#include <string>

#include <uxtheme.h>

#include "inspect/listview_dump.h"
#include "listview_fixture.h"
#include "system/profile.h"

namespace listview_test {
namespace {

class ListViewPaint : public ListViewTest {
 protected:
  void SetUp() override {
    rt::ApplyProfileSwitches("classic");
    ListViewTest::SetUp();
    CreateList();
    AddColumn(u"City", 100);
    AddColumn(u"State", 80);
    AddRows(5);
    rt::testing::PumpUntilIdle();
  }
  void TearDown() override {
    ListViewTest::TearDown();
    rt::ApplyProfileSwitches("");
  }
  // Screen pixel at a list client point.
  COLORREF PixelAt(POINT client) {
    POINT p = ScreenOf(list_, client);
    return rt::testing::ScreenPixel(p.x, p.y);
  }
  int PaintsWhile(const std::function<void()>& action) {
    test_support::HookRecorder paints(
        [this](const rt::testing::MessageEvent& e) { return e.hwnd == list_ && e.msg == WM_PAINT; });
    action();
    return static_cast<int>(paints.log.Size());
  }
};

TEST_F(ListViewPaint, FocusedSelectionIsHighlightedOnlyWhereTheRowIsSelected) {
  ClickWith(0, RowPoint(1));
  RECT r1 = ItemRect(1), r3 = ItemRect(3);
  int y1 = (r1.top + r1.bottom) / 2, y3 = (r3.top + r3.bottom) / 2;
  // Just inside the label, left of the text: highlight fill.
  EXPECT_EQ(PixelAt(POINT{1, y1}), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(PixelAt(POINT{1, y3}), GetSysColor(COLOR_WINDOW));
  // Without full-row select the sub-item is not highlighted...
  EXPECT_EQ(PixelAt(POINT{178, y1}), GetSysColor(COLOR_WINDOW));
  // ...with it, it is.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PixelAt(POINT{178, y1}), GetSysColor(COLOR_HIGHLIGHT));
  // Without focus (and without LVS_SHOWSELALWAYS) the selection is not shown.
  SetFocus(parent_);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PixelAt(POINT{1, y1}), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListViewPaint, DoubleBufferedPaintingLooksTheSame) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
  ClickWith(0, RowPoint(2));
  RECT r2 = ItemRect(2), r4 = ItemRect(4);
  EXPECT_EQ(PixelAt(POINT{150, (r2.top + r2.bottom) / 2}), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(PixelAt(POINT{150, (r4.top + r4.bottom) / 2}), GetSysColor(COLOR_WINDOW));
  // Only a part of the control repainted: the copy lands in the right place.
  RECT part{0, r4.top, 120, r4.bottom};
  InvalidateRect(list_, &part, TRUE);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(PixelAt(POINT{150, (r2.top + r2.bottom) / 2}), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(PixelAt(POINT{60, (r4.top + r4.bottom) / 2 + 4}), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListViewPaint, GridLinesAreDrawnBetweenColumns) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
  rt::testing::PumpUntilIdle();
  RECT r = ItemRect(2);
  int y = (r.top + r.bottom) / 2;
  EXPECT_EQ(PixelAt(POINT{99, y}), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(PixelAt(POINT{50, r.bottom - 1}), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(PixelAt(POINT{95, y}), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListViewPaint, RedrawOffDefersEverythingToOneUpdate) {
  DWORD visibleBefore = GetWindowLongW(list_, GWL_STYLE) & WS_VISIBLE;
  int paints = PaintsWhile([&] {
    Send(WM_SETREDRAW, FALSE);
    AddRows(200);
    SetCell(3, 1, u"changed");
    rt::testing::PumpUntilIdle();
  });
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(GetWindowLongW(list_, GWL_STYLE) & WS_VISIBLE, visibleBefore);
  EXPECT_FALSE(GetWindowLongW(list_, GWL_STYLE) & WS_VSCROLL);  // no layout yet

  paints = PaintsWhile([&] {
    Send(WM_SETREDRAW, TRUE);
    // The scroll bars follow at once.
    EXPECT_TRUE(GetWindowLongW(list_, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE;
    GetScrollInfo(list_, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 204);
    rt::testing::PumpUntilIdle();
  });
  EXPECT_EQ(paints, 1);
}

TEST_F(ListViewPaint, DumpDescribesColumnsAndRows) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  SetCell(0, 1, u"Ohio");
  LVITEMW check{};
  check.stateMask = LVIS_STATEIMAGEMASK;
  check.state = INDEXTOSTATEIMAGEMASK(2);
  Send(LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&check));
  std::string json = rt::listview::DumpListView(list_);
  EXPECT_NE(json.find("\"groupView\":false"), std::string::npos) << json;
  EXPECT_NE(json.find("\"exStyle\":\"0x"), std::string::npos) << json;
  EXPECT_NE(json.find("\"text\":\"City\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"texts\":[\"row A\",\"Ohio\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"group\":-1,\"checked\":true"), std::string::npos) << json;
  EXPECT_NE(json.find("\"groups\":[]"), std::string::npos) << json;
}

// Under the Explorer look the group header band under the mouse is lit as a
// hot row, and goes back to the window colour when the mouse leaves.
TEST_F(ListViewTest, ExplorerLookLightsTheGroupHeaderUnderTheMouse) {
  rt::ApplyProfileSwitches("");
  CreateList();
  AddColumn(u"City", 100);
  AddRows(3);
  ASSERT_EQ(SetWindowTheme(list_, u"Explorer", nullptr), S_OK);
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  std::u16string header = u"Denmark";
  LVGROUP group{};
  group.cbSize = sizeof(group);
  group.mask = LVGF_HEADER | LVGF_GROUPID;
  group.pszHeader = header.data();
  group.iGroupId = 7;
  ASSERT_EQ(Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group)), 0);
  for (int row = 0; row < 3; ++row) JoinGroup(row, 7);
  rt::testing::PumpUntilIdle();
  RECT band{};
  band.top = LVGGR_HEADER;
  ASSERT_TRUE(Send(LVM_GETGROUPRECT, 7, reinterpret_cast<LPARAM>(&band)));
  // A point of the band left of the header text.
  const POINT inBand{band.left + 4, band.bottom - 3};
  auto pixel = [&] {
    POINT screen = ScreenOf(list_, inBand);
    return rt::testing::ScreenPixel(screen.x, screen.y);
  };
  rt::testing::MouseMove(ScreenOf(parent_, POINT{5, 5}));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(pixel(), GetSysColor(COLOR_WINDOW));
  rt::testing::MouseMove(ScreenOf(list_, POINT{band.left + 40, (band.top + band.bottom) / 2}));
  rt::testing::PumpUntilIdle();
  EXPECT_NE(pixel(), GetSysColor(COLOR_WINDOW)) << "hot header band";
  rt::testing::MouseMove(ScreenOf(parent_, POINT{5, 5}));
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(pixel(), GetSysColor(COLOR_WINDOW)) << "after the mouse left";
}

}  // namespace
}  // namespace listview_test
