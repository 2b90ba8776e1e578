// A visible top-level window with a frame under test; it records
// the messages it receives.
#pragma once

#include <windows.h>

#include <vector>

#include "runtime_testing.h"

struct RecordedMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

class TestWindow {
 public:
  explicit TestWindow(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT rect = {100, 100, 500, 400},
                      DWORD exStyle = 0) {
    static bool registered = false;
    if (!registered) {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = &TestWindow::Proc;
      wc.lpszClassName = u"NonClientTestWindow";
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
      RegisterClassExW(&wc);
      registered = true;
    }
    hwnd_ = CreateWindowExW(exStyle, u"NonClientTestWindow", u"Owner", style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    current_ = this;
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(hwnd_);
    rt::testing::PumpUntilIdle();
    messages.clear();
  }
  ~TestWindow() {
    rt::testing::SetIdleHandler(nullptr);
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    current_ = nullptr;
    rt::testing::PumpUntilIdle();
  }
  HWND hwnd() const { return hwnd_; }

  std::vector<UINT> MessagesOf(std::initializer_list<UINT> kinds) const {
    std::vector<UINT> out;
    for (const RecordedMessage& m : messages) {
      for (UINT k : kinds) {
        if (m.msg == k) out.push_back(m.msg);
      }
    }
    return out;
  }
  std::vector<RecordedMessage> Find(UINT kind) const {
    std::vector<RecordedMessage> out;
    for (const RecordedMessage& m : messages) {
      if (m.msg == kind) out.push_back(m);
    }
    return out;
  }

  std::vector<RecordedMessage> messages;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (current_ != nullptr && current_->hwnd_ == hwnd) current_->messages.push_back({msg, wParam, lParam});
    if (msg == WM_CLOSE) return 0;  // tests check for it; the window stays
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  static inline TestWindow* current_ = nullptr;
  HWND hwnd_ = nullptr;
};

inline POINT CenterOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
