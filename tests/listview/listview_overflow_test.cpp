// Indexes and distances at the ends of the int range: the list-view
// answers as the platform does, with no signed overflow on the way
// (the sanitizer build checks the "no overflow" half).
#include <climits>

#include "listview_fixture.h"

namespace listview_test {
namespace {

class ListViewOverflow : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
    AddRows(40);  // taller than the list: it scrolls
    Send(LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&selected_));
    rt::testing::PumpUntilIdle();  // laid out: the scroll bars are set
  }
  LVITEMW selected_{0, 0, 0, LVIS_SELECTED, LVIS_SELECTED};
};

TEST_F(ListViewOverflow, GetNextItemFromTheEndsOfTheRange) {
  struct Case {
    int start;
    UINT flags;
    LRESULT expected;
  };
  const Case cases[] = {
      {INT_MAX, LVNI_ALL, -1},  // no row comes after INT_MAX
      {INT_MAX, LVNI_SELECTED, -1},
      {INT_MAX - 1, LVNI_ALL, -1},
      {-1, LVNI_ALL, 0},  // -1: from the first row
      {-1, LVNI_SELECTED, 3},
      {INT_MIN, LVNI_PREVIOUS, -1},
      {INT_MAX, LVNI_PREVIOUS | LVNI_SELECTED, 3},  // backwards from past the end
      {INT_MAX, LVNI_BELOW, -1},
      {INT_MIN, LVNI_ABOVE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " flags " << c.flags);
    EXPECT_EQ(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(c.start), c.flags), c.expected);
  }
}

TEST_F(ListViewOverflow, ScrollByTheLargestDistancesReachesTheEnds) {
  SCROLLINFO si{sizeof(si), SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
  const int bottom = si.nMax - static_cast<int>(si.nPage) + 1;
  ASSERT_GT(bottom, 0);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MAX));
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), bottom);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MAX));  // already at the end
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), bottom);
  EXPECT_TRUE(Send(LVM_SCROLL, 0, INT_MIN));
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), 0);
  EXPECT_EQ(Send(LVM_GETTOPINDEX), 0);
  EXPECT_TRUE(Send(LVM_SCROLL, static_cast<WPARAM>(INT_MIN), INT_MAX));  // both at once
  EXPECT_EQ(GetScrollPos(list_, SB_VERT), bottom);
  EXPECT_EQ(GetScrollPos(list_, SB_HORZ), 0);
  EXPECT_EQ(Send(LVM_GETTOPINDEX), bottom);
}

}  // namespace
}  // namespace listview_test
