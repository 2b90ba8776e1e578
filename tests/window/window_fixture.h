// Fixture of the window-manager tests: one recording window class
// (tests/support) whose procedure logs every message of every window made
// from it, and lets a test answer chosen messages itself. Windows made
// through the fixture are destroyed after each test, so focus, activation
// and capture start clean.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "message_recorder.h"
#include "message_sequence.h"
#include "runtime_testing.h"

namespace window_test {

using test_support::AnyMessages;
using test_support::AnyNumber;
using test_support::Expected;
using test_support::Handler;
using test_support::MatchesSequence;
using test_support::Message;
using test_support::Optional;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(windows_.Registered()); }

  void TearDown() override {
    windows_.handler = nullptr;
    rt::testing::SetIdleHandler(nullptr);
    rt::testing::SetMessageHooks(nullptr, nullptr);
    if (GetCapture()) ReleaseCapture();
    windows_.DestroyAll();
    rt::testing::PumpUntilIdle();
    windows_.log.Clear();
  }

  // The recording windows: their log and the test's handler.
  test_support::RecordingWindows& Rec() { return windows_; }
  LPCWSTR ClassName() const { return windows_.ClassName(); }

  HWND Track(HWND hwnd) { return windows_.Track(hwnd); }

  // A visible top-level window with a caption (it takes activation).
  HWND Top(RECT r = {100, 100, 500, 400}, HWND owner = nullptr, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
           const char16_t* title = u"top") {
    return windows_.Parent(r, style, owner, title);
  }

  HWND Child(HWND parent, int id, RECT r = {10, 10, 110, 60}, DWORD style = WS_CHILD | WS_VISIBLE) {
    return windows_.Child(parent, id, r, style);
  }

  void ClearLog() { windows_.log.Clear(); }

  // The messages of `kinds` in the order they arrived, for any window.
  std::vector<Message> Sequence(std::initializer_list<UINT> kinds) const { return windows_.log.Only(kinds); }
  // Every message one window received, in order.
  std::vector<Message> MessagesOf(HWND hwnd) const { return windows_.log.Of(hwnd); }
  std::vector<Message> Find(HWND hwnd, UINT msg) const { return windows_.log.Find(hwnd, msg); }
  int Count(HWND hwnd, UINT msg) const { return windows_.log.Count(hwnd, msg); }

  static POINT ScreenPoint(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
  }

  test_support::RecordingWindows windows_{test_support::ClassLook()
                                              .Style(CS_DBLCLKS)
                                              .WindowExtra(2 * sizeof(LONG_PTR))
                                              .Cursor(LoadCursorW(nullptr, IDC_ARROW))
                                              .Background(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                                          u"WindowTest"};
};

}  // namespace window_test
