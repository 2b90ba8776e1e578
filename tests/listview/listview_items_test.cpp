// Rows: insertion indexes, texts (with truncation), item data, group ids,
// deletion, the failure answers, extended styles and check-box state
// images, sorting with the caller's comparator.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "system/memory_size.h"

#include "listview_fixture.h"

namespace listview_test {
namespace {

// Tests start with the columns in place but no rows; each adds what it needs, so the first row
// added gets index 0.
class ListViewItems : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
  }
  // Reads back the value the caller tied to the row, which has to travel with it through deletions
  // and sorting.
  LPARAM ParamOf(int row) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.lParam;
  }
  void SetParam(int row, LPARAM value) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    item.lParam = value;
    Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  UINT StateImage(int row) { return static_cast<UINT>(Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK)) >> 12; }
  // LVM_SETITEMSTATE takes the row from wParam, so iItem stays unset. The mask covers only the
  // state image bits, which leaves selection and focus alone. Index 2 is stored as 0x2000, which
  // StateImage shifts back to 2.
  void SetStateImage(int row, UINT index) {
    LVITEMW item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(index);
    Send(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }
};

TEST_F(ListViewItems, InsertReturnsTheIndexAndAppendsPastTheEnd) {
  EXPECT_EQ(AddRow(u"first", 0), 0);
  // With one row there, 7 is past the end and the row lands at 1. The next insert at 1 then pushes
  // it down to 2.
  EXPECT_EQ(AddRow(u"appended", 7), 1);
  EXPECT_EQ(AddRow(u"between", 1), 1);
  // A negative index is refused rather than taken as "at the end".
  EXPECT_EQ(AddRow(u"bad", -1), -1);
  EXPECT_EQ(Send(LVM_INSERTITEMW, 0, 0), -1);
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 3);
  EXPECT_EQ(Cell(0, 0), u"first");
  EXPECT_EQ(Cell(1, 0), u"between");
  EXPECT_EQ(Cell(2, 0), u"appended");
  auto inserted = NoticesOf(LVN_INSERTITEM);
  // One notice for each row really made; the two refused inserts give none.
  ASSERT_EQ(inserted.size(), 3u);
  // The third notice is for "between" and carries the index it was given.
  EXPECT_EQ(inserted[2].item, 1);
}

// Without LVS_OWNERDATA the count announces rows to come: it makes none,
// leaves the rows there as they are, and fails only for a count there is
// no memory for.
TEST_F(ListViewItems, SetItemCountMakesRoomButNoRows) {
  EXPECT_EQ(AddRow(u"kept", 0), 0);
  EXPECT_EQ(Send(LVM_SETITEMCOUNT, 100000, 0), TRUE);
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 1);
  EXPECT_EQ(Cell(0, 0), u"kept");
  // Starts at 1 because "kept" is row 0. If the announced count had made rows, these would come
  // out at 100000 and up.
  for (int i = 1; i < 50; ++i) EXPECT_EQ(AddRow(u"more"), i);
  // A count of 0 does not delete anything either: the 50 rows are counted again below.
  EXPECT_EQ(Send(LVM_SETITEMCOUNT, 0, 0), TRUE);
  EXPECT_EQ(Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(-1), 0), TRUE);  // a negative count asks for nothing
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 50);
  EXPECT_EQ(Cell(0, 0), u"kept");
  EXPECT_EQ(Cell(49, 0), u"more");
}

// A count whose rows the machine's memory cannot hold is refused, and the
// rows there stay; under a sanitizer a failed reservation would end the
// process, so it must never be attempted.
TEST_F(ListViewItems, SetItemCountBeyondMemoryIsRefused) {
  AddRow(u"kept", 0);
  // 0 means the size is not known; the refusals are then not tested at all.
  const uint64_t memory = rt::system::PhysicalMemoryBytes();
  // At 32 bytes a row, INT_MAX rows need about 64 GiB and 200000000 rows 6.4 GB. A machine with 16
  // GB thus tests the two large counts and passes over the third.
  for (WPARAM count : {WPARAM(INT_MAX), WPARAM(0x7FFF7FFF), WPARAM(200000000)}) {
    SCOPED_TRACE(count);
    // A row takes more than 32 bytes, so past this the rows cannot fit.
    const bool cannotFit = memory != 0 && static_cast<uint64_t>(count) * 32 > memory;
    // A count that might fit is not even sent, since its answer would depend on the machine.
    if (cannotFit) {
      EXPECT_EQ(Send(LVM_SETITEMCOUNT, count, 0), FALSE);
    }
  }
  EXPECT_EQ(Send(LVM_SETITEMCOUNT, 2000000, 0), TRUE);  // room for a million, the rest as they come
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 1);
  EXPECT_EQ(Cell(0, 0), u"kept");
  // The list must still take rows after the refusals and the large count.
  EXPECT_EQ(AddRow(u"more"), 1);
}

