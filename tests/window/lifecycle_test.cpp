// Window classes and the life of a window: registration, creation message
// order and its failure paths, destruction of children and owned windows,
// and the parent, child and owner relations.
#include <algorithm>

#include "window_fixture.h"

namespace window_test {
namespace {

// Answers nothing itself: each message goes on to DefWindowProcW, so creation succeeds and the
// class test sees only what registration and default handling produce. The test also compares its
// address with the one GetClassInfoExW gives back.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Fills in just the size, procedure and name; the empty braces zero the rest, so style, extra
// bytes and module handle start as 0 or null. A caller then changes the one or two fields its case
// is about. The name pointer is stored as passed, so it must stay valid until the registration
// call.
WNDCLASSEXW PlainClass(const char16_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = name;
  return wc;
}

using WindowClasses = WindowTest;

TEST_F(WindowClasses, RegistrationAnswers) {
  WNDCLASSEXW wc = PlainClass(u"Registration One");
  // Room for two pointer-sized slots of 8 bytes, at offsets 0 and 8, which the loop below reads
  // and writes.
  wc.cbWndExtra = 16;
  wc.style = CS_DBLCLKS;
  ATOM atom = RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);

  WNDCLASSEXW same = PlainClass(u"REGISTRATION one");  // names compare without case
  // Cleared first so that the code read after the call can only have been set by the refused
  // registration.
  SetLastError(0);
  EXPECT_EQ(RegisterClassExW(&same), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  // This class and the next each lack one required field and are otherwise complete, so a refusal
  // can only be due to that field.
  WNDCLASSEXW noProc = PlainClass(u"Registration NoProc");
  noProc.lpfnWndProc = nullptr;
  WNDCLASSEXW noName = PlainClass(nullptr);
  EXPECT_EQ(RegisterClassExW(&noProc), 0);
  EXPECT_EQ(RegisterClassExW(&noName), 0);
  EXPECT_EQ(RegisterClassExW(nullptr), 0);

  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  // The lookup uses a third spelling of the name. Finding 16 extra bytes and CS_DBLCLKS also shows
  // that the refused second registration, which had neither, did not replace the first.
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"registration ONE", &info));
  EXPECT_EQ(info.lpfnWndProc, &PlainProc);
  EXPECT_EQ(info.cbWndExtra, 16);
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_FALSE(GetClassInfoExW(nullptr, u"Registration Missing", &info));

  // By name and by atom alike; the extra bytes start zeroed.
  for (LPCWSTR name : {static_cast<LPCWSTR>(u"Registration One"), static_cast<LPCWSTR>(MAKEINTATOM(atom))}) {
    // Each round leaves its window alive. The unregistration after the loop relies on that to be
    // refused, and DestroyAll then removes both windows.
    HWND w = Track(CreateWindowExW(0, name, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(w, nullptr);
    char16_t buffer[64];
    GetClassNameW(w, buffer, 64);
    EXPECT_EQ(std::u16string(buffer), u"Registration One");
    EXPECT_EQ(GetWindowLongPtrW(w, 0), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, 8), 0);
    // The call returns the value it replaces, so 0 here means the slot was still zeroed, not that
    // the write failed; the next read shows that 1234 went in.
    EXPECT_EQ(SetWindowLongPtrW(w, 8, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, 8), 1234);
    // Past the extra bytes: 0 and ERROR_INVALID_PARAMETER, nothing written.
    SetLastError(0);
    // A slot takes 8 bytes, so offset 9 would end at 17, one byte past the 16 there are. Offset 16
    // in the read below starts right at the end. Offset 8 is the last one that fits, and it must
    // still hold 1234 afterwards.
    EXPECT_EQ(SetWindowLongPtrW(w, 9, 5), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, 16), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetWindowLongPtrW(w, 8), 1234);
  }

