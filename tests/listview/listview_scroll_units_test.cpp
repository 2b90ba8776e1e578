// The vertical scroll unit of report view: one display line. Without
// group view a line is a row, so the bar's range and position count rows
// (nMax = rows - 1, nPage = the rows that fit); with group view the group
// header and footer bands are lines too. Every key, scroll-bar code,
// LVM_SCROLL distance, wheel notch and thumb drag ends on a whole line,
// whose top edge is at the top of the body.
#include <climits>
#include <functional>
#include <string>

#include "listview_fixture.h"
#include "nonclient/frame_layout.h"
#include "nonclient/scroll_layout.h"
#include "window/window.h"

namespace listview_test {
namespace {

class ListViewScrollUnits : public ListViewTest {
 protected:
  SCROLLINFO Bar() {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
    return si;
  }
  int Position() { return GetScrollPos(list_, SB_VERT); }
  int TopIndex() { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
  void VScroll(int code) { Send(WM_VSCROLL, static_cast<WPARAM>(code)); }
  void ScrollBy(int dy) { EXPECT_TRUE(Send(LVM_SCROLL, 0, dy)); }
  void Key(UINT vk) {
    rt::testing::KeyPress(vk);
    rt::testing::PumpUntilIdle();
  }
  void Wheel(int delta) {
    RECT window{};
    GetWindowRect(list_, &window);
    rt::testing::Wheel(POINT{window.left + 40, window.top + 60}, delta);
    rt::testing::PumpUntilIdle();
  }
  // Drags the vertical bar's thumb from where it is to screen y `to`.
  void DragThumb(int to) {
    rt::Window* w = rt::FindWindowRecord(list_);
    auto frame = rt::nonclient::LayoutOfWindow(w);
    auto bar = rt::nonclient::LayoutScrollBar(frame.vscroll, true, w->scroll[SB_VERT], false);
    const POINT origin = rt::WindowOriginOnScreen(w);
    OffsetRect(&bar.thumb, origin.x, origin.y);
    const POINT grab{(bar.thumb.left + bar.thumb.right) / 2, (bar.thumb.top + bar.thumb.bottom) / 2};
    rt::testing::MouseMove(grab);
    rt::testing::MouseDown(grab);
    rt::testing::MouseMove(POINT{grab.x, (grab.y + to) / 2});
    rt::testing::MouseMove(POINT{grab.x, to});
    rt::testing::MouseUp(POINT{grab.x, to});
    rt::testing::PumpUntilIdle();
  }
  int ScreenTop() {
    RECT window{};
    GetWindowRect(list_, &window);
    return window.top;
  }
  int ScreenBottom() {
    RECT window{};
    GetWindowRect(list_, &window);
    return window.bottom;
  }
  RECT GroupRect(int id, int code) {
    RECT r{};
    r.top = code;
    Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r));
    return r;
  }
};

struct Step {
  const char* what;
  std::function<void()> act;
  int position;  // the bar's position (the top line) afterwards
};

// 100 rows in a list that shows P of them: the bar counts rows.
TEST_F(ListViewScrollUnits, RowsAreTheUnitOfTheBarAndOfEveryWayToScroll) {
  CreatePlacesList();
  AddRows(100);
  rt::testing::PumpUntilIdle();
  const int bodyTop = ItemRect(0).top;
  const int rowHeight = ItemRect(0).bottom - bodyTop;
  const int perPage = static_cast<int>(Send(LVM_GETCOUNTPERPAGE));
  ASSERT_GT(perPage, 3);
  const int last = 100 - perPage;
  ClickWith(0, RowPoint(0));

  const Step steps[] = {
      {"End: the last row at the bottom", [&] { Key(VK_END); }, last},
      {"Home", [&] { Key(VK_HOME); }, 0},
      {"Page Down: the focus to the page's last row, no scroll", [&] { Key(VK_NEXT); }, 0},
      {"Page Down again: that row at the top", [&] { Key(VK_NEXT); }, perPage - 1},
      {"SB_PAGEDOWN: a page of rows", [&] { VScroll(SB_PAGEDOWN); }, 2 * perPage - 1},
      {"SB_PAGEUP", [&] { VScroll(SB_PAGEUP); }, perPage - 1},
      {"SB_LINEDOWN: a row", [&] { VScroll(SB_LINEDOWN); }, perPage},
      {"SB_LINEUP", [&] { VScroll(SB_LINEUP); }, perPage - 1},
      {"LVM_SCROLL by 1 pixel: rounded up to a row", [&] { ScrollBy(1); }, perPage},
      {"by a row's height: a row", [&] { ScrollBy(rowHeight); }, perPage + 1},
      {"by a row and a pixel: two rows", [&] { ScrollBy(rowHeight + 1); }, perPage + 3},
      {"by 0: nothing", [&] { ScrollBy(0); }, perPage + 3},
      {"by -1: a row back", [&] { ScrollBy(-1); }, perPage + 2},
      {"by minus a row and a pixel: two rows back", [&] { ScrollBy(-rowHeight - 1); }, perPage},
      {"by INT_MAX: the end", [&] { ScrollBy(INT_MAX); }, last},
      {"SB_PAGEDOWN at the end stays", [&] { VScroll(SB_PAGEDOWN); }, last},
      {"SB_LINEDOWN at the end stays", [&] { VScroll(SB_LINEDOWN); }, last},
      {"by INT_MIN: the top", [&] { ScrollBy(INT_MIN); }, 0},
      {"SB_PAGEUP at the top stays", [&] { VScroll(SB_PAGEUP); }, 0},
      {"SB_BOTTOM", [&] { VScroll(SB_BOTTOM); }, last},
      {"SB_TOP", [&] { VScroll(SB_TOP); }, 0},
      {"a wheel notch down: three rows", [&] { Wheel(-WHEEL_DELTA); }, 3},
      {"two notches down", [&] { Wheel(-2 * WHEEL_DELTA); }, 9},
      {"a notch up", [&] { Wheel(WHEEL_DELTA); }, 6},
      {"half a notch: nothing yet", [&] { Wheel(-WHEEL_DELTA / 2); }, 6},
      {"the other half: three rows", [&] { Wheel(-WHEEL_DELTA / 2); }, 9},
      {"the thumb dragged past the end", [&] { DragThumb(ScreenBottom() + 50); }, last},
      {"the thumb dragged past the top", [&] { DragThumb(ScreenTop() - 50); }, 0},
      {"LVM_ENSUREVISIBLE below: the row at the bottom",
       [&] { EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 50, FALSE)); }, 50 - perPage + 1},
      {"LVM_ENSUREVISIBLE above: the row at the top", [&] { EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 10, FALSE)); },
       10},
      {"LVM_ENSUREVISIBLE in view: no scroll", [&] { EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 12, FALSE)); }, 10},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(static_cast<int>(si.nPage), perPage);
    EXPECT_EQ(si.nPos, step.position);
    EXPECT_EQ(TopIndex(), step.position);
    EXPECT_EQ(ItemRect(step.position).top, bodyTop);  // a whole row at the top
  }

  // The thumb between the ends: the rows follow it while it moves.
  RECT window{};
  GetWindowRect(list_, &window);
  DragThumb((window.top + window.bottom) / 2);
  EXPECT_GT(Position(), 0);
  EXPECT_LT(Position(), last);
  EXPECT_EQ(TopIndex(), Position());
  EXPECT_EQ(ItemRect(Position()).top, bodyTop);
}

