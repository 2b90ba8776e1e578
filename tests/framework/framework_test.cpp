// The framework's message routing (map lookup, chaining to base maps,
// default processing, notification reflection), subclassing through
// DDX_Control, the wait cursor and the list control's whole-text read.
//
// Not covered here: modal dialogs (see tests/app).
#include <gtest/gtest.h>

#include <afxcmn.h>
#include <afxwin.h>

#include <memory>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "message_sequence.h"
#include "runtime_testing.h"
#include "window_class.h"

namespace {

// ---------------------------------------------------------------- fixtures

// Windows of a recording class (tests/support), so a test sees which
// messages the framework passed on to the original procedure.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Windows.handler = [](HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
      if (message != WM_APP + 50) return false;
      *result = 4242;
      return true;
    };
    m_Parent = m_Windows.Parent({0, 0, 200, 200}, WS_OVERLAPPEDWINDOW);
    m_Child = m_Windows.Child(m_Parent, kChildId, {0, 0, 50, 50});
    ASSERT_NE(m_Parent, nullptr);
    ASSERT_NE(m_Child, nullptr);
  }
  void TearDown() override {
    if (::IsWindow(m_Parent)) ::DestroyWindow(m_Parent);
  }

  // The application messages (WM_APP and up) that reached the original
  // procedure, in order.
  std::vector<test_support::Message> OriginalProcMessages() const {
    return m_Windows.log.Where([](const test_support::Message& m) { return m.msg >= WM_APP; });
  }

  static constexpr int kChildId = 1000;
  test_support::RecordingWindows m_Windows{{}, u"FrameworkTestWindow"};
  HWND m_Parent = nullptr;
  HWND m_Child = nullptr;
};

// ---------------------------------------------------------------- maps

class CBaseProbe : public CWnd {
 public:
  std::vector<std::string> m_Calls;

 protected:
  LRESULT OnBaseOnly(WPARAM, LPARAM) {
    m_Calls.push_back("base-only");
    return 11;
  }
  LRESULT OnShared(WPARAM, LPARAM) {
    m_Calls.push_back("base-shared");
    return 12;
  }
  LRESULT OnDefaulting(WPARAM, LPARAM) {
    m_Calls.push_back("defaulting");
    return Default() + 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseProbe, CWnd)
  ON_MESSAGE(WM_APP + 1, &CBaseProbe::OnBaseOnly)
  ON_MESSAGE(WM_APP + 2, &CBaseProbe::OnShared)
  ON_MESSAGE(WM_APP + 50, &CBaseProbe::OnDefaulting)
END_MESSAGE_MAP()

// A number beyond 16 bits: the framework keeps a table of the numbers its
// maps name only up to there, and must still route the ones past it.
const UINT kWideMessage = 0x12345;

class CDerivedProbe : public CBaseProbe {
 protected:
  LRESULT OnDerivedShared(WPARAM wParam, LPARAM) {
    m_Calls.push_back("derived-shared");
    return static_cast<LRESULT>(wParam) * 2;
  }
  LRESULT OnWide(WPARAM, LPARAM) {
    m_Calls.push_back("wide");
    return 77;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedProbe, CBaseProbe)
  ON_MESSAGE(WM_APP + 2, &CDerivedProbe::OnDerivedShared)
  ON_MESSAGE(kWideMessage, &CDerivedProbe::OnWide)
END_MESSAGE_MAP()

TEST_F(FrameworkTest, MapsChainToTheBaseAndUnhandledMessagesReachTheOldProcedure) {
  CDerivedProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(m_Parent));

  EXPECT_EQ(::SendMessageW(m_Parent, WM_APP + 2, 21, 0), 42);  // derived entry hides the base one
  EXPECT_EQ(::SendMessageW(m_Parent, WM_APP + 1, 0, 0), 11);   // found in the base map
  EXPECT_EQ(::SendMessageW(m_Parent, WM_APP + 3, 0, 0), 0);    // in no map
  EXPECT_EQ(::SendMessageW(m_Parent, WM_APP + 50, 0, 0), 4243);  // handler adds to Default()
  EXPECT_EQ(::SendMessageW(m_Parent, kWideMessage, 0, 0), 77);
  EXPECT_EQ(::SendMessageW(m_Parent, kWideMessage + 1, 0, 0), 0);  // in no map

