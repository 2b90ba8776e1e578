// Sorting rows (LVM_SORTITEMSEX, LVM_SORTITEMS) and groups (LVM_SORTGROUPS)
// with the caller's comparator: what the comparator is handed, what travels
// with a row, and comparators that misbehave - they send messages that would
// change the control, answer inconsistently or destroy the control - without
// corrupting it.
#include <algorithm>
#include <climits>
#include <functional>
#include <random>

#include "listview_fixture.h"

namespace listview_test {
namespace {

// The context of the test comparators.
struct Sorter {
  // The window that the comparator's own messages go to. It may stay null where the comparator
  // never reads it, as with CompareGroups without `during`, or CompareRows with `answer` set.
  HWND list = nullptr;
  int column = 0;
  int calls = 0;
  // Group ids arrive as int and are widened to LPARAM, so both comparators can share this record.
  std::vector<std::pair<LPARAM, LPARAM>> pairs;  // the arguments of every call
  // Runs after the call has been counted and its pair stored, so `calls` is already 1 when the
  // hook runs for the first time.
  std::function<void(Sorter&)> during;           // runs inside every call
  // When this is set, CompareRows reads no texts, so `misreads` stays 0 whatever the sort hands
  // out.
  std::function<int(LPARAM, LPARAM)> answer;     // replaces the text order
  // Rows by text: the comparator checks that an index it is given still
  // reads the row that stood there when the sort began.
  std::vector<std::u16string> textAtStart;
  // Counts arguments, not calls: one comparison can add two.
  int misreads = 0;
};

// Works on a bare window handle, because the comparator is a free function without the fixture's
// helpers. The row travels in wParam. The zeroed buffer makes the result an empty string if the
// control writes nothing.
std::u16string TextOf(HWND list, LPARAM row, int column) {
  WCHAR buffer[64] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = 64;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return buffer;
}

// Serves both row sorts: LVM_SORTITEMSEX passes positions, LVM_SORTITEMS passes item data. The
// text comparison only makes sense for positions, so a sort by item data has to set `answer`.
int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM context) {
  Sorter& s = *reinterpret_cast<Sorter*>(context);
  ++s.calls;
  s.pairs.emplace_back(a, b);
  // The hook runs before the texts are read, so rows it managed to move would be counted as
  // misreads in this very call. If it destroys the window, the reads below find nothing and two
  // empty texts compare as equal.
  if (s.during) s.during(s);
  if (s.answer) return s.answer(a, b);
  const std::u16string x = TextOf(s.list, a, s.column);
  const std::u16string y = TextOf(s.list, b, s.column);
  for (auto [index, text] : {std::pair{a, &x}, std::pair{b, &y}}) {
    // The range is checked before the index is used, so a wrong index, or a Sorter whose
    // `textAtStart` was never filled, counts as a misread and does not read outside the vector.
    if (index < 0 || index >= static_cast<LPARAM>(s.textAtStart.size()) || s.textAtStart[index] != *text) ++s.misreads;
  }
  return x < y ? -1 : (x == y ? 0 : 1);
}

// The same steps as CompareRows, but the arguments are group ids. The default order is descending,
// so groups added as 8, 7, 9 must end as 9, 8, 7, which a sort that does nothing cannot produce.
int CALLBACK CompareGroups(int a, int b, void* context) {
  Sorter& s = *static_cast<Sorter*>(context);
  ++s.calls;
  s.pairs.emplace_back(a, b);
  if (s.during) s.during(s);
  if (s.answer) return s.answer(a, b);
  return a < b ? 1 : (a == b ? 0 : -1);  // descending ids
}

class ListViewSort : public ListViewTest {
 protected:
  // The handle can be copied only once the list exists. A test that assigns a new Sorter{} loses
  // it and must set it again if its comparator sends messages.
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
    m_Sorter.list = list_;
  }

  // Rows named by `cities`, each with the state "S<city>", item data 100 + its
  // position, and the given group ids (-1 = none).
  void AddPlaces(const std::vector<std::u16string>& cities, const std::vector<int>& groups = {}) {
    // Rows go in at positions 0, 1, 2 and so on, so the list must be empty beforehand: rows
    // already there would be pushed behind the new ones.
    for (size_t i = 0; i < cities.size(); ++i) {
      // A copy, because pszText is a pointer to non-const text.
      std::u16string city = cities[i];
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_GROUPID;
      item.iItem = static_cast<int>(i);
      item.pszText = city.data();
      item.lParam = static_cast<LPARAM>(100 + i);
      // Rows beyond the end of `groups` get -1. The tests name ids here before AddGroup creates
      // the groups themselves.
      item.iGroupId = i < groups.size() ? groups[i] : -1;
      Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      SetCell(static_cast<int>(i), 1, u"S" + city);
    }
    // The snapshot is read back from the control after the last insertion. Assigning a new
    // Sorter{} later discards it, so such a test must fill it again or set `answer`.
    m_Sorter.textAtStart = Column(0);
  }