// Two groups of 30 rows, each with a header and a footer band: 64 lines,
// line 0 the first header, 1-30 its rows, 31 its footer, 32 the second
// header, 33-62 its rows and 63 its footer.
TEST_F(ListViewScrollUnits, GroupBandsAreLinesOfTheirOwn) {
  CreatePlacesList();
  AddRows(60);
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  for (int id = 0; id < 2; ++id) {
    std::u16string header = u"group", footer = u"footer";
    LVGROUP g{};
    g.cbSize = sizeof(LVGROUP);
    g.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_FOOTER;
    g.pszHeader = header.data();
    g.pszFooter = footer.data();
    g.iGroupId = id;
    ASSERT_EQ(Send(LVM_INSERTGROUP, id, reinterpret_cast<LPARAM>(&g)), id);
  }
  for (int i = 0; i < 60; ++i) JoinGroup(i, i / 30);
  rt::testing::PumpUntilIdle();
  RECT client{};
  GetClientRect(list_, &client);
  const int bodyTop = GroupRect(0, LVGGR_HEADER).top;
  const int headerHeight = GroupRect(0, LVGGR_HEADER).bottom - bodyTop;
  const int rowHeight = ItemRect(0).bottom - ItemRect(0).top;
  const int body = client.bottom - bodyTop;
  // Client top of line `line`, read from the rows' and groups' rectangles.
  auto lineTop = [&](int line) {
    const int group = line / 32, inGroup = line % 32;
    if (inGroup == 0) return GroupRect(group, LVGGR_HEADER).top;
    if (inGroup <= 30) return static_cast<int>(ItemRect(group * 30 + inGroup - 1).top);
    return static_cast<int>(ItemRect(group * 30 + 29).bottom);
  };
  // From the first header, the lines wholly in a body of `body` pixels.
  const int firstPage = 1 + (body - headerHeight) / rowHeight;
  ASSERT_LT(firstPage, 30);
  const int lastPosition = Bar().nMax - static_cast<int>(Bar().nPage) + 1;
  ClickWith(0, RowPoint(0));

  const Step steps[] = {
      {"SB_LINEDOWN: past the header, the first row at the top", [&] { VScroll(SB_LINEDOWN); }, 1},
      {"SB_LINEUP: the header", [&] { VScroll(SB_LINEUP); }, 0},
      {"LVM_SCROLL by 1 pixel: a line", [&] { ScrollBy(1); }, 1},
      {"by -1: the header again", [&] { ScrollBy(-1); }, 0},
      {"by the header's height: a line", [&] { ScrollBy(headerHeight); }, 1},
      {"by a pixel more than that from the top: two lines",
       [&] { ScrollBy(-headerHeight); ScrollBy(headerHeight + 1); }, 2},
      {"SB_PAGEDOWN from the top: the line cut at the bottom comes to the top",
       [&] { VScroll(SB_TOP); VScroll(SB_PAGEDOWN); }, firstPage},
      {"SB_PAGEUP: the page before, back to the header", [&] { VScroll(SB_PAGEUP); }, 0},
      {"the group's last row", [&] { EXPECT_TRUE(Send(LVM_SCROLL, 0, 29 * rowHeight + headerHeight)); }, 30},
      {"SB_LINEDOWN: the footer", [&] { VScroll(SB_LINEDOWN); }, 31},
      {"SB_LINEDOWN: over the space between the groups, the next header", [&] { VScroll(SB_LINEDOWN); }, 32},
      {"LVM_SCROLL by -1 from a header: the footer above", [&] { ScrollBy(-1); }, 31},
      {"a wheel notch down: three lines", [&] { Wheel(-WHEEL_DELTA); }, 34},
      {"LVM_ENSUREVISIBLE above: the row at the top", [&] { EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 5, FALSE)); },
       6},
      {"SB_BOTTOM", [&] { VScroll(SB_BOTTOM); }, lastPosition},
      {"the thumb dragged past the top", [&] { DragThumb(ScreenTop() - 50); }, 0},
      {"the thumb dragged past the end", [&] { DragThumb(ScreenBottom() + 50); }, lastPosition},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMax, 63);
    EXPECT_EQ(si.nPos, step.position);
    EXPECT_EQ(lineTop(step.position), bodyTop);  // a whole line at the top
  }

  // The last position shows the last footer; a line before it would not.
  EXPECT_LE(GroupRect(1, LVGGR_GROUP).bottom, client.bottom);
  EXPECT_EQ(static_cast<int>(Bar().nPage), 64 - lastPosition);
  VScroll(SB_LINEUP);
  EXPECT_GT(GroupRect(1, LVGGR_GROUP).bottom, client.bottom);

  // End: the last row wholly in view at the bottom, in the fewest lines.
  Key(VK_HOME);
  Key(VK_END);
  EXPECT_EQ(Focused(), 59);
  EXPECT_LE(ItemRect(59).bottom, client.bottom);
  EXPECT_EQ(lineTop(Position()), bodyTop);
  VScroll(SB_LINEUP);
  EXPECT_GT(ItemRect(59).bottom, client.bottom);
}

}  // namespace
}  // namespace listview_test
