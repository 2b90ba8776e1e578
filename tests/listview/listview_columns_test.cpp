// Columns: insertion indexes, LVM_GETCOLUMNW round trips into caller
// buffers of every size, widths, formats, order, deletion.
#include "listview_fixture.h"

namespace listview_test {
namespace {

// Adds nothing to the shared fixture; it only gives the column tests a suite name of their own.
class ListViewColumns : public ListViewTest {};

TEST_F(ListViewColumns, InsertReturnsIndexAndAppendsPastTheEnd) {
  CreateList();
  EXPECT_EQ(AddColumn(u"City", 100, 0), 0);
  EXPECT_EQ(AddColumn(u"State", 80, 1), 1);
  EXPECT_EQ(AddColumn(u"Country", 90, 50), 2);  // past the end: appended
  // A failed insertion must leave no column behind: the header still counts three items at the
  // end.
  EXPECT_EQ(Send(LVM_INSERTCOLUMNW, 0, 0), -1);  // no structure
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
}

TEST_F(ListViewColumns, GetColumnCopiesTextIntoBuffersOfEverySize) {
  CreateList();
  AddColumn(u"Country", 90);
  struct Case {
    int capacity;
    std::u16string expected;
  };
  // The capacity includes the terminating zero. "Country" has 7 letters, so 8 just fits, 7 leaves
  // room for 6 letters, and 1 for the terminator alone.
  for (const Case& c : {Case{256, u"Country"}, Case{8, u"Country"}, Case{7, u"Countr"}, Case{2, u"C"}, Case{1, u""}}) {
    // Larger than the largest capacity and filled with a marker, so buffer[capacity], the first
    // character the list may not touch, can be read in each case.
    std::vector<char16_t> buffer(300, u'#');
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = buffer.data();
    col.cchTextMax = c.capacity;
    EXPECT_TRUE(Send(LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&col))) << c.capacity;
    EXPECT_EQ(std::u16string(buffer.data()), c.expected) << "capacity " << c.capacity;
    EXPECT_EQ(buffer[c.capacity], u'#') << "wrote past the buffer, capacity " << c.capacity;
  }
}

TEST_F(ListViewColumns, WidthFormatAndOrderRoundTrip) {
  CreateList();
  AddColumn(u"A", 100);
  // Index 1000 is past the end, so the column lands at index 1, which the order and sub-item read
  // back below confirm.
  AddColumn(u"B", 60, 1000, LVCFMT_RIGHT);
  LVCOLUMNW col{};
  col.mask = LVCF_FMT | LVCF_WIDTH | LVCF_ORDER | LVCF_SUBITEM;
  ASSERT_TRUE(Send(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&col)));
  // The format may carry other bits beside the alignment, so only the alignment is compared.
  EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
  EXPECT_EQ(col.cx, 60);
  EXPECT_EQ(col.iOrder, 1);
  EXPECT_EQ(col.iSubItem, 1);

  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 0), 100);
  // The width travels in the low word of lParam.
  EXPECT_TRUE(Send(LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(140, 0)));
  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 0), 140);

  // A writable string, because pszText is not a pointer to const; it has to live until the message
  // returns.
  std::u16string title = u"Renamed";
  LVCOLUMNW set{};
  set.mask = LVCF_TEXT | LVCF_WIDTH;
  set.pszText = title.data();
  set.cx = 75;
  EXPECT_TRUE(Send(LVM_SETCOLUMNW, 1, reinterpret_cast<LPARAM>(&set)));
  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 1), 75);
  char16_t buffer[32] = {};
  LVCOLUMNW get{};
  get.mask = LVCF_TEXT;
  get.pszText = buffer;
  get.cchTextMax = 32;
  Send(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&get));
  EXPECT_EQ(std::u16string(buffer), u"Renamed");
}

