// List-view messages answered by value: finding rows, the view and what
// depends on it, item ids, hovering, the selected column, the next row by
// index, scroll notifications, counts per page, column widths, sorted
// insertion and list view's rows.
#include "listview_fixture.h"
#include "message_sequence.h"

namespace listview_test {
namespace {

using test_support::MatchesSequence;
using test_support::Notify;

// Make stores each new control in list_ without destroying the one before, so a test that wants a
// second list destroys the first itself.
class ListViewMessages : public ListViewTest {
 protected:
  HWND Make(DWORD style) {
    list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 150, parent_,
                            reinterpret_cast<HMENU>(1002), nullptr, nullptr);
    return list_;
  }
  // Clears the mask's bits, then sets the given ones, so a mask of 0 only adds. SetWindowLongW
  // sends the style-change messages, from which the control learns of its new type.
  void SetStyleBits(DWORD mask, DWORD bits) {
    SetWindowLongW(list_, GWL_STYLE, (GetWindowLongW(list_, GWL_STYLE) & ~mask) | bits);
  }
  // The start row itself is skipped, so the default of -1 lets row 0 match too.
  int Find(UINT flags, const char16_t* text, int start = -1) {
    LVFINDINFOW find{};
    find.flags = flags;
    find.psz = text;
    return static_cast<int>(Send(LVM_FINDITEMW, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(&find)));
  }
};

TEST_F(ListViewMessages, FindItemComparesWholeTextsOrTheirBeginnings) {
  Make(LVS_REPORT);
  AddColumn(u"a", 100);
  AddRow(u"foo");
  struct Case {
    UINT flags;
    const char16_t* text;
    int found;
  };
  // LVFI_PARTIAL and LVFI_SUBSTRING each work without LVFI_STRING and match from the beginning of
  // the text: "fo" finds "foo", "oo" doesn't. Case is ignored.
  const Case cases[] = {
      {LVFI_STRING, u"foo", 0},      {LVFI_STRING | LVFI_PARTIAL, u"foo", 0}, {LVFI_PARTIAL, u"foo", 0},
      {LVFI_STRING | LVFI_PARTIAL, u"fo", 0}, {LVFI_STRING, u"fo", -1},        {LVFI_PARTIAL, u"fo", 0},
      {LVFI_PARTIAL, u"oo", -1},     {LVFI_SUBSTRING, u"fo", 0},              {LVFI_STRING, u"FOO", 0},
  };
  // The failure message copies three units of each text, so a text here needs at least two
  // characters: "fo" brings its terminator along.
  for (const Case& c : cases)
    EXPECT_EQ(Find(c.flags, c.text), c.found) << "flags " << c.flags << " text " << std::string(c.text, c.text + 3);
  // The search starts after the start row and wraps only when asked.
  AddRow(u"foo");
  EXPECT_EQ(Find(LVFI_STRING, u"foo", 0), 1);
  EXPECT_EQ(Find(LVFI_STRING, u"foo", 1), -1);
  EXPECT_EQ(Find(LVFI_STRING | LVFI_WRAP, u"foo", 1), 0);
  // With LVFI_PARAM the rows' lParam is compared instead of the text, so psz can stay null.
  LVFINDINFOW byParam{};
  byParam.flags = LVFI_PARAM;
  byParam.lParam = 0;
  EXPECT_EQ(Send(LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&byParam)), 0);
}

