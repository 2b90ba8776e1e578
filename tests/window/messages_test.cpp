// Messages: subclassing through GWLP_WNDPROC and CallWindowProcW, sent
// against posted messages, the queue read by GetMessageW/PeekMessageW and
// DispatchMessageW, WM_QUIT, and WM_NOTIFY from a control to its parent.
#include <commctrl.h>

#include "window_fixture.h"

namespace window_test {
namespace {

// Subclass procedures chained in front of the recording procedure. Each
// marks what it saw and passes the message on to the procedure it replaced.
struct Subclass {
  WNDPROC previous = nullptr;
  std::vector<UINT> seen;
  LRESULT answerForApp = 0;  // nonzero: answers WM_APP itself
};
Subclass gOuter, gInner;

LRESULT CALLBACK InnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  gInner.seen.push_back(msg);
  if (msg == WM_APP && gInner.answerForApp) return gInner.answerForApp;
  LRESULT r = CallWindowProcW(gInner.previous, hwnd, msg, wParam, lParam);
  return msg == WM_APP + 1 ? r + 100 : r;
}

LRESULT CALLBACK OuterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  gOuter.seen.push_back(msg);
  if (msg == WM_APP && gOuter.answerForApp) return gOuter.answerForApp;
  LRESULT r = CallWindowProcW(gOuter.previous, hwnd, msg, wParam, lParam);
  return msg == WM_APP + 1 ? r + 1000 : r;
}

using WindowMessages = WindowTest;

TEST_F(WindowMessages, SubclassingChainsAndUnwinds) {
  gOuter = Subclass{};
  gInner = Subclass{};
  HWND w = Top();
  Rec().handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_APP + 1) return false;
    *result = static_cast<LRESULT>(wParam);
    return true;
  };
  WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(w, GWLP_WNDPROC));
  EXPECT_EQ(original, test_support::RecordingWindows::Procedure());
  gInner.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerProc)));
  gOuter.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
  EXPECT_EQ(gInner.previous, original);
  EXPECT_EQ(gOuter.previous, &InnerProc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(w, GWLP_WNDPROC)), &OuterProc);

  // Each layer sees the message once, outermost first, and its result
  // travels back through every layer.
  ClearLog();
  EXPECT_EQ(SendMessageW(w, WM_APP + 1, 5, 0), 1105);
  EXPECT_EQ(gOuter.seen, std::vector<UINT>{WM_APP + 1});
  EXPECT_EQ(gInner.seen, std::vector<UINT>{WM_APP + 1});
  EXPECT_EQ(Count(w, WM_APP + 1), 1);

  // A layer that answers itself keeps the message from those behind it.
  gInner.answerForApp = 42;
  gInner.seen.clear();
  ClearLog();
  EXPECT_EQ(SendMessageW(w, WM_APP, 0, 0), 42);
  EXPECT_EQ(gInner.seen, std::vector<UINT>{WM_APP});
  EXPECT_EQ(Count(w, WM_APP), 0);

  // Posted messages are dispatched to the current procedure too.
  gOuter.seen.clear();
  PostMessageW(w, WM_APP + 1, 1, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, w, WM_APP + 1, WM_APP + 1, PM_REMOVE));
  EXPECT_EQ(DispatchMessageW(&msg), 1101);
  EXPECT_EQ(gOuter.seen, std::vector<UINT>{WM_APP + 1});

  // The message hooks see one event per message, not one per layer.
  int hooked = 0;
  rt::testing::SetMessageHooks(
      [&](const rt::testing::MessageEvent& e) {
        if (e.msg == WM_APP + 1) ++hooked;
      },
      nullptr);
  SendMessageW(w, WM_APP + 1, 0, 0);
  rt::testing::SetMessageHooks(nullptr, nullptr);
  EXPECT_EQ(hooked, 1);

  // Unwinding restores the original procedure.
  SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gOuter.previous));
  SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gInner.previous));
  gOuter.seen.clear();
  gInner.seen.clear();
  EXPECT_EQ(SendMessageW(w, WM_APP + 1, 3, 0), 3);
  EXPECT_TRUE(gOuter.seen.empty());
  EXPECT_TRUE(gInner.seen.empty());
  EXPECT_EQ(CallWindowProcW(nullptr, w, WM_APP + 1, 3, 0), 0) << "no procedure: no call";
}

