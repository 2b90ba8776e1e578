// Focus, selection and the selection mark as programs set them: where the
// focus goes when rows are deleted or inserted with it, what an inserted
// state is, how the mark follows the focus and refuses bad values, what
// LVM_SETITEMSTATE on every row reports, and Shift held through the key
// table for keyboard range selection.
#include "listview_fixture.h"
#include "message_sequence.h"

namespace listview_test {
namespace {

using test_support::MatchesSequence;
using test_support::Notify;

class ListViewFocus : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
  }

  // Rows "row A", "row B", ... with no state.
  void Rows(int count) { AddRows(count); }

  UINT State(int row, UINT mask = 0xFFFFFFFF) { return static_cast<UINT>(Send(LVM_GETITEMSTATE, row, mask)); }
  LRESULT SetState(int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    return Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
  int Mark() { return static_cast<int>(Send(LVM_GETSELECTIONMARK)); }
  int InsertWithState(int at, UINT state, UINT mask, LPARAM param = 0) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
    item.iItem = at;
    item.state = state;
    item.stateMask = mask;
    item.lParam = param;
    item.pszText = const_cast<LPWSTR>(u"new");
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  }
  std::vector<int> ChangedItems(UINT code) {
    std::vector<int> items;
    for (const Notice& n : NoticesOf(code)) items.push_back(n.item);
    return items;
  }
};

// Deleting the focused row: the focus is gone while the parent hears of
// the deletion, and the row that takes its place has it afterwards.
struct DeleteCase {
  const char* what;
  int focused;
  int expected;  // the row focused after the deletion
};

TEST_F(ListViewFocus, DeletingTheFocusedRowPassesTheFocusOn) {
  const DeleteCase cases[] = {{"middle", 2, 2}, {"last", 4, 3}, {"first", 0, 0}};
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Send(LVM_DELETEALLITEMS);
    Rows(5);
    SetState(c.focused, LVIS_FOCUSED, LVIS_FOCUSED);
    UINT focusWhileTold = 0xFFFF;
    fill_ = [&](NMHDR* hdr, LRESULT*) {
      if (hdr->code == LVN_DELETEITEM) focusWhileTold = State(c.focused, LVIS_FOCUSED);
      return false;
    };
    ClearRecords();
    ASSERT_TRUE(Send(LVM_DELETEITEM, c.focused));
    fill_ = nullptr;
    EXPECT_EQ(focusWhileTold, 0u);
    EXPECT_EQ(Focused(), c.expected);
    EXPECT_EQ(State(c.expected, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
    EXPECT_TRUE(MatchesSequence(parentWindow_.log.Notifications(), {Notify(LVN_DELETEITEM)}))
        << "the focus moves without notifications";
  }
}

TEST_F(ListViewFocus, InsertingWithTheFocusReportsBothRowsBeforeTheInsertion) {
  Rows(1);
  SetState(0, LVIS_FOCUSED, LVIS_FOCUSED);
  ClearRecords();
  ASSERT_EQ(InsertWithState(1, LVIS_FOCUSED, LVIS_FOCUSED), 1);
  EXPECT_TRUE(MatchesSequence(parentWindow_.log.Notifications(),
                              {Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGING), Notify(LVN_ITEMCHANGED),
                               Notify(LVN_ITEMCHANGED), Notify(LVN_INSERTITEM)}));
  // The new row is asked first and told last; the old one loses the focus between.
  EXPECT_EQ(ChangedItems(LVN_ITEMCHANGING), (std::vector<int>{1, 0}));
  EXPECT_EQ(ChangedItems(LVN_ITEMCHANGED), (std::vector<int>{0, 1}));
  EXPECT_EQ(Focused(), 1);
  EXPECT_EQ(State(0, LVIS_FOCUSED), 0u);
}

// LVM_INSERTITEMW with LVIF_STATE takes every bit of state; stateMask plays no part.
struct InsertStateCase {
  UINT state, mask, expected;
};

TEST_F(ListViewFocus, InsertedStateIgnoresTheStateMask) {
  const InsertStateCase cases[] = {
      {LVIS_SELECTED, 0, LVIS_SELECTED}, {LVIS_FOCUSED, 0, LVIS_FOCUSED}, {LVIS_CUT, LVIS_FOCUSED, LVIS_CUT}};
  for (const InsertStateCase& c : cases) {
    Send(LVM_DELETEALLITEMS);
    ASSERT_EQ(InsertWithState(0, c.state, c.mask), 0);
    LVITEMW read{};
    read.mask = LVIF_STATE;
    read.stateMask = 0xFFFF;
    ASSERT_TRUE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(read.state, c.expected) << "state " << c.state << " mask " << c.mask;
  }
}

int CALLBACK ByParam(LPARAM a, LPARAM b, LPARAM) { return a < b ? -1 : (a > b ? 1 : 0); }

TEST_F(ListViewFocus, SelectedRowsInsertedAndSortedKeepTheirSelection) {
  const LPARAM params[] = {3, 2, 4};
  for (int i = 0; i < 3; ++i) InsertWithState(i, i == 1 ? 0 : LVIS_SELECTED, 0, params[i]);
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 2);
  EXPECT_EQ(Mark(), -1) << "selection alone does not set the mark";
  ASSERT_TRUE(Send(LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&ByParam)));
  EXPECT_EQ((std::vector<UINT>{State(0, LVIS_SELECTED), State(1, LVIS_SELECTED), State(2, LVIS_SELECTED)}),
            (std::vector<UINT>{0, LVIS_SELECTED, LVIS_SELECTED}));
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 2);
  EXPECT_EQ(Mark(), -1);
}

