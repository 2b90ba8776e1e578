// CCM_SETNOTIFYWINDOW may name any window, the list-view itself too: the
// header's notices and owner-drawn items it passes on then have nowhere to
// go, instead of going round for ever.
#include "listview_fixture.h"

namespace listview_test {
namespace {

TEST_F(ListViewTest, ItsOwnNotifyWindowPassesNothingToItself) {
  CreatePlacesList();
  AddRows(3);
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(Send(CCM_SETNOTIFYWINDOW, reinterpret_cast<WPARAM>(list_)), reinterpret_cast<LRESULT>(parent_));

  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = 120;
  for (UINT code : {UINT(HDN_ITEMCHANGINGW), UINT(HDN_ITEMCHANGEDW), UINT(HDN_ITEMCLICKW), UINT(NM_CUSTOMDRAW)}) {
    NMHEADERW nm{};
    nm.hdr.hwndFrom = header;
    nm.hdr.code = code;
    nm.pitem = &item;
    EXPECT_EQ(Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm)), 0) << code;
  }
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_HEADER;
  draw.hwndItem = header;
  EXPECT_EQ(Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)), FALSE);

  // A click on a column header still works, and still tells nobody.
  RECT r{};
  SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  rt::testing::Click(ScreenOf(header, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(NoticesOf(LVN_COLUMNCLICK).empty());
  EXPECT_EQ(Send(CCM_SETNOTIFYWINDOW, reinterpret_cast<WPARAM>(parent_)), reinterpret_cast<LRESULT>(list_));
}

}  // namespace
}  // namespace listview_test
