// A visible top-level window of a recording class (message_recorder.h),
// for tests of what a window's frame, menus and scroll bars send it. It is
// focused and its log is empty once it is made; WM_CLOSE is recorded but
// does not destroy it, so tests can check for it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"

namespace test_support {

class RecordingTopWindow {
 public:
  explicit RecordingTopWindow(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT rect = {100, 100, 500, 400},
                              DWORD exStyle = 0) {
    windows_.handler = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      *result = 0;
      return msg == WM_CLOSE;
    };
    hwnd_ = windows_.Parent(rect, style, nullptr, u"Owner", exStyle);
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(hwnd_);
    rt::testing::PumpUntilIdle();
    windows_.log.Clear();
  }
  ~RecordingTopWindow() {
    rt::testing::SetIdleHandler(nullptr);
    windows_.DestroyAll();
    rt::testing::PumpUntilIdle();
  }

  RecordingTopWindow(const RecordingTopWindow&) = delete;
  RecordingTopWindow& operator=(const RecordingTopWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  MessageLog& log() { return windows_.log; }
  const MessageLog& log() const { return windows_.log; }

  // The messages of `kinds` the window received, in order.
  std::vector<Message> MessagesOf(std::initializer_list<UINT> kinds) const { return windows_.log.Only(hwnd_, kinds); }
  std::vector<Message> Find(UINT kind) const { return windows_.log.Find(hwnd_, kind); }

 private:
  RecordingWindows windows_{ClassLook().Background(reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)), u"RecordingTopWindow"};
  HWND hwnd_ = nullptr;
};

}  // namespace test_support
