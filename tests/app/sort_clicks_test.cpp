// Header clicks in the running main dialog, as real mouse input on the
// header of the headless host: sorting the groups (group view on) or the
// rows (group view off), the remembered column and direction, the sort
// arrow, and header drags and divider resizes that must not sort.
//
// The dialog runs its own modal loop; a test is a script of steps run one
// per few idle turns, so the input a step queues is handled before the next
// step looks at the result.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GroupListCtrl.h"
#include "TovrellDlg.h"
#include "resource.h"
#include "runtime_testing.h"
#include "list_reading.h"
#include "message_recorder.h"

namespace {

using app_test::CellText;
using app_test::GroupHeadersInOrder;

using Texts = std::vector<std::u16string>;

// The running dialog as the steps see it.
struct Session {
  HWND dialog = nullptr;
  HWND list = nullptr;
  HWND header = nullptr;
  CTovrell* control = nullptr;
};

using Step = std::function<void(Session&)>;

constexpr int kTurnsPerStep = 3;

// Runs the main dialog and the steps in order; ends it after the last one.
// False when the dialog did not run every step.
bool RunScript(const std::vector<Step>& steps) {
  CTovrellDlg dialog;
  size_t next = 0;
  int turn = 0;
  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
    if (++turn > 50 + static_cast<int>(steps.size()) * kTurnsPerStep * 4) {
      ::EndDialog(hwnd, -2);
      return;
    }
    if (turn % kTurnsPerStep != 0) return;
    if (next == steps.size()) {
      ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
      ++next;
      return;
    }
    if (next > steps.size()) return;
    Session session;
    session.dialog = hwnd;
    session.list = ::GetDlgItem(hwnd, IDC_GROUP_LIST);
    session.header = reinterpret_cast<HWND>(::SendMessageW(session.list, LVM_GETHEADER, 0, 0));
    session.control = dynamic_cast<CTovrell*>(CWnd::FromHandlePermanent(session.list));
    steps[next++](session);
  });
  const INT_PTR result = dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  rt::testing::SetMessageHooks(nullptr, nullptr);
  return result == IDCANCEL && next > steps.size();
}

// Screen point inside header item `index` (a column index), `dx` from its centre.
POINT OnHeaderItem(const Session& s, int index, int dx = 0) {
  RECT rect{};
  ::SendMessageW(s.header, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2};
  ::ClientToScreen(s.header, &point);
  return point;
}

Step ClickHeader(int column) {
  return [column](Session& s) { rt::testing::Click(OnHeaderItem(s, column)); };
}

Texts Cities(HWND list) {
  Texts cities;
  for (int row = 0; row < ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row) cities.push_back(CellText(list, row, 0));
  return cities;
}

// The arrow flags of the three header items.
std::vector<int> Arrows(HWND header) {
  std::vector<int> arrows;
  for (int index = 0; index < 3; ++index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    arrows.push_back(item.fmt & (HDF_SORTUP | HDF_SORTDOWN));
  }
  return arrows;
}

std::vector<int> ArrowOn(int column, int arrow) {
  std::vector<int> arrows(3, 0);
  if (column >= 0) arrows[static_cast<size_t>(column)] = arrow;
  return arrows;
}

// Every row still holds its own record (city, state and item data together)
// and, when `column` is not -1, sits in the group titled with its text of
// that column.
void ExpectRows(HWND list, int column, const char* where) {
  const char16_t* records[4][2] = {
      {u"Copenhagen", u"Sjaelland"}, {u"Aarhus", u"Jutland"}, {u"Odense", u"Fyn"}, {u"Malmoe", u"Skaane"}};
  for (int row = 0; row < ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
    LVITEMW item{};
    item.mask = LVIF_GROUPID | LVIF_PARAM;
    item.iItem = row;
    ::SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    ASSERT_TRUE(item.lParam >= 0 && item.lParam < 4) << where;
    EXPECT_EQ(CellText(list, row, 0), records[item.lParam][0]) << where;
    EXPECT_EQ(CellText(list, row, 1), records[item.lParam][1]) << where;
    if (column < 0) continue;
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    group.mask = LVGF_HEADER;
    ASSERT_NE(
        ::SendMessageW(list, LVM_GETGROUPINFO, static_cast<WPARAM>(item.iGroupId), reinterpret_cast<LPARAM>(&group)),
        -1)
        << where << ", row " << row;
    EXPECT_EQ(std::u16string(group.pszHeader ? group.pszHeader : u""), CellText(list, row, column))
        << where << ", row " << row;
  }
}

