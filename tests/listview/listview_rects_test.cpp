// Rectangles and hit tests of a small report list as programs read them:
// the first column's two-pixel inset, positions after a column reorder,
// sub-item rectangles of rows that are not there (the header's row above
// the first, rows past the last), the header messages each query costs,
// and sub-item hit tests outside the client area.
#include "listview_fixture.h"

namespace listview_test {
namespace {

class ListViewRects : public ListViewTest {
 protected:
  // A bordered report list 100 pixels wide, as a program makes one in a
  // small window.
  HWND SmallList(DWORD extra = WS_VISIBLE) {
    list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_BORDER | LVS_REPORT | extra, 0, 0, 100, 80, parent_,
                            reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return list_;
  }
  HWND Header() { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
  RECT SubItemRect(int item, int subItem, int code) {
    RECT r{code, subItem, -10, -10};
    last_ = Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  POINT Position(int item) {
    POINT pt{-1, -1};
    Send(LVM_GETITEMPOSITION, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&pt));
    return pt;
  }
  int RowHeight() {
    RECT r = ItemRect(0);
    return r.bottom - r.top;
  }
  int HeaderHeight() {
    RECT r{};
    SendMessageW(Header(), HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r.bottom - r.top;
  }
  // Messages the list-view sends its header while `query` runs.
  std::vector<UINT> HeaderMessagesOf(const std::function<void()>& query) {
    HWND header = Header();
    test_support::HookRecorder recorder([header](const rt::testing::MessageEvent& e) {
      return header && e.hwnd == header && e.msg >= HDM_FIRST && e.msg < HDM_FIRST + 0x100;
    });
    query();
    std::vector<UINT> messages;
    for (const Message& m : recorder.log.All()) messages.push_back(m.msg);
    return messages;
  }

  LRESULT last_ = 0;
};

TEST_F(ListViewRects, TheFirstColumnIsInsetByTwoPixels) {
  SmallList();
  AddRow(u"");
  EXPECT_EQ(ItemRect(0).left, 0);
  EXPECT_EQ(ItemRect(0).right, 0) << "no columns: a zero-wide row";
  EXPECT_TRUE(HeaderMessagesOf([&] { Position(0); }).empty());

  AddColumn(u"a", 50);
  EXPECT_EQ(Position(0).x, 2);
  EXPECT_EQ(Position(0).y, HeaderHeight()) << "the first row right under the header";
  EXPECT_EQ(HeaderMessagesOf([&] { Position(0); }), (std::vector<UINT>{HDM_GETITEMRECT}));

  AddColumn(u"b", 100);
  struct Expect {
    int code;
    int left, right;
  };
  const Expect rects[] = {{LVIR_BOUNDS, 0, 150}, {LVIR_SELECTBOUNDS, 2, 50}, {LVIR_LABEL, 2, 50}, {LVIR_ICON, 2, 2}};
  for (const Expect& e : rects) {
    RECT r = ItemRect(0, e.code);
    EXPECT_EQ(r.left, e.left) << "LVIR " << e.code;
    EXPECT_EQ(r.right, e.right) << "LVIR " << e.code;
  }

  // Column 1 shown first: column 0's content moves with it.
  int order[2] = {1, 0};
  ASSERT_TRUE(Send(LVM_SETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(order)));
  EXPECT_EQ(Position(0).x, 102);
  EXPECT_EQ(ItemRect(0, LVIR_SELECTBOUNDS).left, 102);
  EXPECT_EQ(ItemRect(0, LVIR_BOUNDS).left, 0);
  EXPECT_EQ(ItemRect(0, LVIR_BOUNDS).right, 150);
}

// LVM_GETSUBITEMRECT for rows that exist and rows that do not, columns 100,
// 150 and 200 wide.
struct SubItemCase {
  const char* what;
  int item, subItem, code;
  bool ok;
  int left, right;
  int rowIndex;  // the row whose place it has (for top and bottom)
};

TEST_F(ListViewRects, SubItemRectanglesOfAnyRowComeFromTheHeader) {
  SmallList();
  AddColumn(u"a", 100);
  AddColumn(u"b", 150);
  AddColumn(u"c", 200);
  AddRow(u"foo");
  AddRow(u"bar");
  const int h = RowHeight(), top = HeaderHeight();
  const SubItemCase cases[] = {
      {"row -1, column 0", -1, 0, LVIR_BOUNDS, false, 0, 0, 0},
      {"row -1: the row above the first", -1, 1, LVIR_BOUNDS, true, 100, 250, -1},
      {"row -1, last column", -1, 2, LVIR_BOUNDS, true, 250, 450, -1},
      {"icon of a sub-item", 0, 1, LVIR_ICON, true, 100, 100, 0},
      {"label of a sub-item", 0, 1, LVIR_LABEL, true, 100, 250, 0},
      {"bounds of a sub-item", 0, 1, LVIR_BOUNDS, true, 100, 250, 0},
      {"far above", -10, 1, LVIR_BOUNDS, true, 100, 250, -10},
      {"past the last row", 2, 1, LVIR_BOUNDS, true, 100, 250, 2},
      {"past the last row, column 0", 2, 0, LVIR_BOUNDS, false, 0, 0, 0},
      {"far below", 20, 1, LVIR_BOUNDS, true, 100, 250, 20},
  };
  for (const SubItemCase& c : cases) {
    SCOPED_TRACE(c.what);
    RECT r{};
    std::vector<UINT> sent = HeaderMessagesOf([&] { r = SubItemRect(c.item, c.subItem, c.code); });
    EXPECT_EQ(last_ != FALSE, c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.top, top + c.rowIndex * h);
    EXPECT_EQ(r.bottom - r.top, h);
    EXPECT_EQ(sent, (std::vector<UINT>{HDM_GETITEMRECT})) << "one question to the header";
  }
}

TEST_F(ListViewRects, SubItemRectanglesWithoutAHeaderAndOutsideReportView) {
  // Report view, not visible: no header yet, and the query does not make one.
  SmallList(0);
  ASSERT_EQ(Header(), nullptr);
  RECT r = SubItemRect(-1, 1, LVIR_BOUNDS);
  EXPECT_TRUE(last_);
  EXPECT_EQ(r.bottom, 0) << "the row above the first, under no header";
  EXPECT_EQ(Header(), nullptr);
  int order[2] = {};
  EXPECT_EQ(Send(LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(order)), 0);
  EXPECT_EQ(Header(), nullptr);
  DestroyWindow(list_);

  list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_ICON, 0, 0, 100, 80, parent_, nullptr,
                          nullptr, nullptr);
  r = SubItemRect(-1, 1, LVIR_BOUNDS);
  EXPECT_FALSE(last_);
  EXPECT_EQ(r.bottom, -10) << "left as it was";
}

// Two columns of 100 in a list 100 wide, one row with a long text.
class ListViewHits : public ListViewRects {
 protected:
  void SetUp() override {
    ListViewRects::SetUp();
    SmallList();
    AddColumn(u"a", 100);
    AddColumn(u"b", 100);
    AddRow(u"a text thirty characters long.");
    pos_ = Position(0);
    h_ = RowHeight();
    top_ = pos_.y;
  }
  struct Answer {
    int item, subItem;
    UINT flags;
  };
  Answer SubItemHit(int x, int y) {
    LVHITTESTINFO info{};
    info.pt = POINT{x, y};
    const int r = static_cast<int>(Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(r, info.iItem);
    return Answer{info.iItem, info.iSubItem, info.flags};
  }
  Answer Hit(int x, int y) {
    LVHITTESTINFO info{};
    info.pt = POINT{x, y};
    const int r = static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    return Answer{r, 0, info.flags};
  }

  POINT pos_{};
  int h_ = 0, top_ = 0;
};

TEST_F(ListViewHits, SpacingIsTheRowHeight) {
  EXPECT_EQ(HIWORD(Send(LVM_GETITEMSPACING, TRUE)), h_);
}

TEST_F(ListViewHits, SubItemHitTestsAreNotClippedToTheClientArea) {
  // y0: the middle of the row; yh: inside the header band, less than a
  // row height above the first row.
  const int y0 = top_ + h_ / 2, yh = top_ - h_ / 2, beyond = pos_.x + 150, past = pos_.x + 500;
  ASSERT_GT(yh, 0);
  struct Case {
    const char* what;
    POINT pt;
    Answer answer;
  };
  std::vector<Case> cases = {
      {"left of everything", {-1, y0}, {-1, -1, LVHT_NOWHERE}},
      {"right of the client, in column 1", {beyond, y0}, {0, 1, LVHT_ONITEMLABEL}},
      {"the same over the header", {beyond, yh}, {0, 1, LVHT_ONITEMLABEL}},
      {"right of every column", {past, y0}, {-1, -1, LVHT_NOWHERE}},
      {"right of every column, over the header", {past, yh}, {-1, -1, LVHT_NOWHERE}},
      {"one row up", {beyond, top_ - h_}, {-1, 1, LVHT_NOWHERE}},
      {"one row up, its top", {beyond, top_ - 2 * h_ + 1}, {-1, 1, LVHT_NOWHERE}},
  };
  for (int k = 2; k <= 9; ++k) {
    cases.push_back({"k rows up", {beyond, top_ - k * h_}, {-k, 1, LVHT_ONITEMLABEL}});
    cases.push_back({"k rows up, its top", {beyond, top_ - (k + 1) * h_ + 1}, {-k, 1, LVHT_ONITEMLABEL}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.what << " at " << c.pt.x << "," << c.pt.y);
    const Answer a = SubItemHit(c.pt.x, c.pt.y);
    EXPECT_EQ(a.item, c.answer.item);
    EXPECT_EQ(a.subItem, c.answer.subItem);
    EXPECT_EQ(a.flags, c.answer.flags);
  }
  // Wide enough to show both columns, the band over the header still
  // answers row 0.
  SetWindowPos(list_, nullptr, 0, 0, 300, 80, SWP_NOMOVE | SWP_NOZORDER);
  const Answer wide = SubItemHit(beyond, yh);
  EXPECT_EQ(wide.item, 0);
  EXPECT_EQ(wide.subItem, 1);
  EXPECT_EQ(wide.flags, static_cast<UINT>(LVHT_ONITEMLABEL));
}

TEST_F(ListViewHits, RowHitTestsStayInsideAndFullRowHitsTheItem) {
  const int y0 = top_ + h_ / 2, beyond = pos_.x + 150;
  EXPECT_EQ(Hit(-1, y0).item, -1);
  EXPECT_EQ(Hit(-1, y0).flags, static_cast<UINT>(LVHT_TOLEFT));
  EXPECT_EQ(Hit(beyond, y0).item, -1);
  EXPECT_EQ(Hit(beyond, y0).flags, static_cast<UINT>(LVHT_TORIGHT));
  SetWindowPos(list_, nullptr, 0, 0, 300, 80, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Hit(beyond, y0).item, -1);
  EXPECT_EQ(Hit(beyond, y0).flags, static_cast<UINT>(LVHT_NOWHERE));
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  EXPECT_EQ(Hit(beyond, y0).item, 0);
  EXPECT_EQ(Hit(beyond, y0).flags, static_cast<UINT>(LVHT_ONITEM));
}

}  // namespace
}  // namespace listview_test