// The view follows the type bits of the style; LVM_SETVIEW leaves the style
// alone; the origin and view rectangle exist in the icon views.
TEST_F(ListViewMessages, ViewOriginAndViewRectByView) {
  Make(LVS_REPORT);
  struct Case {
    DWORD type;
    DWORD view;
    BOOL origin;
  };
  // The list starts in report view, so the first case is a real change. The last one puts report
  // view back, which the rectangle checks below rely on.
  const Case cases[] = {{LVS_ICON, LV_VIEW_ICON, TRUE},
                        {LVS_SMALLICON, LV_VIEW_SMALLICON, TRUE},
                        {LVS_LIST, LV_VIEW_LIST, FALSE},
                        {LVS_REPORT, LV_VIEW_DETAILS, FALSE}};
  for (const Case& c : cases) {
    SetStyleBits(LVS_TYPEMASK, c.type);
    EXPECT_EQ(static_cast<DWORD>(Send(LVM_GETVIEW)), c.view);
    POINT origin{};
    EXPECT_EQ(Send(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin)), c.origin) << "type " << c.type;
  }
  // Seeded with -1 so that a zero found later is one the control wrote.
  RECT rect{-1, -1, -1, -1};
  EXPECT_TRUE(Send(LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(&rect)));
  AddColumn(u"a", 100);
  AddColumn(u"b", 120);
  AddRow(u"foo");
  EXPECT_TRUE(Send(LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 0);
  EXPECT_EQ(rect.bottom, 0);
  SetStyleBits(LVS_TYPEMASK, LVS_ICON);
  EXPECT_TRUE(Send(LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_GT(rect.right, 0);
  EXPECT_GT(rect.bottom, 0);

  // LVM_SETVIEW: the style stays; a style change that keeps the type bits keeps the view.
  SetStyleBits(LVS_TYPEMASK, LVS_REPORT);
  EXPECT_EQ(Send(LVM_SETVIEW, LV_VIEW_LIST), 1);
  EXPECT_EQ(GetWindowLongW(list_, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_EQ(Send(LVM_GETVIEW), LV_VIEW_LIST);
  // The type bits still say report while LVM_SETVIEW has chosen list view. A control that worked
  // out its view afresh at each style change would fall back to details here.
  SetStyleBits(0, LVS_SHOWSELALWAYS);
  EXPECT_EQ(Send(LVM_GETVIEW), LV_VIEW_LIST);
}

// Ids are handed out in order of insertion and not used again. The first two rows get 0 and 1;
// once row 0 is deleted, "third" gets 2, so index 0 maps to id 1 and index 1 to id 2.
TEST_F(ListViewMessages, ItemIdsStayWithTheirRows) {
  Make(LVS_REPORT);
  AddColumn(u"a", 100);
  EXPECT_EQ(Send(LVM_MAPINDEXTOID, 0), -1) << "empty list";
  AddRow(u"first");
  AddRow(u"second");
  EXPECT_EQ(Send(LVM_MAPINDEXTOID, 0), 0);
  EXPECT_EQ(Send(LVM_MAPINDEXTOID, 1), 1);
  ASSERT_TRUE(Send(LVM_DELETEITEM, 0));
  AddRow(u"third");
  struct Case {
    UINT msg;
    int value, answer;
  };
  // Index 2 is one past the last row and id 0 belonged to the deleted row, so both answer -1, as
  // -1 itself does.
  const Case cases[] = {{LVM_MAPINDEXTOID, 0, 1}, {LVM_MAPINDEXTOID, 1, 2}, {LVM_MAPINDEXTOID, -1, -1},
                        {LVM_MAPINDEXTOID, 2, -1}, {LVM_MAPIDTOINDEX, 1, 0}, {LVM_MAPIDTOINDEX, 2, 1},
                        {LVM_MAPIDTOINDEX, 0, -1}, {LVM_MAPIDTOINDEX, -1, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(Send(c.msg, static_cast<WPARAM>(c.value)), c.answer) << "message " << c.msg << " with " << c.value;
  DestroyWindow(list_);
  Make(LVS_REPORT | LVS_OWNERDATA);
  EXPECT_EQ(Send(LVM_MAPINDEXTOID, 0), -1);
}

TEST_F(ListViewMessages, HoverAsksTheParentAndHoverSelectionSelects) {
  Make(LVS_REPORT);
  // The answer is the previous time, which is HOVER_DEFAULT on a new list. Both sides are cast to
  // DWORD so that the width and sign of LRESULT don't matter.
  EXPECT_EQ(static_cast<DWORD>(Send(LVM_SETHOVERTIME, 0, 500)), static_cast<DWORD>(HOVER_DEFAULT));
  EXPECT_EQ(Send(LVM_GETHOVERTIME), 500);
  // Whatever the parent replies to NM_HOVER, the control answers 0 and sends the same two
  // messages, WM_GETDLGCODE first.
  for (LRESULT parentAnswer : {0, 1}) {
    answer_ = [parentAnswer](const Notice&) { return parentAnswer; };
    ClearRecords();
    EXPECT_EQ(Send(WM_MOUSEHOVER, 0, MAKELPARAM(1, 1)), 0);
    EXPECT_TRUE(MatchesSequence(
        parentWindow_.log.Where([](const Message& m) { return m.msg == WM_GETDLGCODE || m.msg == WM_NOTIFY; }),
        {WM_GETDLGCODE, Notify(NM_HOVER)}));
  }
  // The last round left a reply of 1 in place, and a nonzero reply to NM_HOVER stops the control's
  // own hover handling, which the selection below depends on.
  answer_ = nullptr;
  DestroyWindow(list_);

  // One-click activation in list view: moving the mouse starts tracking it,
  // and resting selects the row under it.
  Make(LVS_LIST);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_ONECLICKACTIVATE, LVS_EX_ONECLICKACTIVATE);
  AddRow(u"foo");
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  // TME_QUERY starts nothing: it fills the structure with the tracking now in force.
  TRACKMOUSEEVENT query{};
  query.cbSize = sizeof(query);
  query.dwFlags = TME_QUERY;
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.hwndTrack, list_);
  EXPECT_TRUE(query.dwFlags & TME_LEAVE);
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 0);
  // Sent directly, so the test needn't wait for the hover time to pass. The count of 0 just before
  // shows that moving alone selects nothing.
  Send(WM_MOUSEHOVER, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(Send(LVM_GETSELECTEDCOUNT), 1);
}

TEST_F(ListViewMessages, SelectedColumnNextIndexAndScrollNotifications) {
  for (DWORD view : {static_cast<DWORD>(LVS_REPORT), static_cast<DWORD>(LVS_ICON)}) {
    Make(view);
    EXPECT_EQ(Send(LVM_GETSELECTEDCOLUMN), -1);
    // The list has no columns here, so not even 100 names one, yet each value is read back as it
    // was set.
    for (int value : {-100, 100, -1}) {
      EXPECT_EQ(Send(LVM_SETSELECTEDCOLUMN, static_cast<WPARAM>(value)), 1);
      EXPECT_EQ(Send(LVM_GETSELECTEDCOLUMN), value) << "kept unchecked";
    }
    DestroyWindow(list_);
  }

  Make(LVS_REPORT);
  AddColumn(u"a", 100);
  AddRow(u"one");
  AddRow(u"two");
  EXPECT_FALSE(Send(LVM_GETNEXTITEMINDEX, 0, LVNI_ALL));
  // The structure is both input and output: each call goes on from the row the last one wrote. It
  // runs from -1 to 0, then 1, then back to -1 with FALSE.
  LVITEMINDEX index{-1, 0};
  const int expected[] = {0, 1, -1};
  for (int e : expected) {
    EXPECT_EQ(Send(LVM_GETNEXTITEMINDEX, reinterpret_cast<WPARAM>(&index), LVNI_ALL), e >= 0 ? TRUE : FALSE);
    EXPECT_EQ(index.iItem, e);
  }

  // Even a scroll by nothing sends the begin and end pair. In NMLVSCROLL dx lies right after the
  // header, where NMLISTVIEW has iItem, so the notice's item is compared with dx.
  for (POINT by : {POINT{0, 0}, POINT{1, 0}, POINT{1, 1}}) {
    ClearRecords();
    EXPECT_TRUE(Send(LVM_SCROLL, static_cast<WPARAM>(by.x), by.y));
    EXPECT_TRUE(MatchesSequence(parentWindow_.log.Notifications(),
                                {Notify(LVN_BEGINSCROLL), Notify(LVN_ENDSCROLL)}));
    for (const Notice& n : NoticesOf(LVN_BEGINSCROLL)) EXPECT_EQ(n.item, by.x) << "dx";
  }
}

// Stands in front of the list-view's own procedure, looked up once from its class. Answering 0 to
// WM_CREATE lets the creation succeed, so the window lives on and later messages reach a list-view
// that was not set up by it.
LRESULT CALLBACK WithoutCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  static WNDPROC listView = [] {
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    GetClassInfoExW(nullptr, WC_LISTVIEWW, &info);
    return info.lpfnWndProc;
  }();
  if (msg == WM_CREATE) return 0;  // the list-view never hears of its creation
  return CallWindowProcW(listView, hwnd, msg, wParam, lParam);
}

TEST_F(ListViewMessages, CountPerPageAndColumnWidths) {
  Make(LVS_ICON);
  EXPECT_EQ(Send(LVM_GETCOUNTPERPAGE), 0);
  AddRows(10);
  EXPECT_EQ(Send(LVM_GETCOUNTPERPAGE), 10) << "every item, in the icon views";
  DestroyWindow(list_);
  Make(LVS_REPORT);
  AddColumn(u"a", 100);
  // Measured while empty and compared again with ten rows: in report view the count depends on the
  // room, not on the rows.
  const LRESULT perPage = Send(LVM_GETCOUNTPERPAGE);
  EXPECT_GT(perPage, 0);
  AddRows(10);
  EXPECT_EQ(Send(LVM_GETCOUNTPERPAGE), perPage);
  // The mask is 0, so no width is given and the control has to choose one.
  LVCOLUMNW bare{};
  ASSERT_EQ(Send(LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&bare)), 1);
  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 1), 10) << "a column inserted without a width";
  DestroyWindow(list_);

  {
    // Window bytes come from a window's class, not from its procedure, so this class has to
    // reserve a pointer's worth itself.
    test_support::ScopedWindowClass withoutCreate(&WithoutCreate, test_support::ClassLook().WindowExtra(sizeof(void*)),
                                                  u"ListViewWithoutCreate");
    HWND uncreated = withoutCreate.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, {0, 0, 200, 150}, parent_);
    ASSERT_NE(uncreated, nullptr);
    EXPECT_EQ(SendMessageW(uncreated, LVM_GETCOUNTPERPAGE, 0, 0), 0);
    DestroyWindow(uncreated);
  }

  // List view: the one width every column of items shares.
  Make(LVS_LIST);
  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 0), 8);
  AddRow(u"x");
  RECT row = ItemRect(0);
  // The width grows with the row height: a row 17 pixels high asks for at least 6 * 16 = 96.
  EXPECT_GE(Send(LVM_GETCOLUMNWIDTH, 0), 6 * (row.bottom - row.top - 1));
}

