// Header items through their messages: insertion, read-back, changes and
// their notifications, geometry queries and the display order.
//
// Not yet tested: HDI_TEXT with LPSTR_TEXTCALLBACKW, HDM_SETIMAGELIST.
#include "header_fixture.h"

namespace header_test {
namespace {

using ItemsTest = HeaderFixture;

// The accepted inserts build the list C, A, B, so indexes 0 to 2 are valid and 3 is the first one
// past the end. The refusals below depend on that count.
TEST_F(ItemsTest, InsertClampsIndexAndRejectsBadArguments) {
  CreateHeader();
  EXPECT_EQ(Insert(0, u"A", 10), 0);
  EXPECT_EQ(Insert(99, u"B", 10), 1);  // past the end: appended
  EXPECT_EQ(Insert(0, u"C", 10), 0);   // before A
  EXPECT_EQ(Insert(-1, u"D", 10), -1);
  // A null item pointer is refused like a negative index, and the count of 3 on the next line
  // shows that neither refused call left an item behind.
  EXPECT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, 0), -1);
  EXPECT_EQ(SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0), 3);

  // The mask is valid, so where this item is passed below, the index is the only thing wrong with
  // the call.
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMW, -1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMW, 0, 0));
  EXPECT_FALSE(SendMessageW(header_, HDM_SETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(SendMessageW(header_, HDM_SETITEMW, 0, 0));
  EXPECT_FALSE(SendMessageW(header_, HDM_DELETEITEM, 3, 0));
  RECT rect{};
  EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_FALSE(SendMessageW(header_, HDM_GETITEMRECT, 0, 0));
  EXPECT_FALSE(SendMessageW(header_, HDM_LAYOUT, 0, 0));
  EXPECT_EQ(SendMessageW(header_, HDM_HITTEST, 0, 0), -1);
  // The count of 3 is right here, so the null array alone causes the refusal.
  EXPECT_FALSE(SendMessageW(header_, HDM_GETORDERARRAY, 3, 0));
  EXPECT_EQ(SendMessageW(header_, HDM_ORDERTOINDEX, 3, 0), -1);

  // Deleting the middle item moves the later one down.
  ASSERT_TRUE(SendMessageW(header_, HDM_DELETEITEM, 1, 0));
  // C, A, B without A leaves C, B, so B, formerly at index 2, must now be read at index 1.
  WCHAR text[8] = {};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = 8;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(text), u"B");
}

// Format bits after insertion: the given fmt, with HDF_STRING exactly when a
// text is given, HDF_BITMAP exactly when a bitmap handle is, and HDF_IMAGE
// added for an image index (kept from fmt otherwise).
struct FormatCase {
  const char* name;
  // Decides which members of the inserted item count; the loop fills in pszText, fmt and hbm
  // whatever the mask says.
  UINT mask;
  int fmt;
  // Has an effect only with HDI_BITMAP in the mask. False together with that bit is the null
  // bitmap case, which differs from leaving the bit out.
  bool withBitmap;
  // Compared with the whole fmt read back, so an extra bit fails the case just as a lost one does.
  int expected;
};