// What the list shows after a step.
struct Expected {
  bool grouped;
  Texts order;  // group titles in order (grouped), else the cities row by row
  std::vector<int> arrows;
  int groupColumn = 0;  // the column the rows are grouped by (grouped)
};

void Check(const Session& s, const Expected& e, const char* where) {
  const bool grouped = ::SendMessageW(s.list, LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
  EXPECT_EQ(grouped, e.grouped) << where;
  if (e.grouped) {
    EXPECT_EQ(GroupHeadersInOrder(s.list), e.order) << where;
  } else {
    EXPECT_EQ(Cities(s.list), e.order) << where;
  }
  ExpectRows(s.list, e.grouped ? e.groupColumn : -1, where);
  EXPECT_EQ(Arrows(s.header), e.arrows) << where;
}

Step Expect(const Expected& e, const char* where) {
  return [e, where](Session& s) { Check(s, e, where); };
}

// Group view off, as "Disable grouping" leaves it.
Step SwitchGroupingOff() {
  return [](Session& s) {
    ::SendMessageW(s.list, LVM_REMOVEALLGROUPS, 0, 0);
    ::SendMessageW(s.list, LVM_ENABLEGROUPVIEW, FALSE, 0);
  };
}

const Texts kCitiesAscending = {u"Aarhus", u"Copenhagen", u"Malmoe", u"Odense"};
const Texts kCitiesDescending = {u"Odense", u"Malmoe", u"Copenhagen", u"Aarhus"};
const Texts kCitiesAtStart = {u"Copenhagen", u"Aarhus", u"Odense", u"Malmoe"};

// One move of a script: an action (null for none), then what the list shows.
struct Move {
  Step act;
  Expected after;
  const char* where;
};

struct ClickScript {
  const char* name;
  std::vector<Move> moves;
};

TEST(SortClicks, HeaderClicksSortGroupsOrRowsAndMoveTheArrow) {
  const Texts countries = {u"Denmark", u"Sweeden"};
  const Texts countriesDescending = {u"Sweeden", u"Denmark"};
  const ClickScript scripts[] = {
      {"Country twice at start-up",
       {{nullptr, {true, countries, ArrowOn(-1, 0), 2}, "start-up"},
        {ClickHeader(2), {true, countries, ArrowOn(2, HDF_SORTDOWN), 2}, "first click"},
        {ClickHeader(2), {true, countriesDescending, ArrowOn(2, HDF_SORTUP), 2}, "second click"}}},
      {"City while grouped",
       {{ClickHeader(0), {true, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN), 0}, "first click"},
        {ClickHeader(0), {true, kCitiesDescending, ArrowOn(0, HDF_SORTUP), 0}, "second click"}}},
      {"City after Country: the other column starts ascending",
       {{ClickHeader(2), {true, countries, ArrowOn(2, HDF_SORTDOWN), 2}, "Country"},
        {ClickHeader(2), {true, countriesDescending, ArrowOn(2, HDF_SORTUP), 2}, "Country again"},
        {ClickHeader(0), {true, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN), 0}, "City"}}},
      {"City while ungrouped, twice",
       {{SwitchGroupingOff(), {false, kCitiesAtStart, ArrowOn(-1, 0)}, "grouping off"},
        {ClickHeader(0), {false, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN)}, "first click"},
        {ClickHeader(0), {false, kCitiesDescending, ArrowOn(0, HDF_SORTUP)}, "second click"},
        // By State: Fyn (Odense), Jutland (Aarhus), Sjaelland (Copenhagen), Skaane (Malmoe).
        {ClickHeader(1),
         {false, {u"Odense", u"Aarhus", u"Copenhagen", u"Malmoe"}, ArrowOn(1, HDF_SORTDOWN)},
         "State"}}},
      {"a regrouping from elsewhere keeps the remembered column",
       {{ClickHeader(0), {true, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN), 0}, "City"},
        {[](Session& s) {
           ASSERT_NE(s.control, nullptr);
           s.control->RebuildGroups(1);
         },
         {true, {u"Sjaelland", u"Jutland", u"Fyn", u"Skaane"}, ArrowOn(-1, 0), 1},
         "regrouped by State"},
        {ClickHeader(0), {true, kCitiesDescending, ArrowOn(0, HDF_SORTUP), 0}, "City again reverses"}}},
      {"grouping switched off keeps the arrow; the next click reverses the rows",
       {{ClickHeader(0), {true, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN), 0}, "City"},
        // The group sort ordered the groups, not the rows.
        {SwitchGroupingOff(), {false, kCitiesAtStart, ArrowOn(0, HDF_SORTDOWN)}, "grouping off"},
        {ClickHeader(0), {false, kCitiesDescending, ArrowOn(0, HDF_SORTUP)}, "first click"},
        {ClickHeader(0), {false, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN)}, "second click"}}},
  };
  for (const ClickScript& script : scripts) {
    SCOPED_TRACE(script.name);
    std::vector<Step> steps;
    for (const Move& move : script.moves) {
      if (move.act) steps.push_back(move.act);
      steps.push_back(Expect(move.after, move.where));
    }
    EXPECT_TRUE(RunScript(steps));
  }
}