  // wParam -1 appends the group, so the groups stand in the order of the calls.
  void AddGroup(int id, const std::u16string& title) {
    std::u16string copy = title;
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    group.mask = LVGF_HEADER | LVGF_GROUPID;
    group.pszHeader = copy.data();
    group.cchHeader = static_cast<int>(copy.size());
    group.iGroupId = id;
    Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group));
  }

  std::vector<std::u16string> Column(int column) {
    std::vector<std::u16string> texts;
    for (int row = 0; row < Send(LVM_GETITEMCOUNT); ++row) texts.push_back(Cell(row, column));
    return texts;
  }

  // Asks by index, so the ids come back in the order in which the control keeps the groups.
  std::vector<int> GroupIds() {
    std::vector<int> ids;
    for (int index = 0; index < Send(LVM_GETGROUPCOUNT); ++index) {
      LVGROUP group{};
      group.cbSize = sizeof(LVGROUP);
      group.mask = LVGF_GROUPID;
      Send(LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
      ids.push_back(group.iGroupId);
    }
    return ids;
  }

  // Asks for no text, so the returned copy holds no pointer into a buffer that has gone.
  LVITEMW Item(int row) {
    LVITEMW item{};
    item.mask = LVIF_PARAM | LVIF_GROUPID | LVIF_STATE;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK;
    item.iItem = row;
    Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item;
  }

  void SetState(int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }

  // The context goes in wParam and the comparator in lParam. LVM_SORTGROUPS below takes them the
  // other way round, and the casts would hide a mix-up from the compiler.
  LRESULT SortRowsByIndex() {
    return Send(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&m_Sorter), reinterpret_cast<LPARAM>(&CompareRows));
  }
  LRESULT SortGroups() {
    return Send(LVM_SORTGROUPS, reinterpret_cast<WPARAM>(&CompareGroups), reinterpret_cast<LPARAM>(&m_Sorter));
  }

  Sorter m_Sorter;
};

// The five names start with different letters, so their order is decided by the first character
// and no two rows compare as equal.
const std::vector<std::u16string> kCities = {u"Odense", u"Aarhus", u"Malmoe", u"Copenhagen", u"Bergen"};
const std::vector<std::u16string> kSorted = {u"Aarhus", u"Bergen", u"Copenhagen", u"Malmoe", u"Odense"};

TEST_F(ListViewSort, RowSortHandsPositionsFromBeforeTheSortAndMovesWholeRows) {
  // Switched on before the rows are added, so that each row starts with state image 1, the
  // unchecked box.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  AddPlaces(kCities, {7, 8, 7, 9, -1});
  SetState(2, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);               // Malmoe checked
  SetState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // Copenhagen selected
  ASSERT_EQ(SortRowsByIndex(), TRUE);

  // Without a single call the checks on `misreads` and `pairs` would pass without testing
  // anything.
  EXPECT_GT(m_Sorter.calls, 0);
  EXPECT_EQ(m_Sorter.misreads, 0);  // every index read the row it named at the start
  for (auto [a, b] : m_Sorter.pairs) {
    EXPECT_TRUE(a >= 0 && a < 5 && b >= 0 && b < 5 && a != b) << a << " " << b;
  }
  EXPECT_EQ(Column(0), kSorted);
  // Sorted row 0 is Aarhus, which stood at position 1. It must therefore still carry item data 101
  // and group 8.
  const int startPosition[] = {1, 4, 3, 2, 0};  // where each sorted row stood
  const int startGroup[] = {7, 8, 7, 9, -1};
  for (int row = 0; row < 5; ++row) {
    const int from = startPosition[row];
    EXPECT_EQ(Cell(row, 1), u"S" + kSorted[row]) << row;
    const LVITEMW item = Item(row);
    EXPECT_EQ(item.lParam, 100 + from) << row;
    EXPECT_EQ(item.iGroupId, startGroup[from]) << row;
    // The state image index sits in the state's bits 12 to 15. After the shift 1 means unchecked
    // and 2 checked.
    EXPECT_EQ((item.state & LVIS_STATEIMAGEMASK) >> 12, kSorted[row] == u"Malmoe" ? 2u : 1u) << row;
    const UINT marks = kSorted[row] == u"Copenhagen" ? (LVIS_SELECTED | LVIS_FOCUSED) : 0u;
    EXPECT_EQ(item.state & (LVIS_SELECTED | LVIS_FOCUSED), marks) << row;
  }
  // Copenhagen moved from position 3 to 2, and focus and selection must follow the row instead of
  // staying at position 3.
  EXPECT_EQ(Focused(), 2);
  EXPECT_EQ(Selected(), std::vector<int>({2}));

  // LVM_SORTITEMS hands the rows' item data instead of their positions.
  m_Sorter = Sorter{};
  // With `answer` set, the values 100 to 104 are never used as row indexes, and the null list
  // handle of the new Sorter is never needed.
  m_Sorter.answer = [](LPARAM a, LPARAM b) { return a < b ? -1 : (a == b ? 0 : 1); };
  ASSERT_EQ(Send(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&m_Sorter), reinterpret_cast<LPARAM>(&CompareRows)), TRUE);
  for (auto [a, b] : m_Sorter.pairs) EXPECT_TRUE(a >= 100 && a < 105 && b >= 100 && b < 105) << a << " " << b;
  EXPECT_EQ(Column(0), kCities);  // item data order is the insertion order
}

