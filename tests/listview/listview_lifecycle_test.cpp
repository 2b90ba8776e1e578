// The list-view's and the header's life as their parent sees it: what
// each asks while it is created, what destruction sends, and the order of
// painting (the header inside the list-view's WM_PAINT, the frame from
// BeginPaint).
#include "listview_fixture.h"
#include "message_sequence.h"

namespace listview_test {
namespace {

using test_support::Expected;
using test_support::MatchesSequence;
using test_support::Notify;
using test_support::Optional;

bool IsPaintMessage(UINT msg) {
  return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_ERASEBKGND || msg == WM_CTLCOLORSTATIC;
}

using ListViewLifecycle = ListViewTest;

// Everything but painting that the parent receives while a control is made.
struct Birth {
  const char* what;
  const char16_t* className;
  DWORD style;
  std::vector<Expected> parentGets;
};

TEST_F(ListViewLifecycle, WhatTheParentIsAskedWhileAControlIsMade) {
  const Birth cases[] = {
      {"header", WC_HEADERW, WS_CHILD | WS_VISIBLE | HDS_BUTTONS,
       {Expected(WM_NOTIFYFORMAT).WithLParam(NF_QUERY), Optional(WM_QUERYUISTATE),
        Expected(WM_PARENTNOTIFY).WithWParam(MAKEWPARAM(WM_CREATE, 5))}},
      {"owner-drawn list-view", WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
       {Expected(WM_NOTIFYFORMAT).WithLParam(NF_QUERY), Optional(WM_QUERYUISTATE), WM_MEASUREITEM,
        Expected(WM_PARENTNOTIFY).WithWParam(MAKEWPARAM(WM_CREATE, 5))}},
      {"list-view", WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | LVS_REPORT,
       {Expected(WM_NOTIFYFORMAT).WithLParam(NF_QUERY), Optional(WM_QUERYUISTATE),
        Expected(WM_PARENTNOTIFY).WithWParam(MAKEWPARAM(WM_CREATE, 5))}},
  };
  for (const Birth& c : cases) {
    SCOPED_TRACE(c.what);
    rt::testing::PumpUntilIdle();
    ClearRecords();
    HWND control = CreateWindowExW(0, c.className, nullptr, c.style, 0, 0, 200, 100, parent_,
                                   reinterpret_cast<HMENU>(5), nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    const auto received = parentWindow_.log.Where(
        [&](const Message& m) { return m.hwnd == parent_ && !IsPaintMessage(m.msg); });
    EXPECT_TRUE(MatchesSequence(received, c.parentGets));
    for (const Message& m : parentWindow_.log.Find(WM_NOTIFYFORMAT))
      EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(control)) << "asked for by the control itself";
    DestroyWindow(control);
  }
}

// Destroying a visible list-view: the parent's and the list-view's
// messages together.
TEST_F(ListViewLifecycle, DestructionHidesThenTellsOfTheItemsDeletion) {
  for (DWORD ownerData : {0u, static_cast<DWORD>(LVS_OWNERDATA)}) {
    SCOPED_TRACE(ownerData ? "owner data" : "items of its own");
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, nullptr, WS_CHILD | WS_VISIBLE | LVS_REPORT | ownerData, 0, 0, 200,
                                100, parent_, reinterpret_cast<HMENU>(6), nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    rt::testing::PumpUntilIdle();
    test_support::HookRecorder recorder([&](const rt::testing::MessageEvent& e) {
      return (e.hwnd == list || e.hwnd == parent_) && !IsPaintMessage(e.msg);
    });
    DestroyWindow(list);
    std::vector<Expected> expected = {Expected(parent_, WM_PARENTNOTIFY).WithWParam(MAKEWPARAM(WM_DESTROY, 6)),
                                      Expected(list, WM_SHOWWINDOW).WithWParam(FALSE),
                                      Expected(list, WM_WINDOWPOSCHANGING), Optional(Expected(list, WM_WINDOWPOSCHANGED)),
                                      Expected(list, WM_DESTROY)};
    if (!ownerData) expected.push_back(Notify(LVN_DELETEALLITEMS, parent_));
    expected.push_back(Expected(list, WM_NCDESTROY));
    EXPECT_TRUE(MatchesSequence(recorder.log.All(), expected));
  }
}

TEST_F(ListViewLifecycle, TheHeaderIsPaintedInsideTheListViewsPaint) {
  CreatePlacesList();
  AddRows(2);
  rt::testing::PumpUntilIdle();
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  // The header subclassed, as a program would: its messages are its own.
  test_support::HookRecorder recorder([&](const rt::testing::MessageEvent& e) {
    if (e.hwnd == header) return true;
    return e.hwnd == list_ && (e.msg == WM_PAINT || e.msg == WM_NCPAINT || e.msg == WM_ERASEBKGND ||
                               (e.msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(e.lParam)->hwndFrom == header));
  });
  InvalidateRect(list_, nullptr, TRUE);
  UpdateWindow(list_);
  EXPECT_TRUE(MatchesSequence(recorder.log.All(),
                              {Expected(list_, WM_PAINT), Expected(header, WM_PAINT), Expected(header, WM_NCPAINT),
                               Optional(Expected(header, WM_ERASEBKGND)), Notify(NM_CUSTOMDRAW, list_).From(header),
                               Expected(list_, WM_NCPAINT), Optional(Expected(list_, WM_ERASEBKGND))}))
      << "and the list-view sends its header nothing else";
}

// The list-view keeps the state of the one it was asked last at hand: two
// asked in turn must each answer from their own rows, and once the one
// asked last is destroyed its handle must answer nothing, even to a
// subclass that still calls the list-view's procedure, while the other
// goes on answering.
TEST_F(ListViewLifecycle, ListViewsAskedInTurnAnswerFromTheirOwnRowsUntilDestroyed) {
  HWND first = CreateList();
  AddRow(u"first");
  HWND second = CreateList();
  AddRow(u"second");
  AddRow(u"more");
  for (int round = 0; round < 3; ++round) {
    list_ = first;
    EXPECT_EQ(Cell(0, 0), u"first") << round;
    EXPECT_EQ(Send(LVM_GETITEMCOUNT), 1) << round;
    list_ = second;
    EXPECT_EQ(Cell(0, 0), u"second") << round;
    EXPECT_EQ(Send(LVM_GETITEMCOUNT), 2) << round;
  }
  list_ = first;
  EXPECT_EQ(Cell(0, 0), u"first");
  const auto listViewProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(first, GWLP_WNDPROC));
  ASSERT_TRUE(DestroyWindow(first));
  WCHAR buffer[8] = {u'#', 0};
  LVITEMW item{};
  item.pszText = buffer;
  item.cchTextMax = 8;
  EXPECT_EQ(SendMessageW(first, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  EXPECT_EQ(CallWindowProcW(listViewProc, first, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  EXPECT_EQ(CallWindowProcW(listViewProc, first, LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(buffer[0], u'#') << "nothing written for a destroyed list-view";
  list_ = second;
  EXPECT_EQ(Cell(1, 0), u"more");
}

}  // namespace
}  // namespace listview_test
