// Handles that name no window (null, destroyed, never made) get the
// platform's failure answers from every window function, never a crash,
// and leave the caller's buffers as the platform leaves them.
#include <functional>

#include "window_fixture.h"

namespace window_test {
namespace {

// Calls window functions with three kinds of dead handle and compares each answer with the failure
// value in a table. A live window stands beside them: its focus, activation, visibility and
// children are checked at the end, so a call that failed but still changed something is noticed.
// Functions that fill a buffer, read the queue or set the last error need more than a return value
// and are checked after the table. The order matters, since the closing checks cover the side
// effects of everything before them.
class WindowBadHandles : public WindowTest {};

TEST_F(WindowBadHandles, EveryFunctionAnswersWithFailure) {
  HWND live = Top();
  HWND destroyed = Top();
  DestroyWindow(destroyed);
  // Deals with whatever creating and destroying the windows left in the queue before the state is
  // recorded.
  rt::testing::PumpUntilIdle();
  // Gives the thread a known focus window, so the values saved below are a real state that a stray
  // SetFocus or SetActiveWindow would disturb.
  SetFocus(live);
  HWND focusBefore = GetFocus();
  HWND activeBefore = GetActiveWindow();

  struct Case {
    const char* what;
    // The functions return BOOL, int, handles or LRESULT; each lambda widens its result to
    // LONG_PTR so that one comparison serves all rows.
    std::function<LONG_PTR(HWND)> call;
    LONG_PTR failure;
    bool nullMeansSomething = false;  // null names the thread, no focus, all windows
  };
  auto ptr = [](auto p) { return reinterpret_cast<LONG_PTR>(p); };
  // Some rows involve the live window on purpose. SetParent offers it as the new parent, which the
  // GW_CHILD check at the end would reveal, and IsChild adds the answers for both directions, so 0
  // means that neither window is the other's child.
  const Case cases[] = {
      {"SendMessageW", [](HWND h) { return SendMessageW(h, WM_APP, 1, 2); }, 0},
      {"PostMessageW", [](HWND h) { return LONG_PTR(PostMessageW(h, WM_APP, 1, 2)); }, FALSE, true},
      {"DestroyWindow", [](HWND h) { return LONG_PTR(DestroyWindow(h)); }, FALSE},
      {"IsWindow", [](HWND h) { return LONG_PTR(IsWindow(h)); }, FALSE},
      {"IsWindowVisible", [](HWND h) { return LONG_PTR(IsWindowVisible(h)); }, FALSE},
      {"IsWindowEnabled", [](HWND h) { return LONG_PTR(IsWindowEnabled(h)); }, FALSE},
      {"IsIconic", [](HWND h) { return LONG_PTR(IsIconic(h)); }, FALSE},
      {"ShowWindow", [](HWND h) { return LONG_PTR(ShowWindow(h, SW_SHOW)); }, FALSE},
      {"EnableWindow", [](HWND h) { return LONG_PTR(EnableWindow(h, FALSE)); }, FALSE},
      {"GetParent", [&](HWND h) { return ptr(GetParent(h)); }, 0},
      {"SetParent", [&](HWND h) { return ptr(SetParent(h, live)); }, 0},
      {"GetWindow", [&](HWND h) { return ptr(GetWindow(h, GW_CHILD)); }, 0},
      {"GetAncestor", [&](HWND h) { return ptr(GetAncestor(h, GA_ROOT)); }, 0},
      {"IsChild", [&](HWND h) { return LONG_PTR(IsChild(h, live)) + LONG_PTR(IsChild(live, h)); }, FALSE},
      {"GetWindowLongPtrW", [](HWND h) { return GetWindowLongPtrW(h, GWL_STYLE); }, 0},
      {"SetWindowLongPtrW", [](HWND h) { return SetWindowLongPtrW(h, GWLP_USERDATA, 5); }, 0},
      {"GetWindowLongW", [](HWND h) { return LONG_PTR(GetWindowLongW(h, GWL_STYLE)); }, 0},
      {"SetWindowLongW", [](HWND h) { return LONG_PTR(SetWindowLongW(h, GWL_STYLE, 0)); }, 0},
      {"SetWindowTextW", [](HWND h) { return LONG_PTR(SetWindowTextW(h, u"x")); }, FALSE},
      {"GetWindowTextLengthW", [](HWND h) { return LONG_PTR(GetWindowTextLengthW(h)); }, 0},
      {"GetClassNameW", [](HWND h) { char16_t b[8]; return LONG_PTR(GetClassNameW(h, b, 8)); }, 0},
      {"GetDlgCtrlID", [](HWND h) { return LONG_PTR(GetDlgCtrlID(h)); }, 0},
      {"GetDlgItem", [&](HWND h) { return ptr(GetDlgItem(h, 1)); }, 0},
      {"SendDlgItemMessageW", [](HWND h) { return SendDlgItemMessageW(h, 1, WM_APP, 0, 0); }, 0},
      {"MoveWindow", [](HWND h) { return LONG_PTR(MoveWindow(h, 0, 0, 10, 10, TRUE)); }, FALSE},
      {"SetWindowPos", [](HWND h) { return LONG_PTR(SetWindowPos(h, nullptr, 0, 0, 10, 10, SWP_NOZORDER)); }, FALSE},
      {"ScreenToClient", [](HWND h) { POINT p{}; return LONG_PTR(ScreenToClient(h, &p)); }, FALSE},
      {"ClientToScreen", [](HWND h) { POINT p{}; return LONG_PTR(ClientToScreen(h, &p)); }, FALSE},
      {"ValidateRect", [](HWND h) { return LONG_PTR(ValidateRect(h, nullptr)); }, FALSE},
      {"UpdateWindow", [](HWND h) { return LONG_PTR(UpdateWindow(h)); }, FALSE},
      {"RedrawWindow", [](HWND h) { return LONG_PTR(RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE)); }, FALSE},
      {"GetUpdateRect", [](HWND h) { RECT r; return LONG_PTR(GetUpdateRect(h, &r, FALSE)); }, FALSE},
      {"BeginPaint", [&](HWND h) { PAINTSTRUCT ps; return ptr(BeginPaint(h, &ps)); }, 0},
      {"GetWindowDC", [&](HWND h) { return ptr(GetWindowDC(h)); }, 0},
      {"ScrollWindowEx", [](HWND h) { return LONG_PTR(ScrollWindowEx(h, 0, 5, nullptr, nullptr, nullptr, nullptr, 0)); }, 0},
      {"SetActiveWindow", [&](HWND h) { return ptr(SetActiveWindow(h)); }, 0},
      {"SetFocus", [&](HWND h) { return ptr(SetFocus(h)); }, 0, true},
      {"DefWindowProcW", [](HWND h) { return DefWindowProcW(h, WM_GETTEXTLENGTH, 0, 0); }, 0},
      {"EnumChildWindows", [](HWND h) { return LONG_PTR(EnumChildWindows(h, [](HWND, LPARAM) { return TRUE; }, 0)); }, FALSE, true},
      {"GetScrollPos", [](HWND h) { return LONG_PTR(GetScrollPos(h, SB_VERT)); }, 0},
      {"GetSystemMenu", [&](HWND h) { return ptr(GetSystemMenu(h, FALSE)); }, 0},
      {"MapDialogRect", [](HWND h) { RECT r{}; return LONG_PTR(MapDialogRect(h, &r)); }, FALSE},
      {"EndDialog", [](HWND h) { return LONG_PTR(EndDialog(h, 1)); }, FALSE},
  };
  // Null, a handle that was valid once, and a number given as a handle without creating a window.
  // The queue checks further down use the last two by name and index.
  const HWND bad[] = {nullptr, destroyed, reinterpret_cast<HWND>(0x7FFF1234)};
  for (const Case& c : cases) {
    for (HWND h : bad) {
      // With null these calls do a legitimate job: PostMessageW posts to the calling thread,
      // SetFocus takes the focus away and EnumChildWindows lists top-level windows. The failure
      // value would be wrong there, and the focus check at the end would break.
      if (!h && c.nullMeansSomething) continue;
      EXPECT_EQ(c.call(h), c.failure) << c.what << " with " << h;
    }
  }