TEST_F(ListViewMessages, SortedInsertionWalksTheCurrentOrder) {
  Make(LVS_REPORT);
  AddColumn(u"a", 100);
  AddRow(u"B");
  AddRow(u"C");
  AddRow(u"A");
  // Turning the style on doesn't sort the rows already there: "A" stays behind "C" to the end.
  SetStyleBits(0, LVS_SORTASCENDING);
  // No text sorts after "D", so it goes last, at 3. "0" asks for 4 but lands at 0, because "B"
  // already sorts after it.
  EXPECT_EQ(AddRow(u"D", 3), 3);
  EXPECT_EQ(AddRow(u"0", 4), 0) << "before the first row whose text sorts after it";
  std::vector<std::u16string> texts;
  for (int i = 0; i < 5; ++i) texts.push_back(Cell(i, 0));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"0", u"B", u"C", u"A", u"D"}));
}

TEST_F(ListViewMessages, ListViewRowsStartAtTheTopWithoutAHeader) {
  Make(LVS_LIST);
  EXPECT_EQ(Send(LVM_GETHEADER), 0);
  int order[2] = {};
  // Without a header there is no column order to report, so the call fails.
  EXPECT_EQ(Send(LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(order)), 0);
  AddRow(u"");
  RECT label = ItemRect(0, LVIR_LABEL);
  EXPECT_EQ(label.left, 0);
  EXPECT_EQ(label.top, 0);
  EXPECT_GE(label.right - label.left, 5 * (label.bottom - label.top)) << "an empty label still has room";
}

}  // namespace
}  // namespace listview_test