  EXPECT_EQ(probe.m_Calls, (std::vector<std::string>{"derived-shared", "base-only", "defaulting", "wide"}));
  // Only the unhandled messages and the one the handler defaulted went on.
  EXPECT_TRUE(
      test_support::MatchesSequence(OriginalProcMessages(), {WM_APP + 3, WM_APP + 50, kWideMessage + 1}));
}

// The handle map and the cached map look-ups: many windows bound and let
// go in a scattered order, each still finding its own object, and every
// class still answering from its own map however often it is asked.
TEST_F(FrameworkTest, ManyBoundWindowsFindTheirObjectsAndTheirOwnMaps) {
  const int kCount = 300;
  std::vector<HWND> windows;
  std::vector<std::unique_ptr<CBaseProbe>> objects;
  for (int i = 0; i < kCount; ++i) {
    windows.push_back(m_Windows.Child(m_Parent, 2000 + i, {0, 0, 10, 10}));
    ASSERT_NE(windows.back(), nullptr);
    objects.push_back(i % 2 ? std::make_unique<CDerivedProbe>() : std::make_unique<CBaseProbe>());
    ASSERT_TRUE(objects.back()->SubclassWindow(windows.back()));
  }
  // Let every third go, then check all of them twice over.
  for (int i = 0; i < kCount; i += 3) EXPECT_EQ(objects[i]->UnsubclassWindow(), windows[i]);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kCount; ++i) {
      const bool bound = i % 3 != 0;
      EXPECT_EQ(CWnd::FromHandlePermanent(windows[i]), bound ? objects[i].get() : nullptr) << i;
      const LRESULT answer = ::SendMessageW(windows[i], WM_APP + 2, 5, 0);
      EXPECT_EQ(answer, !bound ? 0 : (i % 2 ? 10 : 12)) << i;
    }
  }
  // Bound again after being let go.
  for (int i = 0; i < kCount; i += 3) ASSERT_TRUE(objects[i]->SubclassWindow(windows[i]));
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(CWnd::FromHandlePermanent(windows[i]), objects[i].get()) << i;
  for (int i = kCount - 1; i >= 0; --i) objects[i]->UnsubclassWindow();
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(CWnd::FromHandlePermanent(windows[i]), nullptr) << i;
}

TEST_F(FrameworkTest, DestroyedWindowsLetGoOfTheirObjects) {
  CDerivedProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(m_Child));
  EXPECT_EQ(CWnd::FromHandlePermanent(m_Child), &probe);
  ::DestroyWindow(m_Child);
  EXPECT_EQ(probe.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(m_Child), nullptr);
}

// ---------------------------------------------------------------- reflection

std::vector<std::string>* g_notifyLog = nullptr;
const UINT kTestCode = static_cast<UINT>(-1234);

class CReflectingChild : public CWnd {
 public:
  BOOL m_Answer = FALSE;

 protected:
  BOOL OnOwnNotify(NMHDR* header, LRESULT* result) {
    g_notifyLog->push_back("child");
    *result = 7;
    return m_Answer;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingChild, CWnd)
  ON_NOTIFY_REFLECT_EX(kTestCode, &CReflectingChild::OnOwnNotify)
END_MESSAGE_MAP()

class CNotifiedParent : public CWnd {
 protected:
  void OnChildNotify(NMHDR* header, LRESULT* result) {
    g_notifyLog->push_back("parent");
    *result += 100;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifiedParent, CWnd)
  ON_NOTIFY(kTestCode, 1000, &CNotifiedParent::OnChildNotify)
END_MESSAGE_MAP()

TEST_F(FrameworkTest, ReflectedNotificationsReachTheChildFirstAndTheParentOnlyAfterFalse) {
  std::vector<std::string> log;
  g_notifyLog = &log;
  CNotifiedParent parent;
  CReflectingChild child;
  ASSERT_TRUE(parent.SubclassWindow(m_Parent));
  ASSERT_TRUE(child.SubclassWindow(m_Child));
  NMHDR header{m_Child, static_cast<UINT_PTR>(kChildId), kTestCode};

  child.m_Answer = FALSE;
  EXPECT_EQ(::SendMessageW(m_Parent, WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&header)), 107);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "parent"}));

  log.clear();
  child.m_Answer = TRUE;
  EXPECT_EQ(::SendMessageW(m_Parent, WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&header)), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"child"}));

  // A notification of another code goes past the child's entry.
  log.clear();
  header.code = kTestCode - 1;
  ::SendMessageW(m_Parent, WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&header));
  EXPECT_TRUE(log.empty());
  g_notifyLog = nullptr;
}

// ---------------------------------------------------------------- DDX_Control

class CSetUpProbe : public CWnd {
 public:
  int m_SetUpCalls = 0;
  bool m_HandleKnownDuringSetUp = false;
  bool m_OldProcedureDuringSetUp = false;

 protected:
  void PreSubclassWindow() override {
    ++m_SetUpCalls;
    m_HandleKnownDuringSetUp = m_hWnd != nullptr;
    m_OldProcedureDuringSetUp = ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) ==
                                reinterpret_cast<LONG_PTR>(test_support::RecordingWindows::Procedure());
  }
};

