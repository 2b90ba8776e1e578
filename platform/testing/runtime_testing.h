// Test support of the runtime: drives the headless host with synthetic
// input, runs code when the message queue goes idle (so a test can act
// inside a modal loop), and records the messages windows receive.
// Only tests and tools include this header; the application never does.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace rt::testing {

// Chooses the headless host; call before the first window is created.
void UseHeadlessHost();
// The headless screen's dots per inch (96 unless TOVRELL_DPI says
// otherwise). The program is still told 96 DPI; the host draws every
// logical pixel at dpi / 96 device pixels, and the screen positions of
// synthetic input, ScreenPixel and the state dump are device pixels.
// Only while no top-level window exists; false otherwise.
bool UseDisplayDpi(int dpi);

// Runs `fn` each time the queue goes idle, inside whichever message loop
// is running (a modal dialog, a popup menu). Null clears it.
void SetIdleHandler(std::function<void()> fn);

// Processes pending posted messages, input and painting until idle.
void PumpUntilIdle();

// Synthetic input on the headless host, screen coordinates (device pixels,
// the same as logical ones at 96 DPI). Each call queues host events; they
// are handled by the next message loop turn.
void MouseMove(POINT screen);
void MouseDown(POINT screen, int button = 1);
void MouseUp(POINT screen, int button = 1);
void Click(POINT screen, int button = 1);        // move, down, up
void DoubleClick(POINT screen, int button = 1);  // two clicks within the double-click time
void Wheel(POINT screen, int delta);
void KeyDown(UINT vk, const std::u16string& text = u"");
void KeyUp(UINT vk);
void KeyPress(UINT vk, const std::u16string& text = u"");  // down + up

// The headless screen, in device pixels.
COLORREF ScreenPixel(int x, int y);
bool SaveScreenPng(const char* path);

// Message hooks: called for every message a window procedure receives
// through SendMessageW or DispatchMessageW, before and after the call.
struct MessageEvent {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result;  // valid in the "after" hook only
  int depth;       // nesting of sends (0 = dispatched from a loop)
};
using MessageHook = std::function<void(const MessageEvent&)>;
void SetMessageHooks(MessageHook before, MessageHook after);

// Class name of a window ("SysListView32"), empty for no window.
std::u16string ClassNameOf(HWND hwnd);

}  // namespace rt::testing
