// Geometry: row rectangles, hit tests (with and without full-row select and
// check boxes), scrolling with many rows (scroll bars, top index, wheel,
// LVM_ENSUREVISIBLE, LVM_SCROLL) and the header moving with the content.
#include "listview_fixture.h"

namespace listview_test {
namespace {

class ListViewGeometry : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
  }
  int HitRow(POINT client, UINT* flags = nullptr, bool subItems = false, int* subItem = nullptr) {
    LVHITTESTINFO info{};
    info.pt = client;
    LRESULT r = Send(subItems ? LVM_SUBITEMHITTEST : LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    if (flags) *flags = info.flags;
    if (subItem) *subItem = info.iSubItem;
    EXPECT_EQ(r, info.iItem);
    return static_cast<int>(r);
  }
};

TEST_F(ListViewGeometry, RowsStackUnderTheHeaderAtOneRowHeight) {
  AddRows(3);
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  RECT headerRect{};
  GetWindowRect(header, &headerRect);
  RECT r0 = ItemRect(0), r1 = ItemRect(1), r2 = ItemRect(2);
  int height = r0.bottom - r0.top;
  EXPECT_EQ(r0.top, headerRect.bottom - headerRect.top);  // first row right under the header
  EXPECT_GE(height, 14);
  EXPECT_EQ(r1.top, r0.bottom);
  EXPECT_EQ(r2.top - r1.top, height);
  EXPECT_EQ(r0.left, 0);
  EXPECT_EQ(r0.right, 270);  // the sum of the column widths

  // The first column's content is inset by two pixels.
  RECT label = ItemRect(0, LVIR_LABEL);
  EXPECT_EQ(label.left, 2);
  EXPECT_EQ(label.right, 100);
  // With check boxes the rows grow to 16 + 1 and the label follows the box.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  RECT checked = ItemRect(0);
  EXPECT_GE(checked.bottom - checked.top, 17);
  EXPECT_EQ(ItemRect(0, LVIR_LABEL).left, 18);
  EXPECT_EQ(ItemRect(0, LVIR_ICON).right, 18);
}

TEST_F(ListViewGeometry, RowHeightFollowsTheFont) {
  AddRows(2);
  int before = ItemRect(0).bottom - ItemRect(0).top;
  HFONT big = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Tahoma");
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  EXPECT_EQ(Send(WM_GETFONT), reinterpret_cast<LRESULT>(big));
  HDC dc = GetDC(list_);
  HGDIOBJ old = SelectObject(dc, big);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(list_, dc);
  RECT r = ItemRect(0);
  EXPECT_GT(r.bottom - r.top, before);
  EXPECT_EQ(r.bottom - r.top, tm.tmHeight + 1);
  DestroyWindow(list_);
  DeleteObject(big);
}

TEST_F(ListViewGeometry, WithoutColumnHeaderRowsStartAtTheTop) {
  DestroyWindow(list_);
  CreateList(LVS_NOCOLUMNHEADER);
  AddColumn(u"City", 100);
  AddRows(1);
  EXPECT_EQ(ItemRect(0).top, 0);
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  EXPECT_FALSE(IsWindowVisible(header));
  // Switching the style off brings the header back above the rows.
  SetWindowLongW(list_, GWL_STYLE, GetWindowLongW(list_, GWL_STYLE) & ~LVS_NOCOLUMNHEADER);
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(IsWindowVisible(header));
  EXPECT_GT(ItemRect(0).top, 0);
}

TEST_F(ListViewGeometry, HitTestTable) {
  AddRows(3);
  RECT r1 = ItemRect(1);
  int midY = (r1.top + r1.bottom) / 2;
  int belowRows = ItemRect(2).bottom + 5;
  RECT client{};
  GetClientRect(list_, &client);
  struct Case {
    const char* what;
    DWORD exStyle;
    POINT pt;
    int row;
    UINT flags;
  };
  const Case cases[] = {
      {"label of row 1", 0, {30, midY}, 1, LVHT_ONITEMLABEL},
      {"sub-item without full-row select", 0, {150, midY}, -1, LVHT_NOWHERE},
      {"sub-item with full-row select", LVS_EX_FULLROWSELECT, {150, midY}, 1, LVHT_ONITEM},
      {"right of the last column", LVS_EX_FULLROWSELECT, {280, midY}, -1, LVHT_NOWHERE},
      {"below the rows", 0, {30, belowRows}, -1, LVHT_NOWHERE},
      {"check box", LVS_EX_CHECKBOXES, {5, midY}, 1, LVHT_ONITEMSTATEICON},
      {"label after the check box", LVS_EX_CHECKBOXES, {40, midY}, 1, LVHT_ONITEMLABEL},
      {"above the client", 0, {30, -5}, -1, LVHT_ABOVE},
      {"below the client", 0, {30, client.bottom + 3}, -1, LVHT_BELOW},
  };
  for (const Case& c : cases) {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, c.exStyle);
    // Row geometry changes with check boxes; re-aim at row 1's middle.
    POINT pt = c.pt;
    if (pt.y == midY) {
      RECT r = ItemRect(1);
      pt.y = (r.top + r.bottom) / 2;
    }
    UINT flags = 0;
    EXPECT_EQ(HitRow(pt, &flags), c.row) << c.what;
    EXPECT_EQ(flags, c.flags) << c.what;
  }
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, 0);
  int subItem = -1;
  EXPECT_EQ(HitRow(POINT{200, (r1.top + r1.bottom) / 2}, nullptr, true, &subItem), 1);
  EXPECT_EQ(subItem, 2);
}