TEST_F(ListViewColumns, OrderArrayGoesThroughTheHeader) {
  CreateList();
  AddColumn(u"A", 50);
  AddColumn(u"B", 60);
  AddColumn(u"C", 70);
  // Read from left to right: position 0 shows column 2, position 1 column 0, position 2 column 1.
  int order[3] = {2, 0, 1};
  EXPECT_TRUE(Send(LVM_SETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  int back[3] = {};
  EXPECT_TRUE(Send(LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(back)));
  EXPECT_EQ(std::vector<int>(back, back + 3), std::vector<int>({2, 0, 1}));
  EXPECT_FALSE(Send(LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(back)));  // too small

  // Cells follow the header: column 2 is now leftmost, column 1 rightmost.
  AddRow(u"x");
  // LVM_GETSUBITEMRECT takes its input in the rectangle it fills: `top` is the sub-item and `left`
  // the part wanted. Both are overwritten by the answer.
  RECT c0{}, c2{};
  c0.top = 0;
  c0.left = LVIR_LABEL;
  c2.top = 2;
  c2.left = LVIR_BOUNDS;
  Send(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&c0));
  Send(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&c2));
  EXPECT_EQ(c2.left, 0);
  EXPECT_EQ(c2.right, 70);
  // Column 2 is 70 wide and stands first, so column 0 begins at 70 and its label at 70 + 2 = 72.
  EXPECT_EQ(c0.left, 72);  // column 0's label is inset by two pixels
}

// Header notifications as the header sends them to the list-view: which
// ones the list-view answers itself and which reach its parent.
TEST_F(ListViewColumns, HeaderNotificationsAreAnsweredOrForwarded) {
  CreateList();
  AddColumn(u"A", 20);
  AddColumn(u"B", 50);
  AddRow(u"a much longer text than twenty pixels");
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  // Builds a notification that looks as if the header sent it, since hwndFrom names the real
  // header. The return value is the list-view's answer to the header.
  auto sendFromHeader = [&](UINT code, int item) {
    NMHEADERW nm{};
    nm.hdr.hwndFrom = header;
    nm.hdr.idFrom = 0;
    nm.hdr.code = code;
    nm.iItem = item;
    return Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
  };
  struct Case {
    const char* what;
    UINT code;
    LRESULT answer;
    bool forwarded;
  };
  // For begin drag and begin track, TRUE refuses the action and FALSE lets it go on. The divider
  // double click stands last because it changes the width of column 0.
  const Case cases[] = {
      {"begin drag without LVS_EX_HEADERDRAGDROP", HDN_BEGINDRAG, TRUE, false},
      {"begin track", HDN_BEGINTRACKW, FALSE, false},
      {"item double click", HDN_ITEMDBLCLICKW, 0, false},
      {"end track", HDN_ENDTRACKW, 0, true},
      {"item changed", HDN_ITEMCHANGEDW, 0, true},
      {"divider double click", HDN_DIVIDERDBLCLICKW, 0, true},
  };
  for (const Case& c : cases) {
    ClearRecords();
    EXPECT_EQ(sendFromHeader(c.code, 0), c.answer) << c.what;
    // A forwarded notification must reach the parent exactly once and under the same code.
    EXPECT_EQ(NoticesOf(c.code).size(), c.forwarded ? 1u : 0u) << c.what;
  }
  // The divider double click sized column 0 to its widest cell.
  EXPECT_GT(Send(LVM_GETCOLUMNWIDTH, 0), 100);
  // The first argument is the mask of styles to change, the second their new values. With the
  // style on, the same begin drag is now allowed.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_HEADERDRAGDROP, LVS_EX_HEADERDRAGDROP);
  EXPECT_EQ(sendFromHeader(HDN_BEGINDRAG, 0), FALSE);
}

TEST_F(ListViewColumns, DeleteColumnMovesLaterTextsLeft) {
  CreateList();
  AddColumn(u"A", 50);
  AddColumn(u"B", 50);
  AddColumn(u"C", 50);
  AddRow(u"a");
  SetCell(0, 1, u"b");
  SetCell(0, 2, u"c");
  EXPECT_TRUE(Send(LVM_DELETECOLUMN, 1));
  // An index past the end is refused and removes nothing, as the header count of 2 below shows.
  EXPECT_FALSE(Send(LVM_DELETECOLUMN, 5));
  EXPECT_EQ(Cell(0, 1), u"c");
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);
}

}  // namespace
}  // namespace listview_test