TEST_F(ListViewItems, StartUpSequenceFillsEveryCell) {
  // Insert with text, set the item data, then every cell including column 0.
  int row = AddRow(u"Portland");
  SetParam(row, 3);
  // Writes column 0 a second time with the text it already has; neither the text nor the item data
  // may suffer.
  SetCell(row, 0, u"Portland");
  SetCell(row, 1, u"Oregon");
  SetCell(row, 2, u"USA");
  EXPECT_EQ(ParamOf(row), 3);
  EXPECT_EQ(Cell(row, 0), u"Portland");
  EXPECT_EQ(Cell(row, 1), u"Oregon");
  EXPECT_EQ(Cell(row, 2), u"USA");
  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = row;
  // A value the list would not give by itself, so the -1 below shows that the field was really
  // written.
  item.iGroupId = 12345;
  ASSERT_TRUE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item.iGroupId, -1);  // never given a group
}

TEST_F(ListViewItems, GetItemTextTruncatesToTheBuffer) {
  AddRow(u"Springfield");
  struct Case {
    int capacity;
    LRESULT copied;
    std::u16string text;
  };
  // The capacity includes the terminating null, the answer does not. 12 just holds the 11
  // characters, 11 cuts off the last one, and 1 leaves room for the null alone, so 0 is answered.
  for (const Case& c : {Case{256, 11, u"Springfield"}, Case{12, 11, u"Springfield"}, Case{11, 10, u"Springfiel"},
                        Case{2, 1, u"S"}, Case{1, 0, u""}}) {
    // Four more characters than the list is told of, all '#', show any write past the end.
    std::vector<char16_t> buffer(c.capacity + 4, u'#');
    LVITEMW item{};
    item.pszText = buffer.data();
    item.cchTextMax = c.capacity;
    EXPECT_EQ(Send(LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item)), c.copied) << c.capacity;
    EXPECT_EQ(std::u16string(buffer.data()), c.text) << c.capacity;
    EXPECT_EQ(buffer[c.capacity], u'#') << "wrote past the buffer, capacity " << c.capacity;
  }
}

TEST_F(ListViewItems, DeleteMovesLaterRowsUp) {
  for (int i = 0; i < 4; ++i) {
    // Rows r0 to r3 carry the data 100 to 103, so text and data can be followed separately.
    AddRow(std::u16string(u"r") + static_cast<char16_t>(u'0' + i));
    SetParam(i, 100 + i);
  }
  ClearRecords();
  EXPECT_TRUE(Send(LVM_DELETEITEM, 1));
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 3);
  // r2 moved up from index 2 to 1 and brought its data, 102, along.
  EXPECT_EQ(Cell(1, 0), u"r2");
  EXPECT_EQ(ParamOf(1), 102);
  auto deleted = NoticesOf(LVN_DELETEITEM);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].item, 1);
  // The notice still carries the removed row's data, which a parent needs in order to release what
  // belongs to the row.
  EXPECT_EQ(deleted[0].param, 101);
  EXPECT_TRUE(Send(LVM_DELETEALLITEMS));
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 0);
}