TEST_F(ListViewGeometry, ScrollingWithManyRows) {
  AddRows(100);
  int perPage = static_cast<int>(Send(LVM_GETCOUNTPERPAGE));
  ASSERT_GT(perPage, 3);
  ASSERT_LT(perPage, 100);
  EXPECT_TRUE(GetWindowLongW(list_, GWL_STYLE) & WS_VSCROLL);
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
  EXPECT_EQ(si.nMax, 99);
  EXPECT_EQ(static_cast<int>(si.nPage), perPage);

  Send(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(TopIndex(), 1);
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), 1);
  Send(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(TopIndex(), 1 + perPage);
  Send(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(TopIndex(), 100 - perPage);
  Send(WM_VSCROLL, SB_LINEDOWN);  // already at the end
  EXPECT_EQ(TopIndex(), 100 - perPage);
  Send(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(TopIndex(), 0);

  // The first row scrolled into view sits right under the header.
  RECT top0 = ItemRect(0);
  EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, 50, FALSE));
  RECT r50 = ItemRect(50);
  RECT client{};
  GetClientRect(list_, &client);
  EXPECT_GE(r50.top, top0.top);
  EXPECT_LE(r50.bottom, client.bottom);
  EXPECT_EQ(TopIndex(), 50 - perPage + 1);

  Send(WM_VSCROLL, SB_TOP);
  int rowHeight = top0.bottom - top0.top;
  EXPECT_TRUE(Send(LVM_SCROLL, 0, rowHeight * 2));
  EXPECT_EQ(TopIndex(), 2);

  // One wheel notch down scrolls three rows.
  Send(WM_VSCROLL, SB_TOP);
  SetFocus(list_);
  RECT window{};
  GetWindowRect(list_, &window);
  rt::testing::Wheel(POINT{window.left + 40, window.top + 60}, -WHEEL_DELTA);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(TopIndex(), 3);

  // Once the rows fit again the bar goes away.
  while (Send(LVM_GETITEMCOUNT) > 3) Send(LVM_DELETEITEM, 0);
  rt::testing::PumpUntilIdle();
  EXPECT_FALSE(GetWindowLongW(list_, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(TopIndex(), 0);
  EXPECT_EQ(ItemRect(0).top, top0.top);
}

TEST_F(ListViewGeometry, HorizontalScrollMovesTheHeaderWithTheContent) {
  Send(LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(400, 0));
  AddRows(2);
  rt::testing::PumpUntilIdle();  // the layout (and the scroll bars) follow at the next paint
  EXPECT_TRUE(GetWindowLongW(list_, GWL_STYLE) & WS_HSCROLL);
  Send(WM_HSCROLL, SB_LINEDOWN);
  int offset = GetScrollPos(list_, SB_HORZ);
  EXPECT_GT(offset, 0);
  EXPECT_EQ(ItemRect(0).left, -offset);
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  RECT headerRect{};
  GetWindowRect(header, &headerRect);
  POINT origin{0, 0};
  ClientToScreen(list_, &origin);
  EXPECT_EQ(headerRect.left, origin.x - offset);
  // A list client point plus the scroll offset is the header point.
  RECT item1{};
  SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item1));
  int listClientX = item1.left + 5 - offset;  // where column 1 shows in the list
  HDHITTESTINFO hit{};
  hit.pt = POINT{listClientX + GetScrollPos(list_, SB_HORZ), 5};
  SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  EXPECT_EQ(hit.iItem, 1);
  Send(WM_HSCROLL, SB_BOTTOM);
  RECT client{};
  GetClientRect(list_, &client);
  EXPECT_EQ(GetScrollPos(list_, SB_HORZ), 580 - client.right);
}

// A list too narrow for a vertical scroll bar: the frame leaves the bar
// out although the rows call for it, and the layout follows the client
// area the frame gives instead of the one a bar would have left.
TEST_F(ListViewGeometry, ANarrowListWithoutRoomForAScrollBarUsesItsWholeClient) {
  AddRows(40);
  SetWindowPos(list_, nullptr, 0, 0, 16, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  rt::testing::PumpUntilIdle();
  RECT client{};
  GetClientRect(list_, &client);
  ASSERT_GT(client.right, 0);
  ASSERT_LT(client.right, GetSystemMetrics(SM_CXVSCROLL));
  RECT row = ItemRect(0);
  UINT flags = 0;
  EXPECT_EQ(HitRow(POINT{client.right / 2, (row.top + row.bottom) / 2}, &flags), 0);
  EXPECT_EQ(flags, static_cast<UINT>(LVHT_ONITEMLABEL));
  EXPECT_EQ(Send(LVM_GETCOUNTPERPAGE), (client.bottom - row.top) / (row.bottom - row.top));
}

}  // namespace
}  // namespace listview_test