TEST_F(FrameworkTest, DdxControlSetsTheControlUpBeforeSubclassingAndBindsOnce) {
  CWnd dialog;
  ASSERT_TRUE(dialog.Attach(m_Parent));
  CSetUpProbe control;

  CDataExchange toControls(&dialog, FALSE);
  DDX_Control(&toControls, kChildId, control);
  EXPECT_FALSE(toControls.m_bFailed);
  EXPECT_EQ(control.m_hWnd, m_Child);
  EXPECT_EQ(control.m_SetUpCalls, 1);
  EXPECT_TRUE(control.m_HandleKnownDuringSetUp);
  EXPECT_TRUE(control.m_OldProcedureDuringSetUp);
  EXPECT_EQ(::GetWindowLongPtrW(m_Child, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));

  CDataExchange fromControls(&dialog, TRUE);
  DDX_Control(&fromControls, kChildId, control);
  EXPECT_FALSE(fromControls.m_bFailed);
  EXPECT_EQ(control.m_SetUpCalls, 1);
  // Still one framework procedure in front of the original one.
  ::SendMessageW(m_Child, WM_APP + 7, 0, 0);
  EXPECT_TRUE(test_support::MatchesSequence(OriginalProcMessages(), {WM_APP + 7}));

  CSetUpProbe missing;
  CDataExchange missingControl(&dialog, FALSE);
  DDX_Control(&missingControl, 4321, missing);
  EXPECT_TRUE(missingControl.m_bFailed);
  EXPECT_EQ(missing.m_SetUpCalls, 0);
  dialog.Detach();
}

// ---------------------------------------------------------------- wait cursor

TEST(WaitCursor, NestedWaitCursorsRestoreTheOriginalCursorAtTheOutermostEnd) {
  HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
  ASSERT_NE(arrow, wait);
  ::SetCursor(arrow);
  {
    CWaitCursor outer;
    EXPECT_EQ(::GetCursor(), wait);
    {
      CWaitCursor inner;
      EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), wait);
  }
  EXPECT_EQ(::GetCursor(), arrow);
}

// ---------------------------------------------------------------- CListCtrl

// A stand-in list that answers LVM_GETITEMTEXTW like the list-view: it
// copies at most cchTextMax - 1 units and returns the number copied.
std::u16string g_cellText;
std::vector<int> g_bufferSizes;

LRESULT CALLBACK FakeListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LVM_GETITEMTEXTW) {
    LVITEMW* item = reinterpret_cast<LVITEMW*>(lParam);
    g_bufferSizes.push_back(item->cchTextMax);
    if (item->cchTextMax <= 0) return 0;
    size_t count = std::min(g_cellText.size(), static_cast<size_t>(item->cchTextMax - 1));
    g_cellText.copy(item->pszText, count);
    item->pszText[count] = 0;
    return static_cast<LRESULT>(count);
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(ListCtrl, GetItemTextReadsTheWholeTextOfALongCell) {
  test_support::ScopedWindowClass fakeList(FakeListProc, {}, u"FakeTextList");
  HWND hwnd = fakeList.Create(WS_OVERLAPPEDWINDOW, {0, 0, 10, 10});
  ASSERT_NE(hwnd, nullptr);
  CListCtrl list;
  ASSERT_TRUE(list.Attach(hwnd));

  for (size_t i = 0; i < 600; ++i) g_cellText += static_cast<WCHAR>(u'a' + i % 26);
  g_bufferSizes.clear();
  CString text = list.GetItemText(0, 1);
  EXPECT_EQ(text.Str(), g_cellText);
  ASSERT_GE(g_bufferSizes.size(), 2u);
  EXPECT_GT(g_bufferSizes.back(), 601);

  // Around the size of the first read: a text that fills it is read again.
  for (size_t length : {254u, 255u, 256u, 511u, 512u}) {
    g_cellText.assign(length, u'q');
    EXPECT_EQ(list.GetItemText(0, 0).Str(), g_cellText) << length;
  }

  g_cellText = u"short";
  EXPECT_EQ(list.GetItemText(0, 0).Str(), u"short");
  g_cellText.clear();
  EXPECT_TRUE(list.GetItemText(0, 0).IsEmpty());

  list.Detach();
  ::DestroyWindow(hwnd);
}

// ---------------------------------------------------------------- CString

TEST(String, FormatsTheConversionsMessagesUse) {
  CString text;
  text.Format(u"Subtitle: %i rows", 3);
  EXPECT_EQ(text.Str(), u"Subtitle: 3 rows");
  text.Format(u"%d|%u|%x|%s|%c|100%%", -15, 7u, 255u, u"abc", u'Z');
  EXPECT_EQ(text.Str(), u"-15|7|ff|abc|Z|100%");
}

}  // namespace