TEST_F(ListViewItems, BadIndexesAndNullPointersGetTheFailureAnswers) {
  AddRow(u"only");
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  // Only row 0 exists, so 5 is out of range. LVM_GETITEMW and LVM_SETITEMW read the row from here;
  // the text and state messages in the table take it from wParam.
  item.iItem = 5;
  // Names the valid row 0, so only the sub-item can be the reason for the refusal: item data
  // belongs to the whole row.
  LVITEMW subItemParam{};
  subItemParam.mask = LVIF_PARAM;
  subItemParam.iSubItem = 1;
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  RECT rect{};
  struct Case {
    const char* what;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
  };
  // The failure answer depends on the message: FALSE or 0 for most, but -1 where 0 would be a
  // valid row, group index or id.
  const Case cases[] = {
      {"GETITEM bad row", LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item), FALSE},
      {"SETITEM bad row", LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item), FALSE},
      {"GETITEM null", LVM_GETITEMW, 0, 0, FALSE},
      {"SETITEM null", LVM_SETITEMW, 0, 0, FALSE},
      {"SETITEM param on a sub-item", LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&subItemParam), FALSE},
      {"GETITEMTEXT bad row", LVM_GETITEMTEXTW, 9, reinterpret_cast<LPARAM>(&item), 0},
      {"GETITEMTEXT null", LVM_GETITEMTEXTW, 0, 0, 0},
      {"SETITEMTEXT bad row", LVM_SETITEMTEXTW, 9, reinterpret_cast<LPARAM>(&item), FALSE},
      {"SETITEMTEXT null", LVM_SETITEMTEXTW, 0, 0, FALSE},
      {"DELETEITEM bad row", LVM_DELETEITEM, 3, 0, FALSE},
      {"DELETEITEM -1", LVM_DELETEITEM, static_cast<WPARAM>(-1), 0, FALSE},
      {"SETITEMSTATE bad row", LVM_SETITEMSTATE, 4, reinterpret_cast<LPARAM>(&item), FALSE},
      {"SETITEMSTATE null", LVM_SETITEMSTATE, 0, 0, FALSE},
      {"GETITEMSTATE bad row", LVM_GETITEMSTATE, 4, LVIS_SELECTED, 0},
      {"GETNEXTITEM below the last", LVM_GETNEXTITEM, 0, LVNI_BELOW, -1},
      {"GETNEXTITEM above the first", LVM_GETNEXTITEM, 0, LVNI_ABOVE, -1},
      {"GETNEXTITEM bad start above", LVM_GETNEXTITEM, 7, LVNI_ABOVE, -1},
      {"GETITEMRECT bad row", LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rect), FALSE},
      {"GETITEMRECT null", LVM_GETITEMRECT, 0, 0, FALSE},
      {"GETSUBITEMRECT null", LVM_GETSUBITEMRECT, 0, 0, FALSE},
      {"HITTEST null", LVM_HITTEST, 0, 0, -1},
      {"GETCOLUMN bad index", LVM_GETCOLUMNW, 9, reinterpret_cast<LPARAM>(&column), FALSE},
      {"GETCOLUMN null", LVM_GETCOLUMNW, 0, 0, FALSE},
      {"SETCOLUMN bad index", LVM_SETCOLUMNW, 9, reinterpret_cast<LPARAM>(&column), FALSE},
      {"GETCOLUMNWIDTH bad index", LVM_GETCOLUMNWIDTH, 9, 0, 0},
      {"SETCOLUMNWIDTH bad index", LVM_SETCOLUMNWIDTH, 9, 50, FALSE},
      {"GETCOLUMNORDERARRAY null", LVM_GETCOLUMNORDERARRAY, 3, 0, FALSE},
      {"ENSUREVISIBLE bad row", LVM_ENSUREVISIBLE, 5, 0, FALSE},
      {"SORTITEMSEX null", LVM_SORTITEMSEX, 0, 0, FALSE},
      {"GETGROUPINFO unknown", LVM_GETGROUPINFO, 77, 0, -1},
      {"SETGROUPINFO unknown", LVM_SETGROUPINFO, 77, 0, -1},
      {"REMOVEGROUP unknown", LVM_REMOVEGROUP, 77, 0, -1},
      {"SORTGROUPS null", LVM_SORTGROUPS, 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Send(c.msg, c.wParam, c.lParam), c.expected) << c.what;
  // None of the refused calls may have changed the one good row.
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 1);
  EXPECT_EQ(Cell(0, 0), u"only");
}