// The list-view messages of one header click, as the list received them.
struct Recorded {
  std::vector<int> groupInfoIds;  // LVM_GETGROUPINFO, from the click to the group sort
  int groupSorts = 0;
  bool clicked = false;
};

void RecordClickMessages(HWND list, Recorded& recorded, rt::testing::MessageHook after = nullptr) {
  rt::testing::SetMessageHooks(
      [list, &recorded](const rt::testing::MessageEvent& e) {
        if (e.msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(e.lParam)->code == LVN_COLUMNCLICK &&
            reinterpret_cast<const NMHDR*>(e.lParam)->hwndFrom == list)
          recorded.clicked = true;
        if (e.hwnd != list || !recorded.clicked) return;
        if (e.msg == LVM_GETGROUPINFO && recorded.groupSorts == 0)
          recorded.groupInfoIds.push_back(static_cast<int>(e.wParam));
        if (e.msg == LVM_SORTGROUPS) ++recorded.groupSorts;
      },
      std::move(after));
}

TEST(SortClicks, AGroupedListWithoutRowsStillAsksForTheGroupSortAndShowsTheArrow) {
  Recorded recorded;
  EXPECT_TRUE(RunScript({
      [&](Session& s) {
        ::SendMessageW(s.list, LVM_DELETEALLITEMS, 0, 0);
        ASSERT_NE(::SendMessageW(s.list, LVM_ISGROUPVIEWENABLED, 0, 0), 0);
        RecordClickMessages(s.list, recorded);
      },
      ClickHeader(0),
      [&](Session& s) {
        EXPECT_TRUE(recorded.clicked);
        EXPECT_EQ(recorded.groupSorts, 1);
        EXPECT_TRUE(recorded.groupInfoIds.empty());                          // no titles collected
        EXPECT_EQ(::SendMessageW(s.list, LVM_ISGROUPVIEWENABLED, 0, 0), 0);  // the regrouping switched it off
        EXPECT_EQ(::SendMessageW(s.list, LVM_GETGROUPCOUNT, 0, 0), 0);
        EXPECT_EQ(Arrows(s.header), ArrowOn(0, HDF_SORTDOWN));
      },
  }));
}

TEST(SortClicks, RowsWithoutAGroupAddNoTitle) {
  // The regrouping puts row 3 (Malmoe) into its group; the hook takes it
  // out again at once, so the sort finds it with group id -1.
  Recorded recorded;
  EXPECT_TRUE(RunScript({
      [&](Session& s) {
        HWND list = s.list;
        RecordClickMessages(list, recorded, [list, &recorded](const rt::testing::MessageEvent& e) {
          if (e.hwnd != list || e.msg != LVM_SETITEMW || !recorded.clicked) return;
          const LVITEMW* item = reinterpret_cast<const LVITEMW*>(e.lParam);
          if (!(item->mask & LVIF_GROUPID) || item->iItem != 3 || item->iGroupId == -1) return;
          LVITEMW none{};
          none.mask = LVIF_GROUPID;
          none.iItem = 3;
          none.iGroupId = -1;
          ::SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&none));
        });
      },
      ClickHeader(0),
      [&](Session& s) {
        rt::testing::SetMessageHooks(nullptr, nullptr);
        EXPECT_EQ(recorded.groupSorts, 1);
        // Titles are asked for the groups of rows 0 to 2 only, once each.
        std::vector<int> asked = recorded.groupInfoIds;
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
        // The Malmoe group (id 3) got no title, so it compares as empty: first.
        EXPECT_EQ(GroupHeadersInOrder(s.list), (Texts{u"Malmoe", u"Aarhus", u"Copenhagen", u"Odense"}));
        EXPECT_EQ(Arrows(s.header), ArrowOn(0, HDF_SORTDOWN));
      },
  }));
}

