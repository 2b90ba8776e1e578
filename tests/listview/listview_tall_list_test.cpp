// A list taller than the int range, in two sizes: a million rows of a
// 2,000-pixel font (past 2^31 pixels), and 100,000 rows of a 45,000-pixel
// font (past 2^32 as well). The layout keeps positions in 64 bits: the
// bar counts every row, End and LVM_ENSUREVISIBLE reach any row, hit tests
// and rectangles near the view are exact wherever it is, and rectangles
// far from it are clamped to half the int range, so that a caller's sums
// and differences of them cannot overflow (a row keeps its height there; a
// group's rectangle has each edge clamped).
//
// The rows have no text and the groups no header text: text thousands of
// pixels high would be drawn as glyphs of that size. The list has no
// column header, which the font would make taller than the list.
#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "listview_fixture.h"

namespace listview_test {
namespace {

struct TallCase {
  const char* name;
  int rows;
  int fontHeight;  // LOGFONT's lfHeight: the characters' height
};
void PrintTo(const TallCase& c, std::ostream* os) { *os << c.name; }
constexpr long long kTwoTo31 = 1LL << 31, kTwoTo32 = 1LL << 32;
constexpr int kFar = INT_MAX / 2;  // where the rectangles of far rows stop

class ListViewTallList : public ListViewTest, public ::testing::WithParamInterface<TallCase> {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreateList(LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS);
    AddColumn(u"", 200);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    rows_ = GetParam().rows;
    font_ = CreateFontW(GetParam().fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Tahoma");
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // No notice per row when the list goes: a million of them cost seconds
    // under the sanitizers.
    answer_ = [](const Notice& n) -> LRESULT { return n.code == LVN_DELETEALLITEMS; };
    // Groups 0 and 1 take the first and the second half of the rows; they
    // show once group view is on.
    for (int id = 0; id < 2; ++id) {
      LVGROUP g{};
      g.cbSize = sizeof(LVGROUP);
      g.mask = LVGF_GROUPID;
      g.iGroupId = id;
      ASSERT_EQ(Send(LVM_INSERTGROUP, id, reinterpret_cast<LPARAM>(&g)), id);
    }
    Send(WM_SETREDRAW, FALSE);
    Send(LVM_SETITEMCOUNT, rows_);
    parentWindow_.recording = false;  // not a record of every insertion
    LVITEMW item{};
    item.mask = LVIF_GROUPID;
    for (int i = 0; i < rows_; ++i) {
      item.iItem = i;
      item.iGroupId = i < rows_ / 2 ? 0 : 1;
      ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), i);
    }
    parentWindow_.recording = true;
    Send(WM_SETREDRAW, TRUE);
    rt::testing::PumpUntilIdle();
    GetClientRect(list_, &client_);
    const RECT first = ItemRect(0);
    ASSERT_EQ(first.top, 0);
    rowHeight_ = first.bottom;
    ASSERT_GT(static_cast<long long>(rows_) * rowHeight_, kTwoTo31);
    ASSERT_GT(rowHeight_, client_.bottom);  // a row fills the body
  }
  void TearDown() override {
    Send(WM_SETFONT, 0, FALSE);
    DeleteObject(font_);
    ListViewTest::TearDown();
  }

  // LVM_HITTEST (with iGroup, as wParam -1 asks) or LVM_SUBITEMHITTEST.
  LVHITTESTINFO Hit(POINT client, UINT msg = LVM_HITTEST) {
    LVHITTESTINFO info{};
    info.pt = client;
    Send(msg, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info));
    return info;
  }
  POINT Inside() { return POINT{50, client_.bottom / 2}; }
  // The first row whose top lies at content y `y` or below.
  int FirstRowFrom(long long y) { return static_cast<int>((y + rowHeight_ - 1) / rowHeight_); }
  RECT GroupRect(int id, int code) {
    RECT r{};
    r.top = code;
    Send(LVM_GETGROUPRECT, id, reinterpret_cast<LPARAM>(&r));
    return r;
  }

  int rows_ = 0;
  HFONT font_ = nullptr;
  RECT client_{};
  int rowHeight_ = 0;
};