  // A class in use cannot go; once its windows are gone it can, and then
  // creating from it fails with ERROR_CANNOT_FIND_WND_CLASS.
  EXPECT_FALSE(UnregisterClassW(u"Registration One", nullptr));
  Rec().DestroyAll();
  EXPECT_TRUE(UnregisterClassW(u"Registration One", nullptr));
  SetLastError(0);
  EXPECT_EQ(CreateWindowExW(0, u"Registration One", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  EXPECT_FALSE(UnregisterClassW(u"Registration One", nullptr));
  EXPECT_FALSE(UnregisterClassW(u"Button", nullptr)) << "system classes stay";
  // The structure still holds its first values, so the same class can be registered a second time.
  // The last line removes it again, so the test leaves no class of this name behind.
  ASSERT_NE(RegisterClassExW(&wc), 0) << "the name is free again";
  EXPECT_TRUE(UnregisterClassW(u"Registration One", nullptr));
}

using WindowLife = WindowTest;

TEST_F(WindowLife, CreationMessagesArriveInOrderWithTheCreateStruct) {
  int marker = 7;
  // The create structure belongs to the creation call, so this pointer is good only while the
  // message is handled. The handler therefore copies lpCreateParams out at once, and the checks
  // after creation use just that copy.
  const CREATESTRUCTW* seenInCreate = nullptr;
  LPVOID paramInCreate = nullptr;
  RECT clientInCreate{};
  // Must be set before the window is made, since WM_CREATE arrives while the creation call is
  // still running. Returning false leaves the message to its normal handling, so creation goes on.
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
    if (msg == WM_CREATE) {
      seenInCreate = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      paramInCreate = seenInCreate->lpCreateParams;
      GetClientRect(hwnd, &clientInCreate);
    }
    return false;
  };
  HWND w = Rec().Parent({40, 50, 340, 250}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"title", 0, &marker);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(paramInCreate, &marker);
  EXPECT_GT(clientInCreate.right, 0) << "the client rect is known in WM_CREATE";

  // Each step once or repeated, in this order: an overlapped window gets
  // its first size and position when it is shown.
  std::vector<Expected> order;
  for (UINT m : {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SIZE,
                 WM_MOVE}) {
    // Two entries for each message make "one or more": the first must match, the second takes up
    // any repeats that follow directly.
    order.push_back(m);
    order.push_back(AnyNumber(m));
  }
  EXPECT_TRUE(MatchesSequence(Rec().log.Only(w, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,
                                                 WM_SHOWWINDOW, WM_ACTIVATE, WM_SIZE, WM_MOVE}),
                              order));
  // The match above looks at a filtered log and would miss other messages in between. This one
  // takes the window's whole log, so nothing may come before WM_GETMINMAXINFO or between it and
  // WM_NCCREATE.
  EXPECT_TRUE(MatchesSequence(MessagesOf(w), {WM_GETMINMAXINFO, WM_NCCREATE, AnyMessages()}))
      << "the size limits come before WM_NCCREATE";

  char16_t text[16];
  // The return value counts characters without the terminating null, so "title" gives 5.
  EXPECT_EQ(GetWindowTextW(w, text, 16), 5);
  EXPECT_EQ(std::u16string(text), u"title") << "DefWindowProcW keeps the name from WM_NCCREATE";
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  // The rectangle passed in holds edges, not a size: 340 - 40 gives the width of 300.
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(GetActiveWindow(), w);
}

