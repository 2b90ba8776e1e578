// The vertical scroll unit of report view. Without group view it is a
// row, as on the platform: the bar's range and position count rows (nMax
// = rows - 1, nPage = the rows that fit), and every key, scroll-bar code,
// LVM_SCROLL distance, wheel notch and thumb drag ends on a whole row at
// the top of the body. With group view it is a pixel, and the bands and
// rows move smoothly.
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
  int position;  // the bar's position afterwards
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

// Two groups of 30 rows, each with a header and a footer band: the bar
// counts pixels, a line step is one, a wheel notch three rows' height and
// LVM_SCROLL's dy is taken as it is.
TEST_F(ListViewScrollUnits, GroupViewScrollsInPixels) {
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
  const int rowHeight = ItemRect(0).bottom - ItemRect(0).top;
  const int body = client.bottom - bodyTop;
  const int content = GroupRect(1, LVGGR_GROUP).bottom - bodyTop;
  const int last = content - body;
  ASSERT_GT(last, 3 * body);
  ClickWith(0, RowPoint(0));

  const Step steps[] = {
      {"SB_LINEDOWN: a pixel", [&] { VScroll(SB_LINEDOWN); }, 1},
      {"SB_LINEUP", [&] { VScroll(SB_LINEUP); }, 0},
      {"LVM_SCROLL by 5 pixels: 5", [&] { ScrollBy(5); }, 5},
      {"by -2", [&] { ScrollBy(-2); }, 3},
      {"SB_PAGEDOWN: the body's height", [&] { VScroll(SB_PAGEDOWN); }, 3 + body},
      {"SB_PAGEUP", [&] { VScroll(SB_PAGEUP); }, 3},
      {"a wheel notch down: three rows' height", [&] { Wheel(-WHEEL_DELTA); }, 3 + 3 * rowHeight},
      {"a notch up", [&] { Wheel(WHEEL_DELTA); }, 3},
      {"by INT_MAX: the end", [&] { ScrollBy(INT_MAX); }, last},
      {"by INT_MIN: the top", [&] { ScrollBy(INT_MIN); }, 0},
      {"SB_BOTTOM: the last footer at the bottom", [&] { VScroll(SB_BOTTOM); }, last},
      {"the thumb dragged past the top", [&] { DragThumb(ScreenTop() - 50); }, 0},
      {"the thumb dragged past the end", [&] { DragThumb(ScreenBottom() + 50); }, last},
      {"LVM_ENSUREVISIBLE above: the row at the top", [&] { EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 5, FALSE)); },
       ItemRect(5).top - bodyTop},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMax, content - 1);
    EXPECT_EQ(static_cast<int>(si.nPage), body);
    EXPECT_EQ(si.nPos, step.position);
    EXPECT_EQ(GroupRect(0, LVGGR_HEADER).top, bodyTop - step.position);
  }

  // End: the last row's bottom at the body's bottom.
  Key(VK_HOME);
  Key(VK_END);
  EXPECT_EQ(Focused(), 59);
  EXPECT_EQ(ItemRect(59).bottom, client.bottom);
}

}  // namespace
}  // namespace listview_test
