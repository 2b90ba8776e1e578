// The window manager's part of the test support: idle handlers, pumping
// and message hooks.
#include "window/window_manager.h"

#include "host/host.h"

using namespace rt;

namespace rt::testing {

void SetIdleHandler(std::function<void()> fn) { Manager().idleHandler = std::move(fn); }

void PumpUntilIdle() {
  MSG msg;
  for (int guard = 0; guard < 100000; ++guard) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (!RunIdleWork()) return;
  }
}

void SetMessageHooks(MessageHook before, MessageHook after) {
  Manager().beforeHook = std::move(before);
  Manager().afterHook = std::move(after);
}

std::u16string ClassNameOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->windowClass->name : std::u16string();
}

}  // namespace rt::testing
