// The recorders every test area relies on: a test's own window class is
// unique and leaves nothing behind, recording windows log parents and
// children and let the test answer, and the hook recorder sees only what
// its filter picks.
#include "message_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "window_class.h"

namespace test_support {
namespace {

TEST(ScopedWindowClass, UniqueNamesLambdaProceduresAndNothingLeftBehind) {
  std::u16string name;
  HWND leftOver = nullptr;
  {
    int answer = 41;
    ScopedWindowClass first([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (msg == WM_APP) return ++answer;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    });
    ScopedWindowClass second(DefWindowProcW);
    ASSERT_TRUE(first.Registered());
    ASSERT_TRUE(second.Registered());
    EXPECT_NE(std::u16string(first.Name()), std::u16string(second.Name()));
    name = first.Name();

    leftOver = first.Create(WS_POPUP, {0, 0, 10, 10});
    ASSERT_NE(leftOver, nullptr);
    EXPECT_EQ(SendMessageW(leftOver, WM_APP, 0, 0), 42);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(leftOver, GWLP_WNDPROC)), ScopedWindowClass::Procedure());
  }
  EXPECT_FALSE(IsWindow(leftOver)) << "a window the test left is destroyed with its class";
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  EXPECT_FALSE(GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &info)) << "the class is unregistered";
}

TEST(RecordingWindows, LogsParentsAndChildrenAndLetsTheHandlerAnswer) {
  RecordingWindows windows;
  windows.handler = [](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_APP) return false;
    *result = static_cast<LRESULT>(wParam) + 1;
    return true;
  };
  HWND parent = windows.Parent({0, 0, 200, 100}, WS_POPUP);
  HWND child = windows.Child(parent, 7, {0, 0, 20, 20});
  ASSERT_TRUE(parent && child);
  windows.log.Clear();

  EXPECT_EQ(SendMessageW(child, WM_APP, 4, 0), 5);
  NMHDR hdr{child, 7, static_cast<UINT>(LVN_ITEMCHANGED)};
  SendMessageW(parent, WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&hdr));
  hdr.code = 0;  // the log read the code on arrival

  ASSERT_EQ(windows.log.Size(), 2u);
  EXPECT_EQ(windows.log.Count(child, WM_APP), 1);
  ASSERT_EQ(windows.log.Notifications(LVN_ITEMCHANGED).size(), 1u);
  EXPECT_EQ(windows.log.Notifications(LVN_ITEMCHANGED)[0].from, child);
  EXPECT_EQ(windows.log.Notifications(LVN_ITEMCHANGED)[0].hwnd, parent);

  // A second class can log into the same log.
  RecordingWindows other({}, u"Other", &windows.log);
  HWND third = other.Parent({0, 0, 10, 10}, WS_POPUP);
  windows.log.Clear();
  SendMessageW(third, WM_APP + 1, 0, 0);
  EXPECT_EQ(windows.log.Count(third, WM_APP + 1), 1);
}

TEST(HookRecorder, RecordsWhatItsFilterPicksWithTheCapturedData) {
  ScopedWindowClass plain(DefWindowProcW);
  HWND window = plain.Create(WS_POPUP, {0, 0, 10, 10});
  ASSERT_NE(window, nullptr);
  for (int round = 0; round < 2; ++round) {  // the second recorder works once the first is gone
    HookRecorder recorder([window](const rt::testing::MessageEvent& e) { return e.hwnd == window && e.msg >= WM_APP; });
    WCHAR text[] = u"kept";
    recorder.log.capture = [](Message& m) {
      if (m.msg == WM_APP + 1) m.detail = std::u16string(reinterpret_cast<const WCHAR*>(m.lParam));
    };
    SendMessageW(window, WM_APP, 0, 0);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"not picked"));
    SendMessageW(window, WM_APP + 1, 0, reinterpret_cast<LPARAM>(text));
    text[0] = 0;
    ASSERT_EQ(recorder.log.Size(), 2u) << "round " << round;
    EXPECT_EQ(recorder.log.All()[1].Detail<std::u16string>(), u"kept");
  }
  DestroyWindow(window);
}

}  // namespace
}  // namespace test_support