TEST_P(ListViewTallList, TheBarCountsEveryRowAndEndReachesTheLast) {
  SCROLLINFO si = Bar();
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, rows_ - 1);
  EXPECT_EQ(si.nPage, 0u);  // no row fits wholly
  EXPECT_EQ(Send(LVM_GETCOUNTPERPAGE), 0);

  ClickWith(0, ScreenOf(list_, Inside()));
  ASSERT_EQ(Focused(), 0);
  rt::testing::KeyPress(VK_END);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Focused(), rows_ - 1);
  EXPECT_EQ(Position(), rows_ - 1);
  EXPECT_EQ(TopIndex(), rows_ - 1);
  const RECT last = ItemRect(rows_ - 1);
  EXPECT_EQ(last.top, 0);
  EXPECT_EQ(last.bottom, rowHeight_);
  EXPECT_EQ(ItemRect(rows_ - 2).top, -rowHeight_);  // near the view: exact
  const RECT first = ItemRect(0);                    // 5 * 10^9 pixels above: clamped, its height kept
  EXPECT_EQ(first.top, -kFar);
  EXPECT_EQ(first.bottom, -kFar + rowHeight_);

  LVHITTESTINFO hit = Hit(Inside());
  EXPECT_EQ(hit.iItem, rows_ - 1);
  EXPECT_TRUE(hit.flags & LVHT_ONITEM);
  EXPECT_EQ(Hit(Inside(), LVM_SUBITEMHITTEST).iItem, rows_ - 1);

  // The selected row is painted there, highlighted across the row.
  POINT screen = ScreenOf(list_, POINT{100, client_.bottom / 2});
  EXPECT_EQ(rt::testing::ScreenPixel(screen.x, screen.y), GetSysColor(COLOR_HIGHLIGHT));

  // The distance to a far row, as a program works it out for LVM_SCROLL,
  // fits an int and scrolls toward that row.
  const int toFirst = ItemRect(0).top - ItemRect(rows_ - 1).top;
  EXPECT_TRUE(Send(LVM_SCROLL, 0, toFirst));
  EXPECT_EQ(Position(), rows_ - 1 - FirstRowFrom(kFar));

  rt::testing::KeyPress(VK_HOME);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(ItemRect(0).top, 0);
  const RECT far = ItemRect(rows_ - 1);
  EXPECT_EQ(far.top, kFar - rowHeight_);
  EXPECT_EQ(far.bottom, kFar);
}

TEST_P(ListViewTallList, EnsureVisibleAndHitTestsPastTwoToThe31And32) {
  const int pastInt = FirstRowFrom(kTwoTo31), pastUint = FirstRowFrom(kTwoTo32);
  for (int row : {pastInt, pastInt - 1, pastUint, pastUint - 1, 54321, rows_ - 1, 1, 0}) {
    if (row >= rows_) continue;  // 2^32 pixels lie past the end of the shorter list
    SCOPED_TRACE(row);
    EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, row, FALSE));
    EXPECT_EQ(Position(), row);
    EXPECT_EQ(TopIndex(), row);
    EXPECT_EQ(ItemRect(row).top, 0);
    if (row + 1 < rows_) {
      EXPECT_EQ(ItemRect(row + 1).top, rowHeight_);
    }
    if (row > 0) {
      EXPECT_EQ(ItemRect(row - 1).bottom, 0);
    }
    POINT position{};
    EXPECT_TRUE(Send(LVM_GETITEMPOSITION, row, reinterpret_cast<LPARAM>(&position)));
    EXPECT_EQ(position.y, 0);
    EXPECT_EQ(Hit(Inside()).iItem, row);
    EXPECT_EQ(Hit(POINT{50, client_.bottom - 1}, LVM_SUBITEMHITTEST).iItem, row);
    EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, row, TRUE));  // partly in view already: stays
    EXPECT_EQ(Position(), row);
  }
}

