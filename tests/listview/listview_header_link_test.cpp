// The list-view and its header: which header notifications reach the
// list-view's parent (none for changes the program makes through column
// messages), and when the header is made.
#include "listview_fixture.h"
#include "message_sequence.h"

namespace listview_test {
namespace {

using test_support::AnyNumber;
using test_support::MatchesSequence;
using test_support::Expected;
using test_support::Notify;

class ListViewHeaderLink : public ListViewTest {
 protected:
  // Asks whatever window list_ holds at that moment, so the answer is null while that list-view
  // has no header, and a handle kept from an earlier list-view must not be reused.
  HWND Header() { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
  // Codes in order of arrival since the last ClearRecords(). LVN_GETDISPINFOW is left out because
  // text requests can come with any drawing or measuring and would upset the exact comparisons.
  std::vector<UINT> ParentCodes() {
    std::vector<UINT> codes;
    for (const Notice& n : Notices())
      if (n.code != LVN_GETDISPINFOW) codes.push_back(n.code);
    return codes;
  }
};

TEST_F(ListViewHeaderLink, ColumnMessagesOfTheProgramAreNotPassedOn) {
  CreatePlacesList();
  HWND header = Header();
  // The filter looks at hwndFrom as well as the code's carrier, WM_NOTIFY, so header must be
  // fetched before the recorder is made.
  test_support::HookRecorder toList([&](const rt::testing::MessageEvent& e) {
    return e.hwnd == list_ && e.msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(e.lParam)->hwndFrom == header;
  });
  ClearRecords();
  std::u16string text = u"Town";
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = text.data();
  ASSERT_TRUE(Send(LVM_SETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)));
  // This shows that the header did notify the list-view; without it, an empty parent record could
  // simply mean that nothing was sent.
  EXPECT_TRUE(MatchesSequence(toList.log.All(), {Notify(HDN_ITEMCHANGINGW), Notify(HDN_ITEMCHANGEDW)}))
      << "the header tells the list-view";
  EXPECT_TRUE(ParentCodes().empty()) << "the list-view keeps it to itself";
  // The records are not cleared in between, so the second emptiness check covers the text change
  // and the width change together.
  ASSERT_TRUE(Send(LVM_SETCOLUMNWIDTH, 1, 120));
  EXPECT_TRUE(ParentCodes().empty());
  EXPECT_EQ(Send(LVM_GETCOLUMNWIDTH, 1), 120);
}

// Header notifications as they arrive at the list-view: what the parent
// receives for each, and what the list-view answers.
struct Forwarding {
  const char* what;
  UINT code;
  // Exact codes in order; an empty list means the parent must hear nothing.
  std::vector<UINT> parentGets;
  // Result of the WM_NOTIFY itself. For HDN_BEGINDRAG, 1 tells the header not to start the drag.
  LRESULT answer;
};

TEST_F(ListViewHeaderLink, WhatTheParentHearsOfEachHeaderNotification) {
  CreatePlacesList();
  HWND header = Header();
  // A click is the one case that yields two notifications: the list-view's own LVN_COLUMNCLICK
  // comes first, then the header's HDN_ITEMCLICKW.
  const Forwarding cases[] = {
      {"changing", HDN_ITEMCHANGINGW, {HDN_ITEMCHANGINGW}, 0},
      {"changed", HDN_ITEMCHANGEDW, {HDN_ITEMCHANGEDW}, 0},
      {"click", HDN_ITEMCLICKW, {LVN_COLUMNCLICK, HDN_ITEMCLICKW}, 0},
      {"double click", HDN_ITEMDBLCLICKW, {}, 0},
      {"begin track", HDN_BEGINTRACKW, {}, 0},
      {"track", HDN_TRACKW, {HDN_TRACKW}, 0},
      {"end track", HDN_ENDTRACKW, {HDN_ENDTRACKW}, 0},
      {"begin drag without LVS_EX_HEADERDRAGDROP", HDN_BEGINDRAG, {}, 1},
  };
  for (const Forwarding& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecords();
    HDITEMW item{};
    NMHEADERW nm{};
    // The notification is made up and sent straight to the list-view, so the header itself does
    // nothing. Its real handle is given as the sender, and idFrom stays 0, which is also the
    // header's id.
    nm.hdr.hwndFrom = header;
    nm.hdr.code = c.code;
    nm.iItem = 1;
    // The zeroed item has an empty mask, so it names no changed property.
    nm.pitem = &item;
    EXPECT_EQ(Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm)), c.answer);
    EXPECT_EQ(ParentCodes(), c.parentGets);
  }
}