TEST_F(ListViewSort, GroupSortReordersGroupsByTheComparatorAndLeavesRowsAlone) {
  AddPlaces(kCities, {7, 8, 7, 9, 8});
  for (int id : {8, 7, 9}) AddGroup(id, u"group");
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  EXPECT_EQ(Send(LVM_SORTGROUPS, 0, reinterpret_cast<LPARAM>(&m_Sorter)), 0);  // no comparator
  EXPECT_EQ(GroupIds(), (std::vector<int>{8, 7, 9}));

  ASSERT_NE(SortGroups(), 0);
  EXPECT_EQ(GroupIds(), (std::vector<int>{9, 8, 7}));
  // These are ids, not positions: a sort handing out 0, 1 and 2 would fail here.
  for (auto [a, b] : m_Sorter.pairs) {
    EXPECT_TRUE((a == 7 || a == 8 || a == 9) && (b == 7 || b == 8 || b == 9) && a != b) << a << " " << b;
  }
  EXPECT_EQ(Column(0), kCities);
  // Copenhagen is still row 3 and still in group 9, although that group has moved to the front.
  EXPECT_EQ(Item(3).iGroupId, 9);
  // A group changed by the comparator keeps the change.
  m_Sorter.during = [](Sorter& s) {
    // The string ends with each call, so the header read after the sort has to come from the
    // control's own copy.
    std::u16string title = u"renamed";
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    group.mask = LVGF_HEADER;
    group.pszHeader = title.data();
    // wParam names the group by its id, so the message reaches group 7 wherever the sort has put
    // it.
    SendMessageW(s.list, LVM_SETGROUPINFO, 7, reinterpret_cast<LPARAM>(&group));
  };
  m_Sorter.answer = [](LPARAM a, LPARAM b) { return a < b ? -1 : (a == b ? 0 : 1); };
  ASSERT_NE(SortGroups(), 0);
  EXPECT_EQ(GroupIds(), (std::vector<int>{7, 8, 9}));
  LVGROUP info{};
  info.cbSize = sizeof(LVGROUP);
  info.mask = LVGF_HEADER;
  // No buffer is passed in; the control is expected to set pszHeader to text it holds itself.
  Send(LVM_GETGROUPINFO, 7, reinterpret_cast<LPARAM>(&info));
  ASSERT_NE(info.pszHeader, nullptr);
  EXPECT_EQ(std::u16string(info.pszHeader), u"renamed");
}

// A message the comparator sends to its own control during the sort, and the
// answer it must get. While a sort runs, nothing that would add, remove or
// reorder the rows or groups is carried out, so the indexes and ids the sort
// hands out stay true to the end.
struct ReentryCase {
  const char* what;
  // Picks the outer sort: SortGroups when true, SortRowsByIndex when false.
  bool groupSort;
  std::function<LRESULT(Sorter&)> send;
  // Every call of the comparator must get this answer, not just the first.
  LRESULT expected;
};

// Inserts at index 0, where a row that got in would shift every position the sort still has to
// hand out.
LRESULT InsertRow(HWND list) {
  std::u16string text = u"Intruder";
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = 0;
  item.pszText = text.data();
  return SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

LRESULT InsertGroup(HWND list, int id) {
  LVGROUP group{};
  group.cbSize = sizeof(LVGROUP);
  group.mask = LVGF_GROUPID;
  group.iGroupId = id;
  return SendMessageW(list, LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group));
}