TEST_F(ItemsTest, InsertedFormatBits) {
  CreateHeader();
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  const FormatCase cases[] = {
      {"text only", HDI_TEXT, 0, false, HDF_STRING},
      {"text and centre", HDI_TEXT | HDI_FORMAT, HDF_CENTER, false, HDF_CENTER | HDF_STRING},
      {"format without text", HDI_FORMAT, HDF_RIGHT | HDF_SORTUP, false, HDF_RIGHT | HDF_SORTUP},
      {"bitmap on right", HDI_FORMAT | HDI_BITMAP, HDF_BITMAP_ON_RIGHT, true, HDF_BITMAP_ON_RIGHT | HDF_BITMAP},
      {"null bitmap", HDI_FORMAT | HDI_BITMAP, HDF_LEFT, false, HDF_LEFT},
      {"sort down kept with text", HDI_TEXT | HDI_FORMAT, HDF_SORTDOWN, false, HDF_SORTDOWN | HDF_STRING},
      {"string flag without a text", HDI_FORMAT, HDF_CENTER | HDF_STRING, false, HDF_CENTER},
      {"bitmap flag with a null bitmap", HDI_FORMAT | HDI_BITMAP, HDF_BITMAP, false, 0},
      {"bitmap flag without a bitmap", HDI_FORMAT, HDF_BITMAP, false, 0},
      {"image index", HDI_FORMAT | HDI_IMAGE, 0, false, HDF_IMAGE},
      {"image flag without an index", HDI_FORMAT, HDF_IMAGE, false, HDF_IMAGE},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    HDITEMW item{};
    item.mask = c.mask;
    // Every case carries a valid text pointer, but only HDI_TEXT in the mask makes it a given
    // text. That is why "string flag without a text" expects HDF_STRING to be dropped.
    item.pszText = const_cast<LPWSTR>(u"x");
    item.fmt = c.fmt;
    item.hbm = c.withBitmap ? bitmap : nullptr;
    // Each case is inserted in front of the earlier ones, so index 0 is always the item just
    // added. iImage stays 0 from the initializer, so the "image index" case gives image 0.
    const int index = static_cast<int>(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    ASSERT_EQ(index, 0);
    HDITEMW read{};
    read.mask = HDI_FORMAT | HDI_BITMAP;
    ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(read.fmt, c.expected);
    // Where no bitmap was given, item.hbm is null, so the read must return null as well.
    EXPECT_EQ(read.hbm, item.hbm);
  }
  DeleteObject(bitmap);
}

TEST_F(ItemsTest, GetItemCopiesOnlyMaskedMembersAndTruncatesText) {
  CreateHeader();
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
  item.pszText = const_cast<LPWSTR>(u"Country");
  item.cxy = 120;
  item.fmt = HDF_RIGHT;
  item.lParam = 0x1234;
  ASSERT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);

  // The filler makes a missing terminator visible: zeroed memory would end the string by itself.
  WCHAR small[4];
  std::fill(std::begin(small), std::end(small), u'#');
  HDITEMW read{};
  read.mask = HDI_TEXT | HDI_LPARAM;
  read.pszText = small;
  read.cchTextMax = 4;
  // A marker that differs from the stored width of 120, so a write to the unrequested member would
  // show.
  read.cxy = -7;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(std::u16string(small), u"Cou");  // three characters and the terminator
  EXPECT_EQ(read.lParam, 0x1234);
  EXPECT_EQ(read.cxy, -7);  // not asked for, not written

  WCHAR full[32] = {};
  read.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_ORDER;
  read.pszText = full;
  read.cchTextMax = 32;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(std::u16string(full), u"Country");
  EXPECT_EQ(read.cxy, 120);
  // HDF_STRING was not in the inserted fmt; it comes from the text given with the item.
  EXPECT_EQ(read.fmt, HDF_RIGHT | HDF_STRING);
  EXPECT_EQ(read.iOrder, 0);

  // A zero-capacity buffer is left alone.
  full[0] = u'?';
  // pszText still points to full. The call must succeed without writing even a terminator, since a
  // capacity of 0 has no room for one.
  read.mask = HDI_TEXT;
  read.cchTextMax = 0;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(full[0], u'?');
}