// Everything a window's procedure hears while CreateWindowExW runs, by kind
// of window (none of them visible).
TEST_F(WindowLife, CreationSequenceByKindOfWindow) {
  // The child flag chooses the helper that makes the window. The sequence is matched against the
  // window's whole log, so an extra message during creation fails the row too.
  struct Case {
    const char* what;
    DWORD style;
    bool child;
    std::vector<Expected> sequence;
  };
  // WM_GETMINMAXINFO is expected just for the overlapped row and the one with WS_THICKFRAME.
  // WM_SIZE and WM_MOVE are expected during creation in each row but the overlapped one.
  const Case cases[] = {
      {"overlapped", WS_OVERLAPPEDWINDOW, false,
       {WM_GETMINMAXINFO, Expected(WM_NCCREATE), Expected(WM_NCCALCSIZE).WithWParam(FALSE), WM_CREATE}},
      {"popup", WS_POPUP | WS_CAPTION, false, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
      {"sizable popup", WS_POPUP | WS_THICKFRAME, false,
       {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
      {"child", WS_CHILD, true, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
  };
  HWND parent = Top();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared in each round so that the match covers this window's creation alone.
    ClearLog();
    HWND w = c.child ? Child(parent, 9, {0, 0, 50, 50}, c.style)
                     : Rec().Parent({100, 100, 300, 250}, c.style);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(MatchesSequence(MessagesOf(w), c.sequence));
    // Shown, the overlapped window gets the size and position it was not told of.
    ClearLog();
    ShowWindow(w, SW_SHOWNA);
    // A length of 4 stands for the overlapped row; the others have 5, 6 and 5 entries and already
    // had their WM_SIZE and WM_MOVE during creation, so showing them must add none. A new row with
    // four entries would be taken for an overlapped window here.
    EXPECT_EQ(Count(w, WM_SIZE), c.sequence.size() == 4 ? 1 : 0);
    EXPECT_EQ(Count(w, WM_MOVE), c.sequence.size() == 4 ? 1 : 0);
    DestroyWindow(w);
  }
}

TEST_F(WindowLife, ParentAndAncestorsHearOfChildrenMadeAndDestroyed) {
  HWND top = Top();
  HWND middle = Child(top, 1, {0, 0, 200, 200});
  HWND quiet = Track(CreateWindowExW(WS_EX_NOPARENTNOTIFY, ClassName(), u"", WS_CHILD, 0, 0, 10, 10, top, nullptr,
                                     nullptr, nullptr));
  // Making the middle window already sent a notice to the top one, so the log is emptied before
  // the creation under test.
  ClearLog();
  HWND inner = Child(middle, 7, {5, 5, 50, 50});
  // Filters the log anew on each call, so after a ClearLog it returns just the later notices.
  auto notices = [&] { return Sequence({WM_PARENTNOTIFY}); };
  // The low word carries the event and the high word the child's control id, here 7.
  const WPARAM created = MAKEWPARAM(WM_CREATE, 7), destroyed = MAKEWPARAM(WM_DESTROY, 7);
  const LPARAM child = reinterpret_cast<LPARAM>(inner);
  // One creation gives two notices, direct parent first and then its parent. Both name the new
  // inner window in lParam, not the child that lies in between.
  EXPECT_TRUE(MatchesSequence(notices(), {Expected(middle, WM_PARENTNOTIFY).WithWParam(created).WithLParam(child),
                                          Expected(top, WM_PARENTNOTIFY).WithWParam(created).WithLParam(child)}));
  // Destruction is told first, before the window hides and goes.
  ClearLog();
  // The whole log is matched this time, so the order between windows counts as well. Painting of
  // the middle window is allowed but not required.
  DestroyWindow(inner);
  EXPECT_TRUE(MatchesSequence(Rec().log.All(),
                              {Expected(middle, WM_PARENTNOTIFY).WithWParam(destroyed),
                               Expected(top, WM_PARENTNOTIFY).WithWParam(destroyed), AnyNumber(Expected(middle, WM_PAINT)),
                               Expected(inner, WM_SHOWWINDOW).WithWParam(FALSE), Expected(inner, WM_WINDOWPOSCHANGING),
                               Expected(inner, WM_WINDOWPOSCHANGED), Expected(inner, WM_DESTROY),
                               Expected(inner, WM_NCDESTROY), AnyMessages()}));
  // WS_EX_NOPARENTNOTIFY keeps a child's creation and end to itself.
  ClearLog();
  DestroyWindow(quiet);
  EXPECT_TRUE(notices().empty());
}

TEST_F(WindowLife, RefusedCreationLeavesNoWindowAndStillEndsWithNcDestroy) {
  // The two ways a procedure can stop creation: FALSE from WM_NCCREATE or -1 from WM_CREATE.
  struct Case {
    const char* what;
    UINT refuse;
    LRESULT answer;
  };
  const Case cases[] = {{"WM_NCCREATE FALSE", WM_NCCREATE, FALSE}, {"WM_CREATE -1", WM_CREATE, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    HWND parent = Top();
    HWND seen = nullptr;
    // Creation returns null when refused, so the handler is the only place to learn the handle of
    // the window that failed. The parent's messages are let through, so that only the new window
    // is refused.
    Rec().handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (hwnd == parent) return false;
      seen = hwnd;
      if (msg == c.refuse) {
        *result = c.answer;
        return true;
      }
      return false;
    };
    HWND w = Rec().Child(parent, 0, {0, 0, 10, 10});
    // The handler refers to variables of this round. It has to go before the round ends, because
    // the next round's Top() would otherwise send messages into it after they are gone.
    Rec().handler = nullptr;
    EXPECT_EQ(w, nullptr);
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr) << "the parent keeps no trace of it";
    EXPECT_TRUE(MatchesSequence(MessagesOf(seen), {AnyMessages(), WM_NCDESTROY}))
        << "state made in WM_NCCREATE can be freed";
    // Refusal at WM_NCCREATE comes before WM_CREATE, so neither it nor its counterpart WM_DESTROY
    // may appear. Refusal at WM_CREATE comes after the window has seen it, so one WM_DESTROY is
    // due.
    if (c.refuse == WM_NCCREATE) {
      EXPECT_EQ(Count(seen, WM_CREATE), 0);
      EXPECT_EQ(Count(seen, WM_DESTROY), 0) << "a window never created gets no WM_DESTROY";
    } else {
      EXPECT_EQ(Count(seen, WM_DESTROY), 1);
    }
    EXPECT_EQ(Count(seen, WM_SHOWWINDOW), 0);
  }
}

TEST_F(WindowLife, DestroyWindowTakesChildrenAndOwnedWindowsWithIt) {
  HWND top = Top();
  HWND a = Child(top, 1);
  HWND a1 = Child(a, 11, {1, 1, 20, 20});
  HWND b = Child(top, 2, {10, 70, 110, 120});
  HWND owned = Top({150, 150, 300, 300}, top, WS_POPUP | WS_CAPTION | WS_VISIBLE);
  HWND ownedChild = Child(owned, 3);
  std::vector<HWND> all = {top, a, a1, b, owned, ownedChild};

  // While the top window handles WM_DESTROY its children still exist.
  bool childrenAliveInDestroy = false;
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    // The owned window is left out on purpose of this check: as the order checks below show, it
    // has already had its WM_NCDESTROY by now.
    if (hwnd == top && msg == WM_DESTROY) childrenAliveInDestroy = IsWindow(a) && IsWindow(a1) && IsWindow(b);
    return false;
  };
  ClearLog();
  EXPECT_TRUE(DestroyWindow(top));
  for (HWND w : all) EXPECT_FALSE(IsWindow(w));
  EXPECT_TRUE(childrenAliveInDestroy);

  // Reduces the log to pairs of window and message, so that a position in this list can serve as a
  // point in time.
  std::vector<std::pair<HWND, UINT>> seq;
  for (const Message& m : Sequence({WM_DESTROY, WM_NCDESTROY})) seq.emplace_back(m.hwnd, m.msg);
  // Gives the position of a message in the list. If it is missing, the failure is recorded and the
  // list's length is returned, so the comparison that called it still has a number to work with.
  auto at = [&](HWND w, UINT m) {
    auto it = std::find(seq.begin(), seq.end(), std::make_pair(w, m));
    EXPECT_NE(it, seq.end()) << "missing message";
    return it - seq.begin();
  };
  for (HWND w : all) {
    EXPECT_EQ(std::count(seq.begin(), seq.end(), std::make_pair(w, static_cast<UINT>(WM_DESTROY))), 1);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), std::make_pair(w, static_cast<UINT>(WM_NCDESTROY))), 1);
    EXPECT_LT(at(w, WM_DESTROY), at(w, WM_NCDESTROY));
  }
  // Owned windows go first; a parent's WM_DESTROY comes before its
  // children's and its WM_NCDESTROY after theirs.
  EXPECT_LT(at(owned, WM_NCDESTROY), at(top, WM_DESTROY));
  // Taken together the pairs fix a nesting: for top, a and a1, WM_DESTROY runs downward in that
  // order and WM_NCDESTROY comes back up as a1, a, top. Siblings a and b are not compared with
  // each other.
  for (auto [parent, child] : {std::pair{top, a}, std::pair{a, a1}, std::pair{top, b}, std::pair{owned, ownedChild}}) {
    EXPECT_LT(at(parent, WM_DESTROY), at(child, WM_DESTROY));
    EXPECT_LT(at(child, WM_NCDESTROY), at(parent, WM_NCDESTROY));
  }
  EXPECT_FALSE(DestroyWindow(top)) << "a second destruction is refused";
}