// A nested sort of the rows, or of the groups, with a comparator of its own.
LRESULT SortRowsAgain(Sorter& s) {
  // A separate context keeps a nested sort from adding to the outer one's counts. It has no
  // `during`, so its comparator could not start a further sort.
  Sorter inner;
  inner.list = s.list;
  return SendMessageW(s.list, LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&inner),
                      reinterpret_cast<LPARAM>(&CompareRows));
}
LRESULT SortGroupsAgain(Sorter& s) {
  Sorter inner;
  return SendMessageW(s.list, LVM_SORTGROUPS, reinterpret_cast<WPARAM>(&CompareGroups),
                      reinterpret_cast<LPARAM>(&inner));
}

TEST_F(ListViewSort, MessagesFromTheComparatorCannotChangeWhatIsBeingSorted) {
  const ReentryCase cases[] = {
      {"delete a row", false, [](Sorter& s) { return SendMessageW(s.list, LVM_DELETEITEM, 0, 0); }, FALSE},
      {"insert a row", false, [](Sorter& s) { return InsertRow(s.list); }, -1},
      {"delete all rows", false, [](Sorter& s) { return SendMessageW(s.list, LVM_DELETEALLITEMS, 0, 0); }, FALSE},
      {"delete and insert", false,
       [](Sorter& s) {
         // The deletion's answer is dropped and only the insertion's is checked. Had both been
         // carried out, the count would still be five, so the texts checked after the sort matter
         // here.
         SendMessageW(s.list, LVM_DELETEITEM, 1, 0);
         return InsertRow(s.list);
       },
       -1},
      {"sort rows again", false,
       SortRowsAgain,
       FALSE},
      {"sort groups inside a row sort", false,
       SortGroupsAgain,
       0},
      {"sort groups again", true,
       SortGroupsAgain,
       0},
      {"sort rows inside a group sort", true,
       SortRowsAgain,
       FALSE},
      {"remove a group", true, [](Sorter& s) { return SendMessageW(s.list, LVM_REMOVEGROUP, 8, 0); }, -1},
      {"insert a group", true, [](Sorter& s) { return InsertGroup(s.list, 42); }, -1},
      {"delete a row in a group sort", true, [](Sorter& s) { return SendMessageW(s.list, LVM_DELETEITEM, 0, 0); },
       FALSE},
  };
  for (const ReentryCase& c : cases) {
    // Each case starts from the same five rows and three groups, whatever the case before it
    // deleted.
    Send(LVM_DELETEALLITEMS);
    Send(LVM_REMOVEALLGROUPS);
    AddPlaces(kCities, {7, 8, 7, 9, 8});
    for (int id : {8, 7, 9}) AddGroup(id, u"group");
    Send(LVM_ENABLEGROUPVIEW, TRUE);
    // The old `during` refers to the previous round's `answers`, which no longer exists, so it
    // must be gone before the next sort runs.
    m_Sorter = Sorter{};
    m_Sorter.list = list_;
    // The new Sorter dropped the snapshot that AddPlaces took, and without it every argument would
    // count as a misread.
    m_Sorter.textAtStart = kCities;
    std::vector<LRESULT> answers;
    m_Sorter.during = [&](Sorter& s) { answers.push_back(c.send(s)); };
    if (c.groupSort) {
      EXPECT_NE(SortGroups(), 0) << c.what;
      EXPECT_EQ(GroupIds(), (std::vector<int>{9, 8, 7})) << c.what;
      EXPECT_EQ(Column(0), kCities) << c.what;
    } else {
      EXPECT_EQ(SortRowsByIndex(), TRUE) << c.what;
      EXPECT_EQ(Column(0), kSorted) << c.what;
      EXPECT_EQ(GroupIds(), (std::vector<int>{8, 7, 9})) << c.what;
      EXPECT_EQ(m_Sorter.misreads, 0) << c.what;
    }
    // An empty vector would mean that the comparator never ran, and the loop below would check
    // nothing.
    ASSERT_FALSE(answers.empty()) << c.what;
    for (LRESULT answer : answers) EXPECT_EQ(answer, c.expected) << c.what;
    // Once the sort is over the same messages work again.
    EXPECT_EQ(Send(LVM_DELETEITEM, 0), TRUE) << c.what;
    EXPECT_NE(Send(LVM_REMOVEGROUP, 7), -1) << c.what;
    // Five rows less the one just deleted: nothing was added or lost during the sort.
    EXPECT_EQ(Send(LVM_GETITEMCOUNT), 4) << c.what;
  }
}

