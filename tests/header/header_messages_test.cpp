// What the header answers where programs read its exact replies: the
// height it asks for without a font, hit tests at its edges, items that
// cannot be resized, order arrays that are no permutation, the members
// HDM_INSERTITEMW takes and HDM_GETITEMW fills, and the hot-divider and
// filter messages.
#include "header_fixture.h"

namespace header_test {
namespace {

using MessagesTest = HeaderFixture;

int SystemFontHeight(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return tm.tmHeight;
}

TEST_F(MessagesTest, WithoutAFontTheClientIsTheSystemFontsHeightAndTwo) {
  // A bordered header placed where HDM_LAYOUT puts it in a 672-pixel-wide
  // area: the layout adds the border to the height it asks for.
  header_ = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_BORDER | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 0, 0,
                            0, 0, parent_, nullptr, nullptr, nullptr);
  ASSERT_NE(header_, nullptr);
  RECT area{0, 0, 672, 100};
  WINDOWPOS pos{};
  HDLAYOUT layout{&area, &pos};
  ASSERT_TRUE(SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  const int expected = SystemFontHeight(header_) + 2;
  EXPECT_EQ(expected, 15) << "13-pixel system font at 96 dpi";
  EXPECT_EQ(pos.cy, expected + 2);
  SetWindowPos(header_, pos.hwndInsertAfter, pos.x, pos.y, pos.cx, pos.cy, pos.flags | SWP_NOZORDER);
  RECT client{};
  GetClientRect(header_, &client);
  EXPECT_EQ(client.right, 670);
  EXPECT_EQ(client.bottom, expected);
  Insert(0, u"A", 80);
  RECT item{};
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item.bottom, client.bottom);
}

struct EdgeHit {
  POINT pt;
  int item;
  UINT flags;
};

TEST_F(MessagesTest, HitTestsJustInsideAndJustBelowTheItems) {
  CreateHeader();
  Insert(0, u"A", 80);
  Insert(1, u"B", 80);
  const int height = kHeaderHeight;
  const EdgeHit cases[] = {
      {{160, height + 1}, -1, HHT_BELOW},
      {{79, height - 1}, 0, HHT_ONDIVIDER},
      {{159, height - 1}, 1, HHT_ONDIVIDER},
      {{40, height - 1}, 0, HHT_ONHEADER},
  };
  for (const EdgeHit& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.pt.x << "," << c.pt.y);
    HDHITTESTINFO info{};
    info.pt = c.pt;
    EXPECT_EQ(SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item);
    EXPECT_EQ(info.iItem, c.item);
    EXPECT_EQ(info.flags, c.flags);
  }
}

// An item that must not be resized by the mouse: HDF_FIXEDWIDTH on the item,
// or HDS_NOSIZING on the whole header (set at run time).
struct FixedCase {
  const char* name;
  bool fixedItem;
  bool noSizingStyle;
};