TEST(SortClicks, DragAndDividerResizeDoNotSortAndAMovedColumnSortsByItsIndex) {
  // Every LVN_COLUMNCLICK from the dialog's list to its parent, with its
  // iSubItem, once the script knows the list.
  HWND clickedList = nullptr;
  test_support::HookRecorder columnClicks([&clickedList](const rt::testing::MessageEvent& e) {
    if (e.msg != WM_NOTIFY || !clickedList) return false;
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(e.lParam);
    return hdr->code == LVN_COLUMNCLICK && hdr->hwndFrom == clickedList && ::GetParent(clickedList) == e.hwnd;
  });
  columnClicks.log.capture = [](test_support::Message& m) {
    m.detail = reinterpret_cast<const NMLISTVIEW*>(m.lParam)->iSubItem;
  };
  auto clickedColumns = [&columnClicks] {
    std::vector<int> columns;
    for (const test_support::Message& m : columnClicks.log.All()) columns.push_back(m.Detail<int>());
    return columns;
  };
  int cityWidth = 0;
  EXPECT_TRUE(RunScript({
      [&](Session& s) {
        clickedList = s.list;
        // Drag "Country" to the left end.
        rt::testing::MouseMove(OnHeaderItem(s, 2));
        rt::testing::MouseDown(OnHeaderItem(s, 2));
      },
      [](Session& s) {
        rt::testing::MouseMove(OnHeaderItem(s, 2, -20));
        rt::testing::MouseMove(OnHeaderItem(s, 0, -40));
      },
      [](Session& s) { rt::testing::MouseUp(OnHeaderItem(s, 0, -40)); },
      [&](Session& s) {
        int order[3] = {};
        ASSERT_TRUE(::SendMessageW(s.list, LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
        EXPECT_EQ(std::vector<int>(order, order + 3), (std::vector<int>{2, 0, 1}));
        EXPECT_TRUE(clickedColumns().empty());
        Check(s, {true, {u"Denmark", u"Sweeden"}, ArrowOn(-1, 0), 2}, "after the drag");
        cityWidth = static_cast<int>(::SendMessageW(s.list, LVM_GETCOLUMNWIDTH, 0, 0));
        // Widen "City" by its right divider.
        RECT rect{};
        ::SendMessageW(s.header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
        POINT divider{rect.right + 1, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(s.header, &divider);
        rt::testing::MouseMove(divider);
        rt::testing::MouseDown(divider);
      },
      [](Session& s) {
        RECT rect{};
        ::SendMessageW(s.header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
        POINT divider{rect.right + 31, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(s.header, &divider);
        rt::testing::MouseMove(divider);
        rt::testing::MouseUp(divider);
      },
      [&](Session& s) {
        EXPECT_EQ(::SendMessageW(s.list, LVM_GETCOLUMNWIDTH, 0, 0), cityWidth + 30);
        EXPECT_TRUE(clickedColumns().empty());
        Check(s, {true, {u"Denmark", u"Sweeden"}, ArrowOn(-1, 0), 2}, "after the resize");
      },
      // "Country" now stands first; a click on it names column 2.
      ClickHeader(2),
      [&](Session& s) {
        EXPECT_EQ(clickedColumns(), (std::vector<int>{2}));
        Check(s, {true, {u"Denmark", u"Sweeden"}, ArrowOn(2, HDF_SORTDOWN), 2}, "Country clicked");
      },
      ClickHeader(0),
      [&](Session& s) {
        EXPECT_EQ(clickedColumns(), (std::vector<int>{2, 0}));
        Check(s, {true, kCitiesAscending, ArrowOn(0, HDF_SORTDOWN), 0}, "City clicked");
      },
  }));
}

}  // namespace