TEST_F(ListViewSort, ChangesThatKeepRowsAndGroupsInPlaceAreAllowedDuringASort) {
  AddPlaces(kCities, {7, 8, 7, 9, 8});
  // Texts, states and item data may change; each sorted row keeps its change.
  m_Sorter.during = [](Sorter& s) {
    // Makes the changes once, in the first comparison. Rows 0 and 1 are still Odense and Aarhus
    // then, as positions keep their meaning until the sort ends.
    if (s.calls != 1) return;
    std::u16string text = u"Zagreb";
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = text.data();
    SendMessageW(s.list, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));  // Odense's state
    LVITEMW state{};
    state.stateMask = state.state = LVIS_SELECTED;
    SendMessageW(s.list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));  // Aarhus
  };
  ASSERT_EQ(SortRowsByIndex(), TRUE);
  EXPECT_EQ(Column(0), kSorted);
  // Odense went from position 0 to 4 and took its new cell along; Aarhus went from 1 to 0 and is
  // selected there.
  EXPECT_EQ(Cell(4, 1), u"Zagreb");
  EXPECT_EQ(Selected(), std::vector<int>({0}));
}

struct WildCase {
  const char* what;
  std::function<int(LPARAM, LPARAM)> answer;
};

TEST_F(ListViewSort, InconsistentComparatorsStillLeaveEveryRowAndGroupOnce) {
  // A fixed seed gives the same series of answers in every run, so a failure can be repeated.
  std::mt19937 random(5);
  // The last case answers with the limits of int, so a sort that negated INT_MIN or subtracted
  // answers would overflow.
  const WildCase cases[] = {
      {"random", [&](LPARAM, LPARAM) { return static_cast<int>(random() % 3) - 1; }},
      {"always less", [](LPARAM, LPARAM) { return -1; }},
      {"always greater", [](LPARAM, LPARAM) { return 1; }},
      {"huge answers", [](LPARAM a, LPARAM) { return a % 2 ? INT_MIN : INT_MAX; }},
  };
  std::vector<std::u16string> cities;
  // The last characters are consecutive code units from 'A' up, so `cities` is already in sorted
  // order and can be compared directly with the sorted rows below.
  for (int i = 0; i < 60; ++i) cities.push_back(u"city" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  for (const WildCase& c : cases) {
    Send(LVM_DELETEALLITEMS);
    Send(LVM_REMOVEALLGROUPS);
    AddPlaces(cities);
    for (int id = 0; id < 40; ++id) AddGroup(id, u"g");
    m_Sorter = Sorter{};
    m_Sorter.list = list_;
    // Used by both sorts of this round: row positions reach it first, then group ids.
    m_Sorter.answer = c.answer;
    EXPECT_EQ(SortRowsByIndex(), TRUE) << c.what;
    std::vector<std::u16string> rows = Column(0);
    // With such answers no particular order can be expected. Sorting the result leaves only the
    // question whether each row is there exactly once.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, cities) << c.what;
    for (int row = 0; row < 60; ++row) EXPECT_EQ(Cell(row, 1), u"S" + Cell(row, 0)) << c.what;

    EXPECT_NE(SortGroups(), 0) << c.what;
    std::vector<int> ids = GroupIds();
    std::sort(ids.begin(), ids.end());
    // Stops the test on a wrong size, because the loop below indexes up to 39.
    ASSERT_EQ(ids.size(), 40u) << c.what;
    for (int id = 0; id < 40; ++id) EXPECT_EQ(ids[id], id) << c.what;
  }
}

TEST_F(ListViewSort, DestroyingTheControlFromTheComparatorEndsTheSort) {
  for (bool groups : {false, true}) {
    // Each round needs a new control, since the comparator destroys the one it sorts.
    CreateList();
    m_Sorter = Sorter{};
    m_Sorter.list = list_;
    AddPlaces(kCities, {7, 8, 7, 9, 8});
    for (int id : {8, 7, 9}) AddGroup(id, u"group");
    m_Sorter.during = [](Sorter& s) {
      // The check avoids a second destruction if the sort wrongly goes on, which then shows up in
      // `calls`.
      if (IsWindow(s.list)) DestroyWindow(s.list);
    };
    // Both sorts report failure with 0 once their control has gone.
    EXPECT_EQ(groups ? SortGroups() : SortRowsByIndex(), 0) << groups;
    EXPECT_FALSE(IsWindow(list_));
    EXPECT_EQ(m_Sorter.calls, 1) << "comparisons went on after the control was gone";
    rt::testing::PumpUntilIdle();
  }
}

}  // namespace
}  // namespace listview_test