TEST_F(ItemsTest, SetItemNotifiesAndHonoursVeto) {
  CreateHeader();
  Insert(0, u"City", 100);
  Insert(1, u"State", 100);

  HDITEMW item{};
  item.mask = HDI_FORMAT;
  item.fmt = HDF_STRING | HDF_SORTDOWN;
  ASSERT_TRUE(SendMessageW(header_, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
  // The log is not cleared after the two inserts, so this also requires that inserting items sent
  // the parent no notifications of its own.
  ASSERT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_ITEMCHANGINGW), Notify(HDN_ITEMCHANGEDW)}));
  for (const ParentEvent& e : Events()) {
    EXPECT_EQ(e.from, header_);
    EXPECT_EQ(e.id, static_cast<UINT_PTR>(kHeaderId));
    EXPECT_EQ(e.item, 1);
    EXPECT_TRUE(e.hasItem);
    EXPECT_EQ(e.mask, static_cast<UINT>(HDI_FORMAT));
  }
  HDITEMW read{};
  read.mask = HDI_FORMAT;
  SendMessageW(header_, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&read));
  EXPECT_EQ(read.fmt, HDF_STRING | HDF_SORTDOWN);

  ClearEvents();
  // A TRUE answer to the changing notification vetoes the change: HDM_SETITEMW returns FALSE, no
  // changed notification follows and the width stays 100.
  Answer(HDN_ITEMCHANGINGW, TRUE);
  // item.fmt still holds the earlier value, but with HDI_WIDTH alone in the mask only the width is
  // requested.
  item.mask = HDI_WIDTH;
  item.cxy = 33;
  EXPECT_FALSE(SendMessageW(header_, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_ITEMCHANGINGW)}));
  EXPECT_EQ(Width(0), 100);
}

// Hit tests over three items shown in the order 2, 0, 1 (see
// InsertShuffledItems): iItem is the item index, not the position.
struct HitCase {
  POINT pt;
  int item;
  // Compared for equality, so exactly this one flag must be reported.
  UINT flags;
};

TEST_F(ItemsTest, HitTestWithShuffledOrder) {
  CreateHeader();
  InsertShuffledItems();
  // A divider belongs to the item on its left and reaches to both sides of the edge: 77, 80 and 83
  // all give item 2, whose right edge is at 80, and 231 gives item 1 although that item ends at
  // 230. The control is 400 wide, so 300 is inside it but past the last item, while 500 is to its
  // right.
  const HitCase cases[] = {
      {{10, 5}, 2, HHT_ONHEADER},     {{120, 5}, 0, HHT_ONHEADER},    {{200, 10}, 1, HHT_ONHEADER},
      {{80, 5}, 2, HHT_ONDIVIDER},    {{77, 5}, 2, HHT_ONDIVIDER},    {{83, 5}, 2, HHT_ONDIVIDER},
      {{178, 5}, 0, HHT_ONDIVIDER},   {{231, 5}, 1, HHT_ONDIVIDER},   {{300, 5}, -1, HHT_NOWHERE},
      {{-3, 5}, -1, HHT_TOLEFT},      {{20, kHeaderHeight + 2}, -1, HHT_BELOW},
      {{20, -1}, -1, HHT_ABOVE},      {{500, 5}, -1, HHT_TORIGHT},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.pt.x << "," << c.pt.y);
    // iItem starts at 0, a valid index, so the -1 cases pass only if the control writes the
    // member.
    HDHITTESTINFO info{};
    info.pt = c.pt;
    const LRESULT result = SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.iItem, c.item);
    EXPECT_EQ(result, c.item);
    EXPECT_EQ(info.flags, c.flags);
  }
}

