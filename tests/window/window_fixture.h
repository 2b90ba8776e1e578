// Fixture of the window-manager tests: one recording window class whose
// procedure logs every message of every window made from it, and lets a
// test answer chosen messages itself. Windows made through the fixture are
// destroyed after each test, so focus, activation and capture start clean.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "runtime_testing.h"

namespace window_test {

constexpr const char16_t* kClass = u"WindowTestClass";

struct Seen {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Answers a message instead of DefWindowProcW when it returns true.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;

struct Recorder {
  std::vector<Seen> log;
  Handler handler;
  bool recording = true;
};

inline Recorder& Rec() {
  static Recorder recorder;
  return recorder;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Recorder& r = Rec();
  if (r.recording) r.log.push_back(Seen{hwnd, msg, wParam, lParam});
  LRESULT result = 0;
  if (r.handler && r.handler(hwnd, msg, wParam, lParam, &result)) return result;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.style = CS_DBLCLKS;
      wc.lpfnWndProc = RecordingProc;
      wc.cbWndExtra = 2 * sizeof(LONG_PTR);
      wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
      wc.lpszClassName = kClass;
      ASSERT_NE(RegisterClassExW(&wc), 0);
      registered = true;
    }
    Rec() = Recorder{};
  }

  void TearDown() override {
    Rec().handler = nullptr;
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    if (GetCapture()) ReleaseCapture();
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
    rt::testing::PumpUntilIdle();
    Rec() = Recorder{};
  }

  HWND Track(HWND hwnd) {
    if (hwnd) made_.push_back(hwnd);
    return hwnd;
  }

  // A visible top-level window with a caption (it takes activation).
  HWND Top(RECT r = {100, 100, 500, 400}, HWND owner = nullptr, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
           const char16_t* title = u"top") {
    return Track(CreateWindowExW(0, kClass, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, owner,
                                 nullptr, nullptr, nullptr));
  }

  HWND Child(HWND parent, int id, RECT r = {10, 10, 110, 60}, DWORD style = WS_CHILD | WS_VISIBLE) {
    return Track(CreateWindowExW(0, kClass, u"child", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr));
  }

  static void ClearLog() { Rec().log.clear(); }

  // The messages of `kinds` in the order they arrived, for any window.
  static std::vector<std::pair<HWND, UINT>> Sequence(std::initializer_list<UINT> kinds) {
    std::vector<std::pair<HWND, UINT>> out;
    for (const Seen& s : Rec().log)
      for (UINT k : kinds)
        if (s.msg == k) out.emplace_back(s.hwnd, s.msg);
    return out;
  }

  // Every message one window received, in order.
  static std::vector<UINT> MessagesOf(HWND hwnd) {
    std::vector<UINT> out;
    for (const Seen& s : Rec().log)
      if (s.hwnd == hwnd) out.push_back(s.msg);
    return out;
  }

  static std::vector<Seen> Find(HWND hwnd, UINT msg) {
    std::vector<Seen> out;
    for (const Seen& s : Rec().log)
      if (s.hwnd == hwnd && s.msg == msg) out.push_back(s);
    return out;
  }

  static int Count(HWND hwnd, UINT msg) { return static_cast<int>(Find(hwnd, msg).size()); }

  static POINT ScreenPoint(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
  }

  std::vector<HWND> made_;
};

}  // namespace window_test
