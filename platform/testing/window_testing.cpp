// The window manager's part of the test support: idle handlers, pumping
// and message hooks, through the window manager's hook interface.
#include "runtime_testing.h"

#include "host/host.h"
#include "window/window.h"
#include "window/window_hooks.h"

namespace rt::testing {
namespace {

struct TestHooks {
  std::function<void()> idleHandler;
  MessageHook before;
  MessageHook after;
};

// Registered with the window manager once, on first use; the handlers
// themselves can be replaced or cleared at any time.
TestHooks& Hooks() {
  static TestHooks* hooks = [] {
    auto* made = new TestHooks();
    rt::AddIdleObserver([made](bool) {
      auto handler = made->idleHandler;  // the handler may replace itself
      if (handler) handler();
    });
    rt::AddMessageObserver([made](rt::MessageStage stage, const rt::MessageEvent& e) {
      MessageEvent event{e.hwnd, e.msg, e.wParam, e.lParam, e.result, e.depth};
      if (stage == rt::MessageStage::Call && made->before) made->before(event);
      if (stage == rt::MessageStage::Return && made->after) made->after(event);
    });
    return made;
  }();
  return *hooks;
}

}  // namespace

void UseHeadlessHost() { rt::host::ChooseHeadlessHost(); }

void SetIdleHandler(std::function<void()> fn) { Hooks().idleHandler = std::move(fn); }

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
    if (!rt::RunIdleWork()) return;
  }
}

void SetMessageHooks(MessageHook before, MessageHook after) {
  Hooks().before = std::move(before);
  Hooks().after = std::move(after);
}

std::u16string ClassNameOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? w->windowClass->name : std::u16string();
}

}  // namespace rt::testing