TEST_F(ListViewItems, ExtendedStyleWordIsKeptAsSet) {
  EXPECT_EQ(Send(LVM_GETEXTENDEDLISTVIEWSTYLE), 0);
  // mask 0 sets the whole word and answers the previous one.
  DWORD all = LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;
  // The old word was empty, so the answer is 0; the next call in turn answers the word set here.
  EXPECT_EQ(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, all), 0);
  EXPECT_EQ(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, all | LVS_EX_CHECKBOXES), static_cast<LRESULT>(all));
  EXPECT_EQ(Send(LVM_GETEXTENDEDLISTVIEWSTYLE), static_cast<LRESULT>(all | LVS_EX_CHECKBOXES));
  // A mask limits the change to its bits.
  EXPECT_EQ(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, 0), static_cast<LRESULT>(all | LVS_EX_CHECKBOXES));
  // Only the grid-line bit is gone, although the new value passed was 0 for the whole word.
  EXPECT_EQ(Send(LVM_GETEXTENDEDLISTVIEWSTYLE),
            static_cast<LRESULT>((all | LVS_EX_CHECKBOXES) & ~static_cast<DWORD>(LVS_EX_GRIDLINES)));
  // The header always takes drags; without LVS_EX_HEADERDRAGDROP the
  // list-view refuses them when they begin.
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_DRAGDROP);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_HEADERDRAGDROP, 0);
  // Taking the extended style away must not touch the header's own style.
  EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_DRAGDROP);
  // A hand-made notice, sent to the list as if the header were starting a drag.
  NMHEADERW begin{};
  begin.hdr.hwndFrom = header;
  begin.hdr.code = HDN_BEGINDRAG;
  // TRUE in answer to HDN_BEGINDRAG forbids the drag.
  EXPECT_EQ(Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&begin)), TRUE);
}

TEST_F(ListViewItems, CheckBoxStateImageRules) {
  AddRow(u"before");
  EXPECT_EQ(StateImage(0), 0u);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  EXPECT_EQ(StateImage(0), 1u);  // turning check boxes on unchecks every row
  // Checks row 0, so that a second unchecking by the repeated style call below would be noticed.
  SetStateImage(0, 2);
  EXPECT_EQ(StateImage(0), 2u);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  EXPECT_EQ(StateImage(0), 2u);  // on again: no change

  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_STATE;
  item.iItem = 1;
  item.pszText = const_cast<LPWSTR>(u"inserted checked");
  // Asks for a checked box, which the list is expected to override on insertion.
  item.state = INDEXTOSTATEIMAGEMASK(2);
  item.stateMask = LVIS_STATEIMAGEMASK;
  ASSERT_EQ(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 1);
  EXPECT_EQ(StateImage(1), 1u);  // rows inserted while on start unchecked

  // The mask names the style and the value leaves it out, which turns check boxes off alone.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, 0);
  EXPECT_EQ(StateImage(0), 2u);  // off: state images kept
}

TEST_F(ListViewItems, SetItemStateReportsChangesAndHonoursAVeto) {
  AddRows(3);
  // A value to recognise in the notice, which has to bring the row's item data with it.
  SetParam(2, 42);
  ClearRecords();
  LVITEMW change{};
  // stateMask says which bits may change, state what they become. This one structure serves all
  // the calls in the test.
  change.stateMask = LVIS_SELECTED;
  change.state = LVIS_SELECTED;
  EXPECT_TRUE(Send(LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&change)));
  auto changing = NoticesOf(LVN_ITEMCHANGING);
  auto changed = NoticesOf(LVN_ITEMCHANGED);
  ASSERT_EQ(changing.size(), 1u);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].item, 2);
  EXPECT_EQ(changed[0].changed, static_cast<UINT>(LVIF_STATE));
  EXPECT_EQ(changed[0].oldState, 0u);
  EXPECT_EQ(changed[0].newState, static_cast<UINT>(LVIS_SELECTED));
  EXPECT_EQ(changed[0].param, 42);

  // Setting the same state again reports nothing.
  ClearRecords();
  // The row is selected already, so nothing changes and nothing may be reported.
  Send(LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&change));
  EXPECT_TRUE(NoticesOf(LVN_ITEMCHANGED).empty());

  // -1 = every row; a veto keeps the row as it was.
  answer_ = [](const Notice& n) -> LRESULT { return n.code == LVN_ITEMCHANGING && n.item == 1; };
  ClearRecords();
  // One refused row makes the whole call answer FALSE, yet the others are still handled: row 0 is
  // newly selected, row 1 vetoed, and row 2 was selected from before.
  EXPECT_FALSE(Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&change)));
  EXPECT_EQ(Selected(), std::vector<int>({0, 2}));
  for (const Notice& n : NoticesOf(LVN_ITEMCHANGED)) EXPECT_NE(n.item, 1);
  answer_ = nullptr;
  // The count must agree with the rows found one by one, without the vetoed row.
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 2);
}