TEST_F(WindowMessages, SentMessagesRunAtOncePostedOnesWaitInOrder) {
  HWND a = Top();
  HWND b = Child(a, 1);
  std::vector<std::pair<HWND, WPARAM>> order;
  int depthOfNested = -1;
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_APP) return false;
    order.emplace_back(hwnd, wParam);
    if (wParam == 1) {
      // Posting from inside a handler queues; sending nests and returns first.
      PostMessageW(b, WM_APP, 10, 0);
      *result = SendMessageW(b, WM_APP, 11, 0) + 1;
    } else if (wParam == 11) {
      depthOfNested = InSendMessage() ? 1 : 0;
      *result = 50;
    }
    return true;
  };
  PostMessageW(a, WM_APP, 2, 0);
  PostMessageW(b, WM_APP, 3, 0);
  EXPECT_EQ(SendMessageW(a, WM_APP, 1, 0), 51);
  EXPECT_EQ(depthOfNested, 1);
  ASSERT_EQ(order.size(), 2u) << "posted messages wait for the queue";
  rt::testing::PumpUntilIdle();
  const std::vector<std::pair<HWND, WPARAM>> expected = {{a, 1}, {b, 11}, {a, 2}, {b, 3}, {b, 10}};
  EXPECT_EQ(order, expected);
}

TEST_F(WindowMessages, QueueReadingOrderFiltersAndQuit) {
  HWND top = Top();
  HWND child = Child(top, 1);
  HWND other = Top({600, 100, 800, 300});
  rt::testing::PumpUntilIdle();
  ClearLog();

  PostMessageW(top, WM_APP, 1, 0);
  PostMessageW(other, WM_APP, 2, 0);
  PostMessageW(child, WM_APP + 5, 3, 0);
  PostMessageW(nullptr, WM_APP, 4, 0);  // a thread message
  InvalidateRect(top, nullptr, TRUE);

  MSG msg{};
  // Peeking without removing leaves it first in line.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  // A window filter takes that window and its children; a range filter
  // takes only messages inside it.
  ASSERT_TRUE(PeekMessageW(&msg, top, WM_APP + 5, WM_APP + 5, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessageW(&msg, child, WM_APP, WM_APP, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageW(&msg, other, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2u);

  PostQuitMessage(7);
  PostMessageW(top, WM_APP, 5, 0);  // posted after the quit, read before it
  std::vector<UINT> got;
  std::vector<WPARAM> params;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    got.push_back(msg.message);
    params.push_back(msg.wParam);
    EXPECT_GE(DispatchMessageW(&msg), 0);
    ASSERT_LT(got.size(), 20u);
  }
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  // Posted messages first (a thread message among them), then the quit;
  // the pending paint waits behind it.
  EXPECT_EQ(got, (std::vector<UINT>{WM_APP, WM_APP, WM_APP}));
  EXPECT_EQ(params, (std::vector<WPARAM>{1, 4, 5}));
  EXPECT_EQ(Count(top, WM_PAINT), 0);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the quit is read once";
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Count(top, WM_PAINT), 1);
}

TEST_F(WindowMessages, NestedLoopInsideAHandlerServesTheWholeQueue) {
  // A handler running its own GetMessageW loop (as a modal loop does)
  // dispatches messages posted to any window, and returns to the outer
  // loop, which goes on with what is left.
  HWND a = Top();
  HWND b = Top({600, 100, 800, 300});
  std::vector<std::pair<HWND, WPARAM>> order;
  bool innerDone = false;
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_APP + 1) {
      innerDone = true;
      return true;
    }
    if (msg != WM_APP) return false;
    order.emplace_back(hwnd, wParam);
    if (wParam == 1) {
      PostMessageW(b, WM_APP, 2, 0);
      PostMessageW(a, WM_APP + 1, 0, 0);
      MSG m;
      while (!innerDone && GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
      order.emplace_back(hwnd, 99);
      PostMessageW(b, WM_APP, 3, 0);
    }
    return true;
  };
  PostMessageW(a, WM_APP, 1, 0);
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(order, (std::vector<std::pair<HWND, WPARAM>>{{a, 1}, {b, 2}, {a, 99}, {b, 3}}));
}