TEST_F(MessagesTest, FixedWidthAndNoSizingHaveNoDivider) {
  const FixedCase cases[] = {{"HDF_FIXEDWIDTH", true, false}, {"HDS_NOSIZING", false, true}};
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CreateHeader();
    Insert(0, u"A", 100, c.fixedItem ? HDF_FIXEDWIDTH : HDF_LEFT);
    Insert(1, u"B", 100);
    const LONG style = GetWindowLongW(header_, GWL_STYLE);
    if (c.noSizingStyle) SetWindowLongW(header_, GWL_STYLE, style | HDS_NOSIZING);

    HDHITTESTINFO info{};
    info.pt = POINT{99, 5};
    EXPECT_EQ(SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.flags, static_cast<UINT>(HHT_ONHEADER));

    // Dragging where the divider would be does not resize...
    Press(POINT{99, 5});
    MoveTo(POINT{140, 5});
    Release(POINT{140, 5});
    EXPECT_EQ(Width(0), 100);
    EXPECT_TRUE(EventsWithCode(HDN_BEGINTRACKW).empty());
    // ... but HDM_SETITEMW does, and the style leaves the item's format alone.
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = 90;
    ASSERT_TRUE(SendMessageW(header_, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(Width(0), 90);
    item.mask = HDI_FORMAT;
    SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ((item.fmt & HDF_FIXEDWIDTH) != 0, c.fixedItem);

    // Without the flag or the style the divider is back.
    if (c.fixedItem) {
      item.fmt = HDF_LEFT | HDF_STRING;
      SendMessageW(header_, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    if (c.noSizingStyle) SetWindowLongW(header_, GWL_STYLE, style);
    info.pt = POINT{90, 5};
    EXPECT_EQ(SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.flags, static_cast<UINT>(HHT_ONDIVIDER));
    DestroyWindow(header_);
    ClearEvents();
  }
}

// HDM_SETORDERARRAY with the right count: applied position by position, a
// valid index moving that item to the position, anything else skipped.
struct OrderRepair {
  std::vector<int> current, array, result;
};

TEST_F(MessagesTest, OrderArraysThatAreNoPermutationAreRepaired) {
  const OrderRepair cases[] = {
      {{1, 2, 0}, {1, 0, 3}, {1, 0, 2}},          {{1, 0, 2}, {3, 0, 1}, {0, 2, 1}},
      {{0, 2, 1}, {2, 3, 1}, {2, 0, 1}},          {{0, 1, 2}, {0, 2, 2}, {0, 1, 2}},
      {{0, 1, 2, 3}, {0, 1, 2, 2}, {0, 1, 3, 2}}, {{0, 1, 2, 3}, {0, 1, 3, 3}, {0, 1, 2, 3}},
      {{0, 1, 2, 3}, {4, 0, 1, 2}, {0, 1, 3, 2}}, {{0, 1, 3, 2}, {4, 0, 1, 4}, {0, 3, 1, 2}},
      {{0, 1, 2, 3}, {4, 1, 0, 2}, {1, 0, 3, 2}}, {{0, 1, 2, 3}, {4, 4, 4, 4}, {0, 1, 2, 3}},
      {{0, 1, 2, 3}, {4, 2, 0, 1}, {2, 0, 3, 1}}, {{3, 2, 1, 0}, {4, 2, 0, 1}, {3, 2, 0, 1}},
  };
  CreateHeader();
  for (const OrderRepair& c : cases) {
    const int n = static_cast<int>(c.current.size());
    while (SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0) > n) SendMessageW(header_, HDM_DELETEITEM, 0, 0);
    while (SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0) < n) Insert(99, u"x", 20);
    std::vector<int> current = c.current, array = c.array;
    ASSERT_TRUE(SendMessageW(header_, HDM_SETORDERARRAY, n, reinterpret_cast<LPARAM>(current.data())));
    EXPECT_TRUE(SendMessageW(header_, HDM_SETORDERARRAY, n, reinterpret_cast<LPARAM>(array.data())));
    EXPECT_EQ(OrderArray(), c.result) << ::testing::PrintToString(c.current) << " with "
                                      << ::testing::PrintToString(c.array);
  }
  // A count other than the item count is refused (3 items here).
  int two[2] = {1, 0}, five[5] = {0, 1, 2, 3, 4};
  EXPECT_FALSE(SendMessageW(header_, HDM_SETORDERARRAY, 2, reinterpret_cast<LPARAM>(two)));
  EXPECT_FALSE(SendMessageW(header_, HDM_SETORDERARRAY, 5, reinterpret_cast<LPARAM>(five)));
}

TEST_F(MessagesTest, InsertTakesWidthDataAndFormatWhateverTheMask) {
  CreateHeader();
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = const_cast<LPWSTR>(u"Text");
  item.cxy = 77;
  item.lParam = 0x55;
  item.fmt = HDF_RIGHT;
  item.hbm = bitmap;
  ASSERT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  WCHAR text[16] = {};
  HDITEMW read{};
  read.mask = HDI_WIDTH | HDI_LPARAM | HDI_FORMAT | HDI_BITMAP | HDI_TEXT;
  read.pszText = text;
  read.cchTextMax = 16;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.cxy, 77);
  EXPECT_EQ(read.lParam, 0x55);
  EXPECT_EQ(read.fmt, HDF_RIGHT | HDF_STRING);
  EXPECT_EQ(read.hbm, nullptr);
  EXPECT_EQ(std::u16string(text), u"Text");

  // An empty mask inserts nothing.
  HDITEMW empty{};
  empty.cxy = 10;
  EXPECT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&empty)), -1);
  EXPECT_EQ(SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0), 1);
  DeleteObject(bitmap);
}

TEST_F(MessagesTest, GetItemWithAnUnknownMaskBitFillsTheFirstVersionsMembers) {
  CreateHeader();
  HDITEMW item{};
  item.mask = HDI_WIDTH | HDI_LPARAM | HDI_IMAGE | HDI_FORMAT;
  item.cxy = 50;
  item.lParam = 0x77;
  item.iImage = 17;
  ASSERT_EQ(SendMessageW(header_, HDM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  HDITEMW read{};
  read.mask = 0x08000000 | HDI_LPARAM | HDI_IMAGE | HDI_ORDER;
  read.iOrder = -5;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.lParam, 0x77);
  EXPECT_EQ(read.iImage, 0);
  EXPECT_EQ(read.iOrder, -5);
  // Without the unknown bit the newer members are filled.
  read.mask = HDI_IMAGE | HDI_ORDER;
  ASSERT_TRUE(SendMessageW(header_, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.iImage, 17);
  EXPECT_EQ(read.iOrder, 0);
}

// Messages whose whole effect a program sees is their answer, in the order
// given (each row's answer depends on the rows before it).
struct MessageAnswer {
  const char* name;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT expected;
};

TEST_F(MessagesTest, HotDividerAndFilterMessagesAnswer) {
  CreateHeader();
  Insert(0, u"A", 80);
  Insert(1, u"B", 80);
  const MessageAnswer rows[] = {
      {"hot divider by index", HDM_SETHOTDIVIDER, FALSE, 100, 100},
      {"hot divider by index", HDM_SETHOTDIVIDER, FALSE, 1, 1},
      {"hot divider by point", HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(5, 5), 0},
      {"hot divider by point", HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(150, 5), 2},
      {"timeout 0 keeps the default", HDM_SETFILTERCHANGETIMEOUT, 0, 0, 1000},
      {"timeout whatever wParam", HDM_SETFILTERCHANGETIMEOUT, 0, -100, 1000},
      {"previous timeout", HDM_SETFILTERCHANGETIMEOUT, 1, 100, -100},
      {"previous timeout", HDM_SETFILTERCHANGETIMEOUT, 1, -100, 100},
      {"clear filter", HDM_CLEARFILTER, 0, 1, 1},
      {"edit filter", HDM_EDITFILTER, 1, 0, 1},
  };
  for (const MessageAnswer& row : rows)
    EXPECT_EQ(SendMessageW(header_, row.msg, row.wParam, row.lParam), row.expected) << row.name;
}

}  // namespace
}  // namespace header_test