TEST_F(ItemsTest, OrderArrayConversions) {
  CreateHeader();
  InsertShuffledItems();
  EXPECT_EQ(OrderArray(), (std::vector<int>{2, 0, 1}));
  const int expectedIndexAt[3] = {2, 0, 1};
  for (int order = 0; order < 3; ++order)
    EXPECT_EQ(SendMessageW(header_, HDM_ORDERTOINDEX, order, 0), expectedIndexAt[order]);

  // The inverse of expectedIndexAt, by item index: item 0 is at position 1, item 1 at position 2
  // and item 2 at position 0. The rectangles below are also listed by item index.
  const int expectedOrderOf[3] = {1, 2, 0};
  const RECT expectedRect[3] = {{80, 0, 180, kHeaderHeight}, {180, 0, 230, kHeaderHeight}, {0, 0, 80, kHeaderHeight}};
  for (int index = 0; index < 3; ++index) {
    HDITEMW item{};
    item.mask = HDI_ORDER;
    SendMessageW(header_, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iOrder, expectedOrderOf[index]) << "item " << index;
    RECT rect{};
    ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)));
    EXPECT_TRUE(EqualRect(&rect, &expectedRect[index])) << "item " << index << " left " << rect.left;
  }

  // The wrong count: refused, nothing changes (arrays that are no
  // permutation are repaired: header_messages_test.cpp).
  int shortOrder[2] = {1, 0};
  EXPECT_FALSE(SendMessageW(header_, HDM_SETORDERARRAY, 2, reinterpret_cast<LPARAM>(shortOrder)));
  int small[2] = {-1, -1};
  EXPECT_FALSE(SendMessageW(header_, HDM_GETORDERARRAY, 2, reinterpret_cast<LPARAM>(small)));
  EXPECT_EQ(OrderArray(), (std::vector<int>{2, 0, 1}));

  // HDI_ORDER moves an item; the others shift.
  HDITEMW move{};
  // Item 1 goes from the last position to the first, turning 2, 0, 1 into 1, 2, 0.
  move.mask = HDI_ORDER;
  move.iOrder = 0;
  ASSERT_TRUE(SendMessageW(header_, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&move)));
  EXPECT_EQ(OrderArray(), (std::vector<int>{1, 2, 0}));

  // Inserting at a display order; indexes at and after the new one move up.
  HDITEMW added{};
  added.mask = HDI_WIDTH | HDI_ORDER;
  added.cxy = 10;
  added.iOrder = 1;
  // The new item takes index 0, so the order 1, 2, 0 is first renumbered to 2, 3, 1; placing 0 at
  // position 1 then gives 2, 0, 3, 1.
  ASSERT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&added)), 0);
  EXPECT_EQ(OrderArray(), (std::vector<int>{2, 0, 3, 1}));

  // Deleting takes the item out of the order; later indexes move down.
  ASSERT_TRUE(SendMessageW(header_, HDM_DELETEITEM, 2, 0));
  // Without item 2 the order is 0, 3, 1, and the old index 3 becomes 2.
  EXPECT_EQ(OrderArray(), (std::vector<int>{0, 2, 1}));
}

TEST_F(ItemsTest, LayoutPlacesHeaderOnTopAndThemedIsTaller) {
  CreateHeader();
  // Set before both layouts, so the themed and classic heights are compared with the same font.
  SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  // HDLAYOUT holds pointers, and the control writes its answer through them. area is a by-value
  // copy, so the returned rectangle is what remains below the header and the caller's own stays as
  // it was.
  auto layout = [&](RECT area, WINDOWPOS& pos) {
    HDLAYOUT request{&area, &pos};
    EXPECT_TRUE(SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&request)));
    return area;
  };
  WINDOWPOS themed{};
  RECT rest = layout(RECT{5, 10, 305, 200}, themed);
  EXPECT_EQ(themed.hwnd, header_);
  EXPECT_EQ(themed.x, 5);
  EXPECT_EQ(themed.y, 10);
  // The header spans the full width of the area, 305 - 5 = 300, and the top of the remaining area
  // moves down by the header's height.
  EXPECT_EQ(themed.cx, 300);
  EXPECT_GT(themed.cy, 13);
  EXPECT_EQ(rest.top, 10 + themed.cy);
  EXPECT_EQ(rest.bottom, 200);

  // The profile is shared state outside the fixture; TearDown resets it, so later tests do not
  // inherit the classic look.
  rt::Profile().visualStylesOn = false;
  WINDOWPOS classic{};
  layout(RECT{0, 0, 100, 100}, classic);
  EXPECT_LT(classic.cy, themed.cy);
  EXPECT_GE(classic.cy, 16);
}

TEST_F(ItemsTest, FontMarginAndDialogCode) {
  CreateHeader();
  EXPECT_EQ(SendMessageW(header_, HDM_GETBITMAPMARGIN, 0, 0), 6);
  EXPECT_EQ(SendMessageW(header_, WM_GETDLGCODE, 0, 0), DLGC_WANTTAB | DLGC_WANTARROWS);
  // Zero until a font has been set; afterwards the same handle must come back.
  EXPECT_EQ(SendMessageW(header_, WM_GETFONT, 0, 0), 0);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(header_, WM_GETFONT, 0, 0)), font);
}

}  // namespace
}  // namespace header_test