TEST_F(ListViewItems, GetNextItemFindsByStateAndPosition) {
  AddRows(5);
  LVITEMW change{};
  change.stateMask = LVIS_SELECTED;
  change.state = LVIS_SELECTED;
  // Rows 1 and 3 of the five are selected; the expected answers below rest on that.
  Send(LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&change));
  Send(LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&change));
  struct Case {
    int start;
    UINT flags;
    LRESULT expected;
  };
  // The search leaves out the start row, so -1 is needed to include row 0. From 1 the next
  // selected row is 3; from 3 there is none and the search does not wrap round to 1. LVNI_ABOVE
  // goes upwards and combines with the state flag: from 4 it finds 3.
  for (const Case& c : {Case{-1, LVNI_ALL, 0}, Case{-1, LVNI_SELECTED, 1}, Case{1, LVNI_SELECTED, 3},
                        Case{3, LVNI_SELECTED, -1}, Case{3, LVNI_ABOVE, 2}, Case{4, LVNI_ABOVE | LVNI_SELECTED, 3},
                        Case{0, LVNI_BELOW, 1}, Case{4, LVNI_BELOW, -1}, Case{0, LVNI_ABOVE, -1}})
    EXPECT_EQ(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(c.start), c.flags), c.expected)
        << "start " << c.start << " flags 0x" << std::hex << c.flags;
}

// Handed through the sort message to each comparison. It gives the comparator the window to ask
// for texts and counts its calls, which shows that it was used at all.
struct SortContext {
  HWND list;
  int calls = 0;
};

// LVM_SORTITEMSEX passes row indexes in a and b, not item data. The texts are fetched from the
// list while it is sorting, so an index must go on meaning the same row until the comparisons are
// done.
int CALLBACK CompareByCountryDescending(LPARAM a, LPARAM b, LPARAM context) {
  auto* ctx = reinterpret_cast<SortContext*>(context);
  ++ctx->calls;
  char16_t x[64] = {}, y[64] = {};
  LVITEMW item{};
  // Sub-item 2 is the country. The request is shared by both reads; only the target buffer changes
  // between them.
  item.iSubItem = 2;
  item.cchTextMax = 64;
  item.pszText = x;
  SendMessageW(ctx->list, LVM_GETITEMTEXTW, static_cast<WPARAM>(a), reinterpret_cast<LPARAM>(&item));
  item.pszText = y;
  SendMessageW(ctx->list, LVM_GETITEMTEXTW, static_cast<WPARAM>(b), reinterpret_cast<LPARAM>(&item));
  std::u16string sx(x), sy(y);
  // The signs are turned round for descending order: the greater text answers -1 and so comes
  // first.
  return sx == sy ? 0 : (sx > sy ? -1 : 1);
}