TEST_F(WindowMessages, DispatchAnswersAndMessagePosition) {
  HWND w = Top();
  Rec().handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_APP) return false;
    *result = static_cast<LRESULT>(wParam * 2);
    return true;
  };
  MSG msg{w, WM_APP, 21, 0, 0, {}};
  EXPECT_EQ(DispatchMessageW(&msg), 42);
  MSG toNowhere{nullptr, WM_APP, 1, 0, 0, {}};
  EXPECT_EQ(DispatchMessageW(&toNowhere), 0);
  EXPECT_EQ(DispatchMessageW(nullptr), 0);

  // Input messages carry where and when they happened.
  POINT at = ScreenPoint(w, POINT{30, 40});
  rt::testing::Click(at);
  MSG m;
  bool found = false;
  for (int i = 0; i < 50 && !found; ++i) {
    if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) break;
    if (m.message == WM_LBUTTONDOWN) found = true;
    DispatchMessageW(&m);
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(m.lParam, MAKELPARAM(30, 40));
  EXPECT_EQ(m.pt.x, at.x);
  EXPECT_EQ(m.pt.y, at.y);
  DWORD pos = GetMessagePos();
  EXPECT_EQ(static_cast<short>(LOWORD(pos)), at.x);
  EXPECT_EQ(static_cast<short>(HIWORD(pos)), at.y);
  EXPECT_EQ(static_cast<DWORD>(GetMessageTime()), m.time);
  rt::testing::PumpUntilIdle();
}

TEST_F(WindowMessages, NotificationsReachTheParentAndItsAnswerComesBack) {
  HWND top = Top();
  HWND control = Child(top, 77);
  std::vector<NMHDR> received;
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (hwnd != top || msg != WM_NOTIFY) return false;
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    EXPECT_EQ(wParam, hdr->idFrom);
    received.push_back(*hdr);
    *result = hdr->code == static_cast<UINT>(LVN_ITEMCHANGING) ? TRUE : 0;  // vetoes changes
    return true;
  };
  // A control of the application's own: it names itself and its id.
  NMHDR own{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), 1234};
  EXPECT_EQ(SendMessageW(GetParent(control), WM_NOTIFY, own.idFrom, reinterpret_cast<LPARAM>(&own)), 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].hwndFrom, control);
  EXPECT_EQ(received[0].idFrom, 77u);

  // A list-view notifies the window it was created in, with its id; the
  // parent's answer decides (a refused LVN_ITEMCHANGING keeps the state).
  received.clear();
  HWND list = Track(CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 70, 200, 100, top,
                                    reinterpret_cast<HMENU>(1000), nullptr, nullptr));
  ASSERT_NE(list, nullptr);
  char16_t text[] = u"row";
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.pszText = text;
  ASSERT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 0);
  LVITEMW select{};
  select.stateMask = LVIS_SELECTED;
  select.state = LVIS_SELECTED;
  SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&select));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_SELECTED), 0) << "the parent refused the change";
  bool inserted = false, changing = false;
  for (const NMHDR& h : received) {
    EXPECT_EQ(h.hwndFrom, list);
    EXPECT_EQ(h.idFrom, 1000u);
    inserted |= h.code == static_cast<UINT>(LVN_INSERTITEM);
    changing |= h.code == static_cast<UINT>(LVN_ITEMCHANGING);
  }
  EXPECT_TRUE(inserted);
  EXPECT_TRUE(changing);
  // WM_NOTIFYFORMAT (NF_QUERY 3): the default answer is NFR_UNICODE (2).
  EXPECT_EQ(DefWindowProcW(top, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(list), 3), 2);
}

}  // namespace
}  // namespace window_test