TEST_F(WindowLife, DestroyingFromInsideItsOwnMessageIsSafe) {
  HWND top = Top();
  HWND child = Child(top, 1);
  // Destroying the top window also destroys the child whose handler is still running, so the call
  // must return through a window that no longer exists.
  Rec().handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (hwnd == child && msg == WM_APP) {
      DestroyWindow(top);
      DestroyWindow(child);  // already going: no second round of messages
      return true;
    }
    return false;
  };
  SendMessageW(child, WM_APP, 0, 0);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(Count(child, WM_NCDESTROY), 1);
  // The handle is dead by now, and sending to it must simply give 0.
  EXPECT_EQ(SendMessageW(child, WM_APP, 0, 0), 0);
  rt::testing::PumpUntilIdle();
}

TEST_F(WindowLife, ParentChildAndOwnerRelations) {
  HWND top = Top();
  HWND first = Child(top, 101);
  HWND second = Child(top, 102, {10, 70, 110, 120});
  HWND grandchild = Child(first, 103, {1, 1, 20, 20});
  HWND popup = Top({150, 150, 300, 300}, grandchild, WS_POPUP | WS_CAPTION | WS_VISIBLE);  // owner: its top level
  HWND overlapped = Top({160, 160, 300, 300}, top, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);

  // The calls run while the table is being filled, before the first comparison, so each row
  // describes the same unchanged tree.
  struct Case {
    const char* what;
    HWND got;
    HWND expected;
  };
  // GetParent returns the owner only for a window with WS_POPUP. Both owned windows therefore
  // report top for GW_OWNER, but the overlapped one has no parent.
  const Case cases[] = {
      {"GetParent child", GetParent(first), top},
      {"GetParent grandchild", GetParent(grandchild), first},
      {"GetParent top", GetParent(top), nullptr},
      {"GetParent owned popup = owner", GetParent(popup), top},
      {"GetParent owned overlapped", GetParent(overlapped), nullptr},
      {"GW_OWNER popup", GetWindow(popup, GW_OWNER), top},
      {"GW_OWNER overlapped", GetWindow(overlapped, GW_OWNER), top},
      {"GW_OWNER child", GetWindow(first, GW_OWNER), nullptr},
      {"GW_CHILD = first created", GetWindow(top, GW_CHILD), first},
      {"GW_HWNDNEXT", GetWindow(first, GW_HWNDNEXT), second},
      {"GW_HWNDPREV", GetWindow(second, GW_HWNDPREV), first},
      {"GW_HWNDNEXT of the last", GetWindow(second, GW_HWNDNEXT), nullptr},
      {"GW_HWNDFIRST", GetWindow(second, GW_HWNDFIRST), first},
      {"GW_HWNDLAST", GetWindow(first, GW_HWNDLAST), second},
      {"GA_PARENT", GetAncestor(grandchild, GA_PARENT), first},
      {"GA_ROOT", GetAncestor(grandchild, GA_ROOT), top},
      {"GA_ROOT of a top", GetAncestor(top, GA_ROOT), top},
      {"GA_ROOTOWNER", GetAncestor(popup, GA_ROOTOWNER), top},
      {"GWLP_HWNDPARENT child", reinterpret_cast<HWND>(GetWindowLongPtrW(first, GWLP_HWNDPARENT)), top},
      {"GWLP_HWNDPARENT owned", reinterpret_cast<HWND>(GetWindowLongPtrW(popup, GWLP_HWNDPARENT)), top},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

  EXPECT_TRUE(IsChild(top, grandchild));
  EXPECT_TRUE(IsChild(first, grandchild));
  EXPECT_FALSE(IsChild(grandchild, first));
  EXPECT_FALSE(IsChild(top, popup)) << "owned is not a child";
  EXPECT_FALSE(IsChild(top, top));
  EXPECT_EQ(GetDlgCtrlID(second), 102);
  EXPECT_EQ(GetDlgCtrlID(top), 0) << "top-level windows have no control id";
  EXPECT_EQ(GetDlgItem(top, 102), second);
  // Control 103 exists, but under the first child, so a search from the top window must not find
  // it.
  EXPECT_EQ(GetDlgItem(top, 103), nullptr) << "only direct children";

  std::vector<HWND> enumerated;
  EnumChildWindows(
      top,
      [](HWND hwnd, LPARAM out) {
        // The callback has to convert to a plain function pointer and so cannot capture; the list
        // reaches it through the LPARAM. Returning TRUE keeps the enumeration going.
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&enumerated));
  EXPECT_EQ(enumerated, (std::vector<HWND>{first, grandchild, second})) << "depth first, creation order";

  // A child needs a live parent.
  SetLastError(0);
  EXPECT_EQ(CreateWindowExW(0, ClassName(), u"", WS_CHILD, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

  // Moving a child: the old parent loses it, the new one has it.
  EXPECT_EQ(SetParent(grandchild, second), first);
  EXPECT_EQ(GetParent(grandchild), second);
  EXPECT_EQ(GetWindow(first, GW_CHILD), nullptr);
  EXPECT_TRUE(IsChild(second, grandchild));
  // The grandchild now hangs under this window. If the old link still counted, it would outlive
  // this call together with the first child.
  DestroyWindow(second);
  EXPECT_FALSE(IsWindow(grandchild)) << "it goes with its new parent";
  EXPECT_TRUE(IsWindow(first));
}

// Relations that would make a loop are refused, so every walk up the
// tree (top level, root owner, destruction of owned windows) ends.
TEST_F(WindowLife, ParentAndOwnerLoopsAreRefused) {
  HWND top = Top();
  HWND a = Child(top, 1);
  HWND a1 = Child(a, 2, {1, 1, 20, 20});
  // SetParent returns the previous parent, so null means refusal. Accepting would make a the child
  // of a1 and a1 the child of a; the checks that follow confirm that both old links stay as they
  // were.
  EXPECT_EQ(SetParent(a, a1), nullptr) << "into its own child";
  EXPECT_EQ(SetParent(a, a), nullptr) << "into itself";
  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetParent(a1), a);
  EXPECT_EQ(GetAncestor(a1, GA_ROOT), top);

  HWND owner = Top({50, 50, 200, 200});
  HWND owned = Top({60, 60, 200, 200}, owner, WS_POPUP | WS_CAPTION | WS_VISIBLE);
  // For a top-level window this index sets the owner. The result of the call is not looked at; the
  // GW_OWNER checks below show that neither request took effect.
  SetWindowLongPtrW(owner, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owned));  // would close a loop
  SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owned));  // would own itself
  EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_EQ(GetAncestor(owned, GA_ROOTOWNER), owner);
  SetActiveWindow(owner);
  EXPECT_TRUE(DestroyWindow(owner));
  EXPECT_FALSE(IsWindow(owned));
  // A child window named as owner stands for its top-level window.
  HWND other = Top({300, 50, 450, 200});
  // The walk from a1 goes through a to top, so top becomes the owner.
  SetWindowLongPtrW(other, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(a1));
  EXPECT_EQ(GetWindow(other, GW_OWNER), top);
}

TEST_F(WindowLife, EnumerationSurvivesTheCallbackDestroyingWindows) {
  HWND top = Top();
  HWND a = Child(top, 1);
  // The handles of this window and of the one under b are not kept, since neither may turn up
  // among the visited ones.
  Child(a, 11, {1, 1, 20, 20});
  HWND b = Child(top, 2, {10, 70, 110, 120});
  Child(b, 21, {1, 1, 20, 20});
  struct Seen {
    std::vector<HWND> visited;
  } seen;
  EXPECT_TRUE(EnumChildWindows(
      top,
      [](HWND hwnd, LPARAM p) {
        reinterpret_cast<Seen*>(p)->visited.push_back(hwnd);
        DestroyWindow(hwnd);  // takes its children with it, before they are visited
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen)));
  // Without destruction the walk would be a, its child, b, its child. Each callback removes the
  // child that would come next, and the walk must still move on from the destroyed a to b.
  EXPECT_EQ(seen.visited, (std::vector<HWND>{a, b}));
  EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

}  // namespace
}  // namespace window_test