TEST_F(ListViewHeaderLink, DividerDoubleClickAutosizesAndTellsTheParent) {
  CreatePlacesList();
  AddRow(u"A rather long name of a city");
  // Something left to paint: it is painted (the header inside the
  // list-view's paint, then the list-view, each with its custom-draw stage)
  // before the width changes.
  InvalidateRect(list_, nullptr, TRUE);
  // InvalidateRect only marks the area, and no messages are pumped before the send below, so the
  // paint is still pending here and its notifications fall after this clearing.
  ClearRecords();
  NMHEADERW nm{};
  nm.hdr.hwndFrom = Header();
  nm.hdr.code = HDN_DIVIDERDBLCLICKW;
  nm.iItem = 0;
  Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
  // The user's own change reaches the parent around the autosize.
  HWND header = Header();
  // HDN_ITEMCHANGINGW comes before the paint and HDN_ITEMCHANGEDW after it, which pins the paint
  // to the time before the new width applies. The divider notification itself is passed on last,
  // once the autosize is done. The number of text requests during the paint is left open.
  EXPECT_TRUE(MatchesSequence(parentWindow_.log.Notifications(),
                              {Notify(HDN_ITEMCHANGINGW), Notify(NM_CUSTOMDRAW).From(header),
                               Notify(NM_CUSTOMDRAW).From(list_), AnyNumber(Notify(LVN_GETDISPINFOW)),
                               Notify(HDN_ITEMCHANGEDW), Notify(HDN_DIVIDERDBLCLICKW)}));
  EXPECT_GT(Send(LVM_GETCOLUMNWIDTH, 0), 100);
}

// When the header comes into being, for each way of making a list-view.
struct HeaderBirth {
  const char* what;
  DWORD style;
  // Whether LVM_GETHEADER answers a window straight after creation, before any trigger runs.
  bool atOnce;
  // Left null where the header exists at once; the steps after the trigger are then skipped.
  std::function<void(HWND)> trigger;  // what makes it afterwards
};