// LVM_SETSELECTIONMARK in sequence on five rows: the previous mark comes
// back; values that name no row are refused.
TEST_F(ListViewFocus, SelectionMarkRefusesRowsThatDoNotExist) {
  Rows(5);
  struct Step {
    int set, answer, after;
  };
  const Step steps[] = {{-1, -1, -1}, {0, -1, 0}, {0, 0, 0}, {5, 0, 0}, {-2, 0, 0}};
  for (const Step& step : steps) {
    EXPECT_EQ(Send(LVM_SETSELECTIONMARK, 0, step.set), step.answer) << "set " << step.set;
    EXPECT_EQ(Mark(), step.after) << "set " << step.set;
  }
}

// The focus anchors the mark when it has none, by LVM_SETITEMSTATE and by
// LVM_SETITEMW alike.
TEST_F(ListViewFocus, FocusSetsTheMarkOnlyWhenThereIsNone) {
  for (bool bySetItem : {false, true}) {
    SCOPED_TRACE(bySetItem ? "LVM_SETITEMW" : "LVM_SETITEMSTATE");
    Send(LVM_DELETEALLITEMS);
    Rows(5);
    auto focus = [&](int row, UINT state) {
      if (!bySetItem) return SetState(row, state, LVIS_FOCUSED);
      LVITEMW item{};
      item.mask = LVIF_STATE;
      item.iItem = row;
      item.state = state;
      item.stateMask = LVIS_FOCUSED;
      return Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    };
    ASSERT_EQ(Mark(), -1);
    focus(0, LVIS_FOCUSED);
    EXPECT_EQ(Mark(), 0);
    focus(1, LVIS_FOCUSED);
    EXPECT_EQ(Mark(), 0) << "a mark already set stays";
    EXPECT_EQ(Send(LVM_SETSELECTIONMARK, 0, -1), 0);
    focus(1, LVIS_FOCUSED);
    EXPECT_EQ(Mark(), -1) << "no change of focus, no mark";
    SetState(-1, 0, LVIS_FOCUSED);
    focus(2, LVIS_FOCUSED);
    EXPECT_EQ(Mark(), 2);
    SetState(-1, 0, LVIS_FOCUSED);
    EXPECT_EQ(Mark(), 2) << "losing the focus keeps the mark";
  }
}

// LVM_SETITEMSTATE with item -1 on five rows: which notifications come, with
// what states.
struct AllRowsCase {
  const char* what;
  UINT before;  // every row's state first
  UINT state, mask;
  int changing, changed;
  UINT newState, oldState;  // of every LVN_ITEMCHANGING
};

TEST_F(ListViewFocus, ChangingEveryRowAnnouncesANonzeroStateEvenWithoutAChange) {
  const AllRowsCase cases[] = {
      {"select all, none selected", 0, LVIS_SELECTED, LVIS_SELECTED, 5, 5, LVIS_SELECTED, 0},
      {"select all, all selected", LVIS_SELECTED, LVIS_SELECTED, LVIS_SELECTED, 5, 0, LVIS_SELECTED, LVIS_SELECTED},
      {"deselect all, none selected", 0, 0, LVIS_SELECTED, 0, 0, 0, 0},
      {"a state outside the mask", 0, LVIS_CUT, LVIS_SELECTED, 5, 0, 0, 0},
  };
  Rows(5);
  for (const AllRowsCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetState(-1, c.before, LVIS_SELECTED);
    ClearRecords();
    EXPECT_TRUE(SetState(-1, c.state, c.mask));
    auto changing = NoticesOf(LVN_ITEMCHANGING);
    EXPECT_EQ(static_cast<int>(changing.size()), c.changing);
    EXPECT_EQ(static_cast<int>(NoticesOf(LVN_ITEMCHANGED).size()), c.changed);
    for (const Notice& n : changing) {
      EXPECT_EQ(n.newState, c.newState);
      EXPECT_EQ(n.oldState, c.oldState);
      EXPECT_EQ(n.changed, static_cast<UINT>(LVIF_STATE));
    }
  }
}

TEST_F(ListViewFocus, SingleSelectionRefusesToSelectEveryRow) {
  Rows(5);
  SetWindowLongW(list_, GWL_STYLE, GetWindowLongW(list_, GWL_STYLE) | LVS_SINGLESEL);
  EXPECT_FALSE(SetState(-1, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 0);
  EXPECT_EQ(Mark(), -1);
  EXPECT_TRUE(SetState(-1, 0, LVIS_SELECTED));
}

// Shift held by writing the key table, as programs do, while they send the
// list-view navigation keys.
struct RangeCase {
  const char* what;
  int start;
  UINT key;
  int presses;
};

TEST_F(ListViewFocus, ShiftFromTheKeyTableSelectsARange) {
  const RangeCase cases[] = {{"down", 0, VK_DOWN, 5}, {"up", 4, VK_UP, 5}, {"end", 0, VK_END, 1},
                             {"home", 4, VK_HOME, 1}};
  Rows(5);
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    Send(LVM_SETSELECTIONMARK, 0, -1);
    SetState(c.start, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(Mark(), c.start);
    BYTE keys[256];
    ASSERT_TRUE(GetKeyboardState(keys));
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    for (int i = 0; i < c.presses; ++i) {
      Send(WM_KEYDOWN, c.key, 0);
      Send(WM_KEYUP, c.key, 0);
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 5);
  }
}

}  // namespace
}  // namespace listview_test