TEST_F(ListViewItems, SortItemsExComparesRowIndexesAndMovesWholeRows) {
  const char16_t* countries[] = {u"Canada", u"USA", u"Mexico", u"Canada"};
  for (int i = 0; i < 4; ++i) {
    AddRow(std::u16string(u"city") + static_cast<char16_t>(u'0' + i));
    SetCell(i, 2, countries[i]);
    // The data, 10 to 13, differ from the row indexes. A comparator given these instead would ask
    // for rows that do not exist.
    SetParam(i, 10 + i);
  }
  LVITEMW change{};
  change.stateMask = LVIS_SELECTED;
  change.state = LVIS_SELECTED;
  // Selects city1, the USA row, which the sort must move from 1 to 0.
  Send(LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&change));
  SortContext ctx{list_};
  EXPECT_TRUE(Send(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&ctx),
                   reinterpret_cast<LPARAM>(&CompareByCountryDescending)));
  EXPECT_GT(ctx.calls, 0);
  std::vector<std::u16string> order;
  for (int i = 0; i < 4; ++i) order.push_back(Cell(i, 0));
  // USA, Mexico, then the two Canadas. city0 stays ahead of city3, so rows that compare equal keep
  // their order.
  EXPECT_EQ(order, (std::vector<std::u16string>{u"city1", u"city2", u"city0", u"city3"}));
  // city1 had the data 11 as row 1, so the data moved with the text.
  EXPECT_EQ(ParamOf(0), 11);
  EXPECT_EQ(Selected(), std::vector<int>({0}));  // the selected row moved with its state
}

TEST_F(ListViewItems, GroupViewAnswers) {
  AddRows(2);
  EXPECT_EQ(Send(LVM_ISGROUPVIEWENABLED), 0);
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, TRUE), 1);
  // The answer tells whether anything changed: 1 for the first switch, 0 when it is on already.
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, TRUE), 0);
  EXPECT_NE(Send(LVM_ISGROUPVIEWENABLED), 0);

  std::u16string title = u"Canada";
  LVGROUP group{};
  group.cbSize = sizeof(LVGROUP);
  group.mask = LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID;
  group.pszHeader = title.data();
  group.cchHeader = static_cast<int>(title.size());
  group.iGroupId = 0;
  group.uAlign = LVGA_HEADER_LEFT;
  group.state = LVGS_COLLAPSIBLE;
  // Answers the index of the new group, 0 for the first; it happens to equal the id used here.
  EXPECT_EQ(Send(LVM_INSERTGROUP, 0, reinterpret_cast<LPARAM>(&group)), 0);
  EXPECT_EQ(Send(LVM_INSERTGROUP, 0, reinterpret_cast<LPARAM>(&group)), -1);  // id in use
  EXPECT_EQ(Send(LVM_GETGROUPCOUNT), 1);

  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = 1;
  item.iGroupId = 0;
  EXPECT_TRUE(Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // Overwritten before reading back, so that the 0 below must come from the list.
  item.iGroupId = 99;
  Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.iGroupId, 0);

  LVGROUP query{};
  query.cbSize = sizeof(LVGROUP);
  query.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE;
  // The group was made collapsible but not collapsed. Asking for the collapsed flag alone must
  // therefore give 0, without the other flag.
  query.stateMask = LVGS_COLLAPSED;
  EXPECT_EQ(Send(LVM_GETGROUPINFO, 0, reinterpret_cast<LPARAM>(&query)), 0);
  // The query brings no buffer; the list itself has to supply the pointer to the header text.
  ASSERT_NE(query.pszHeader, nullptr);
  EXPECT_EQ(std::u16string(query.pszHeader), u"Canada");
  EXPECT_EQ(query.state, 0u);  // only the flags asked for

  // Row 0 has no group: not shown in group view; row 1 is.
  RECT r{};
  EXPECT_FALSE(Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r)));
  // On input, left holds the code of the part wanted, on output a coordinate. It is set again
  // because the structure is used a second time.
  r.left = LVIR_BOUNDS;
  EXPECT_TRUE(Send(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
  RECT header{};
  // Here the part wanted goes in through top, which the answer then overwrites.
  header.top = LVGGR_HEADER;
  EXPECT_TRUE(Send(LVM_GETGROUPRECT, 0, reinterpret_cast<LPARAM>(&header)));
  // The group's header must end above its first row or just where that begins.
  EXPECT_LE(header.bottom, r.top);

  // Answers the index of the group removed, so 0 means success here.
  EXPECT_EQ(Send(LVM_REMOVEGROUP, 0), 0);
  EXPECT_EQ(Send(LVM_GETITEMCOUNT), 2);  // rows stay
  // Removing the last group did not turn group view off, so switching it off still counts as a
  // change.
  EXPECT_EQ(Send(LVM_ENABLEGROUPVIEW, FALSE), 1);
}

}  // namespace
}  // namespace listview_test