TEST_F(ListViewHeaderLink, TheHeaderIsMadeWhenReportViewFirstNeedsIt) {
  // Inserting a column makes the header in icon and list view too, not just in report view.
  auto insertColumn = [](HWND list) {
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 50;
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  };
  // The returned function runs after this call has ended, so it holds bit by value. Passing bit as
  // both mask and value sets that one style and leaves the others alone.
  auto exStyle = [](DWORD bit) {
    return [bit](HWND list) { SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, bit, bit); };
  };
  const HeaderBirth cases[] = {
      {"icon view", LVS_ICON | WS_VISIBLE, false, insertColumn},
      {"list view", LVS_LIST | WS_VISIBLE, false, insertColumn},
      {"visible report view", LVS_REPORT | WS_VISIBLE, true, nullptr},
      {"hidden report view, a column", LVS_REPORT, false, insertColumn},
      {"hidden report view, shown", LVS_REPORT, false, [](HWND list) { ShowWindow(list, SW_SHOW); }},
      {"hidden report view, header drag-drop", LVS_REPORT, false, exStyle(LVS_EX_HEADERDRAGDROP)},
      {"hidden report view, grid lines", LVS_REPORT, false, exStyle(LVS_EX_GRIDLINES)},
      {"hidden report view, full-row select", LVS_REPORT, false, exStyle(LVS_EX_FULLROWSELECT)},
      {"icon view switched to report view", LVS_ICON, false,
       [](HWND list) { SetWindowLongW(list, GWL_STYLE, (GetWindowLongW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT); }},
  };
  for (const HeaderBirth& c : cases) {
    SCOPED_TRACE(c.what);
    list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | c.style, 0, 0, 200, 100, parent_, nullptr, nullptr,
                            nullptr);
    ASSERT_NE(list_, nullptr);
    EXPECT_EQ(Header() != nullptr, c.atOnce);
    // Holds in both states: with no header yet, both sides are null.
    EXPECT_EQ(GetDlgItem(list_, 0), Header()) << "the header's id is 0";
    if (c.trigger) {
      c.trigger(list_);
      ASSERT_NE(Header(), nullptr);
      EXPECT_EQ(GetDlgItem(list_, 0), Header());
      EXPECT_FALSE(GetWindowLongW(Header(), GWL_STYLE) & HDS_HIDDEN);
    }
    // LVS_ICON is 0, so clearing the type bits below selects icon view. This covers the list-view
    // that was switched to report view and also the one that was in icon view all along, where the
    // style stays the same.
    if ((c.style & LVS_TYPEMASK) == LVS_ICON && c.trigger && Header()) {
      // Kept after switching back.
      HWND header = Header();
      SetWindowLongW(list_, GWL_STYLE, GetWindowLongW(list_, GWL_STYLE) & ~LVS_TYPEMASK);
      EXPECT_EQ(Header(), header);
    }
    DestroyWindow(list_);
  }
}

TEST_F(ListViewHeaderLink, HeaderStyleComesFromTheListViewsStyleAtCreation) {
  CreateList(LVS_NOCOLUMNHEADER);
  HWND header = Header();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_DRAGDROP);
  EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_HIDDEN);
  DestroyWindow(list_);

  // HDS_BUTTONS follows LVS_NOSORTHEADER as it was when the header was made.
  CreateList();
  // The first header went with its parent window, so the handle is fetched again after each
  // CreateList().
  header = Header();
  ASSERT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS);
  SetWindowLongW(list_, GWL_STYLE, GetWindowLongW(list_, GWL_STYLE) | LVS_NOSORTHEADER);
  EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS);
  DestroyWindow(list_);
  CreateList(LVS_NOSORTHEADER);
  header = Header();
  EXPECT_FALSE(GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS);
  // The reverse direction: removing LVS_NOSORTHEADER later does not give an existing header its
  // buttons.
  SetWindowLongW(list_, GWL_STYLE, GetWindowLongW(list_, GWL_STYLE) & ~LVS_NOSORTHEADER);
  EXPECT_FALSE(GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS);
}

TEST_F(ListViewHeaderLink, OrderArraysGoToTheHeaderOneToOne) {
  CreatePlacesList();
  HWND header = Header();
  // The range takes in header messages other than the two order messages, so an extra query to the
  // header would be recorded as well.
  test_support::HookRecorder recorder([&](const rt::testing::MessageEvent& e) {
    return e.hwnd == header && e.msg >= HDM_FIRST && e.msg < HDM_FIRST + 0x100;
  });
  // Each entry is a column index by position: column 2 is leftmost, then 0, then 1.
  int order[3] = {2, 0, 1};
  EXPECT_TRUE(Send(LVM_SETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  EXPECT_TRUE(Send(LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  // A count of 0 is still handed to the header, as the third expected message shows, and the call
  // answers 0.
  EXPECT_EQ(Send(LVM_GETCOLUMNORDERARRAY, 0, reinterpret_cast<LPARAM>(order)), 0);
  EXPECT_TRUE(MatchesSequence(recorder.log.All(),
                              {Expected(header, HDM_SETORDERARRAY).WithWParam(3),
                               Expected(header, HDM_GETORDERARRAY).WithWParam(3),
                               Expected(header, HDM_GETORDERARRAY).WithWParam(0)}));
}

}  // namespace
}  // namespace listview_test