  // Out-parameters: text buffers come back empty, rectangles untouched.
  for (HWND h : bad) {
    // Filled beforehand, so an empty string afterwards proves that the call wrote the terminator.
    char16_t text[8] = u"keep";
    EXPECT_EQ(GetWindowTextW(h, text, 8), 0);
    EXPECT_EQ(text[0], u'\0');
    // Four different values, so a rectangle that was zeroed or partly filled would show up in the
    // two sides read after both calls.
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(GetClientRect(h, &r));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
    MSG m{h, WM_APP, 0, 0, 0, {}};
    EXPECT_EQ(DispatchMessageW(&m), 0);
  }
  // Reading the queue for a window that is gone is an error, not a wait.
  for (HWND h : {destroyed, bad[2]}) {
    // Null is left out because GetMessageW then accepts messages for any window of the thread and
    // would block on an empty queue. The -1 is distinct from 0, which means WM_QUIT.
    MSG m{};
    EXPECT_EQ(GetMessageW(&m, h, 0, 0), -1);
    EXPECT_FALSE(PeekMessageW(&m, h, 0, 0, PM_REMOVE));
  }
  // Clears the error left by the many failures above, so the code read back can only come from
  // this SendMessageW.
  SetLastError(0);
  SendMessageW(destroyed, WM_APP, 0, 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

  // A destroyed window gets no message, and the live one was left alone.
  EXPECT_TRUE(MessagesOf(destroyed).empty() || MessagesOf(destroyed).back().msg == WM_NCDESTROY);
  EXPECT_EQ(GetFocus(), focusBefore);
  EXPECT_EQ(GetActiveWindow(), activeBefore);
  EXPECT_TRUE(IsWindowVisible(live));
  // A child here would mean that the SetParent row had attached something to the live window.
  EXPECT_EQ(GetWindow(live, GW_CHILD), nullptr);
  rt::testing::PumpUntilIdle();
  MSG leftover;
  // WM_APP is the message the PostMessageW row tries to post. The null window widens the search to
  // the whole thread, so a message queued for any of its windows would be found.
  EXPECT_FALSE(PeekMessageW(&leftover, nullptr, WM_APP, WM_APP, PM_REMOVE)) << "nothing was posted";
}

}  // namespace
}  // namespace window_test