TEST_P(ListViewTallList, ScrollingByTheLargestDistancesMovesWholeRows) {
  const int step = FirstRowFrom(INT_MAX);  // INT_MAX pixels, rounded up to rows
  ASSERT_LT(step, rows_);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MAX));
  EXPECT_EQ(Position(), step);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MAX));  // as far again, or to the end
  const int second = std::min(2 * step, rows_ - 1);
  EXPECT_EQ(Position(), second);
  EXPECT_EQ(ItemRect(second).top, 0);
  // INT_MIN back, rounded away from zero: the last row at or above the target.
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MIN));
  const long long target = static_cast<long long>(second) * rowHeight_ + INT_MIN;
  EXPECT_EQ(Position(), static_cast<int>(target / rowHeight_));
  Send(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Position(), rows_ - 1);
  Send(WM_VSCROLL, SB_PAGEUP);  // a page of no whole rows is still one
  EXPECT_EQ(Position(), rows_ - 2);
  Send(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(Position(), rows_ - 1);
}

// Two groups of half the rows each, past 2^31 pixels. Group view
// scrolls in pixels: the bar's figures stop at the int range, its thumb at
// the end, while keys, LVM_ENSUREVISIBLE and LVM_SCROLL reach every pixel.
TEST_P(ListViewTallList, GroupViewPastTheIntRange) {
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  rt::testing::PumpUntilIdle();
  const SCROLLINFO si = Bar();
  EXPECT_EQ(si.nMax, INT_MAX - 1);
  EXPECT_EQ(static_cast<int>(si.nPage), client_.bottom);
  const int thumbEnd = si.nMax - static_cast<int>(si.nPage) + 1;

  Send(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Position(), thumbEnd);
  EXPECT_EQ(ItemRect(rows_ - 1).bottom, client_.bottom);  // the last row's bottom at the body's
  LVHITTESTINFO hit = Hit(Inside());
  EXPECT_EQ(hit.iItem, rows_ - 1);
  EXPECT_EQ(hit.iGroup, 1);

  EXPECT_TRUE(Send(LVM_ENSUREVISIBLE, rows_ / 2, FALSE));  // the second group's first row
  EXPECT_EQ(TopIndex(), rows_ / 2);
  EXPECT_EQ(ItemRect(rows_ / 2).top, 0);
  Send(WM_VSCROLL, SB_LINEUP);  // a pixel
  EXPECT_EQ(ItemRect(rows_ / 2).top, 1);
  const RECT above = GroupRect(1, LVGGR_HEADER);
  EXPECT_EQ(above.bottom, 1);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, above.top));  // its header at the top
  const RECT header = GroupRect(1, LVGGR_HEADER);
  EXPECT_EQ(header.top, 0);
  EXPECT_EQ(ItemRect(rows_ / 2).top, header.bottom);
  hit = Hit(Inside());
  EXPECT_EQ(hit.iItem, -1);
  EXPECT_EQ(hit.flags, static_cast<UINT>(LVHT_EX_GROUP_HEADER));
  EXPECT_EQ(hit.iGroup, 1);

  // A group's rectangle has each edge clamped: the second group starts at
  // the top and ends far below, the first ends just above (the space
  // between the groups) and starts far above. A header far above keeps
  // its height.
  const RECT second = GroupRect(1, LVGGR_GROUP);
  EXPECT_EQ(second.top, 0);
  EXPECT_EQ(second.bottom, kFar);
  const RECT first = GroupRect(0, LVGGR_GROUP);
  EXPECT_EQ(first.top, -kFar);
  EXPECT_LT(first.bottom, 0);
  EXPECT_GT(first.bottom, -rowHeight_);
  const RECT firstHeader = GroupRect(0, LVGGR_HEADER);
  EXPECT_EQ(firstHeader.top, -kFar);
  EXPECT_EQ(firstHeader.bottom - firstHeader.top, header.bottom - header.top);

  Send(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(GroupRect(0, LVGGR_HEADER).top, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ListViewTallList,
                         ::testing::Values(TallCase{"MillionRowsOf2000PixelFont", 1000000, -2000},
                                           TallCase{"PastTwoToThe32", 100000, -45000}),
                         [](const ::testing::TestParamInfo<TallCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace listview_test
