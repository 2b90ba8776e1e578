// Sending, posting and retrieving messages, and the idle point of the
// message queue.
//
// Retrieval order, as on the platform: posted messages, then input, then
// WM_PAINT for windows with an update region. When nothing is left the
// queue is idle: surfaces go to the host, the idle observers run (the
// dump, the start-up aids, a test's handler), and the thread waits for
// host events.
#include "window/window_manager.h"

#include "host/host.h"
#include "window/hook_registry.h"

using namespace rt;

namespace rt {

namespace {

// CallProc with the message observers told before and after.
__attribute__((noinline)) LRESULT CallObservedProc(WindowManager& m, HWND hwnd, WNDPROC proc, UINT msg,
                                                   WPARAM wParam, LPARAM lParam) {
  NotifyMessage(MessageStage::Call, MessageEvent{hwnd, msg, wParam, lParam, 0, m.sendDepth});
  ++m.sendDepth;
  LRESULT result = proc(hwnd, msg, wParam, lParam);
  --m.sendDepth;
  NotifyMessage(MessageStage::Return, MessageEvent{hwnd, msg, wParam, lParam, result, m.sendDepth});
  m.changedSinceIdle = true;
  return result;
}

}  // namespace

// Every sent and dispatched message passes here: without observers it is
// the call, the nesting count and the change mark, nothing else. The
// manager is read again after the call rather than kept across it.
LRESULT CallProc(Window* w, WNDPROC proc, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  if (AnyMessageObserver()) return CallObservedProc(Manager(), w->handle, proc, msg, wParam, lParam);
  ++g_manager->sendDepth;  // a window exists, so the manager does
  LRESULT result = proc(w->handle, msg, wParam, lParam);
  WindowManager& m = *g_manager;
  --m.sendDepth;
  m.changedSinceIdle = true;
  return result;
}

void FreeGraveyardIfIdle() {
  WindowManager& m = Manager();
  if (m.sendDepth == 0) m.graveyard.clear();
}

void PresentSurfaces() {
  host::Host& h = host::CurrentHost();
  for (Window* w : Manager().topLevels) {
    if (!w->surfaceHasDirty || !w->surface || !w->hostWindow) continue;
    int stride = 0;
    const uint32_t* pixels = w->surface->Pixels(&stride);
    // The surface holds device pixels: the dirty part goes in those.
    RECT dirty = w->surface->Scale().Rect(w->surfaceDirty);
    RECT bounds{0, 0, w->surface->DeviceWidth(), w->surface->DeviceHeight()};
    IntersectRect(&dirty, &dirty, &bounds);
    w->surfaceHasDirty = false;
    w->surfaceDirty = RECT{};
    if (!IsRectEmpty(&dirty))
      h.Present(w->hostWindow, pixels, w->surface->DeviceWidth(), w->surface->DeviceHeight(), stride, dirty);
  }
}

bool RunIdleWork() {
  WindowManager& m = Manager();
  if (m.inIdle) return false;
  m.inIdle = true;
  PresentSurfaces();
  bool changed = m.changedSinceIdle;
  m.changedSinceIdle = false;
  size_t before = m.posted.size() + m.input.size() + m.rawInput.size();
  // An observer may add another while it runs: walk by index.
  auto& observers = IdleObservers();
  for (size_t i = 0; i < observers.size(); ++i) {
    IdleObserver observer = observers[i];
    observer(changed);
  }
  PumpHostEvents();
  bool queued = m.posted.size() + m.input.size() + m.rawInput.size() != before || NextWindowToPaint() != nullptr || m.quitPosted;
  m.inIdle = false;
  return queued;
}

}  // namespace rt

namespace {

bool MatchesFilter(const MSG& msg, HWND hwnd, UINT minMsg, UINT maxMsg) {
  if (hwnd && msg.hwnd != hwnd && !IsChild(hwnd, msg.hwnd)) return false;
  if (minMsg == 0 && maxMsg == 0) return true;
  return msg.message >= minMsg && msg.message <= maxMsg;
}

bool TakeFrom(std::deque<MSG>& queue, LPMSG out, HWND hwnd, UINT minMsg, UINT maxMsg, bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!MatchesFilter(*it, hwnd, minMsg, maxMsg)) continue;
    *out = *it;
    if (remove) queue.erase(it);
    return true;
  }
  return false;
}

}  // namespace

// A subclass passing a message on to the procedure it replaced: the same
// message still, so it is neither traced nor shown to the test hooks again.
// The change is marked before the call, so that the call is the last thing
// done here; the send that brought the message marks it again afterwards.
extern "C" LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  if (g_manager) g_manager->changedSinceIdle = true;  // without it there are no windows to change
  return proc(hwnd, msg, wParam, lParam);
}

namespace {

// SendMessageW when a message observer is registered or the handle names
// no window.
__attribute__((noinline)) LRESULT SendObservedOrFailed(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = LookUpRecord(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return CallProc(w, w->proc, msg, wParam, lParam);
}

}  // namespace

// The common way, a look-up and the call, apart from the rare ones, so that
// nothing is kept across the call but what the nesting count needs.
extern "C" LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = AnyMessageObserver() ? nullptr : LookUpRecord(hwnd);
  WNDPROC proc = w ? w->proc : nullptr;
  if (!proc) return SendObservedOrFailed(hwnd, msg, wParam, lParam);
  ++g_manager->sendDepth;  // a window exists, so the manager does
  LRESULT result = proc(hwnd, msg, wParam, lParam);
  WindowManager& m = *g_manager;
  --m.sendDepth;
  m.changedSinceIdle = true;
  return result;
}

extern "C" BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !FindWindowRecord(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  WindowManager& m = Manager();
  if (AnyMessageObserver())
    NotifyMessage(MessageStage::Post, MessageEvent{hwnd, msg, wParam, lParam, 0, m.sendDepth});
  MSG posted{hwnd, msg, wParam, lParam, GetTickCount(), m.cursorPos};
  m.posted.push_back(posted);
  return TRUE;
}

extern "C" void WINAPI PostQuitMessage(int exitCode) {
  WindowManager& m = Manager();
  m.quitPosted = true;
  m.quitCode = exitCode;
}

extern "C" BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT minMsg, UINT maxMsg, UINT removeFlags) {
  if (!msg) return FALSE;
  if (hwnd && !FindWindowRecord(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  WindowManager& m = Manager();
  bool remove = (removeFlags & PM_REMOVE) != 0;
  FreeGraveyardIfIdle();
  if (TakeFrom(m.posted, msg, hwnd, minMsg, maxMsg, remove)) return TRUE;
  PumpHostEvents();
  // Input becomes messages one event at a time, as it is read.
  bool found = TakeFrom(m.input, msg, hwnd, minMsg, maxMsg, remove);
  while (!found && TranslateNextInput()) found = TakeFrom(m.input, msg, hwnd, minMsg, maxMsg, remove);
  if (found) {
    if (remove) {
      m.messageTime = msg->time;
      m.messagePos = msg->pt;
    }
    return TRUE;
  }
  if (m.quitPosted && (minMsg == 0 || (WM_QUIT >= minMsg && WM_QUIT <= maxMsg))) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(m.quitCode), 0, GetTickCount(), m.cursorPos};
    if (remove) m.quitPosted = false;
    return TRUE;
  }
  if (minMsg == 0 || (WM_PAINT >= minMsg && WM_PAINT <= maxMsg)) {
    if (Window* w = NextWindowToPaint()) {
      if (!hwnd || w->handle == hwnd || IsChild(hwnd, w->handle)) {
        *msg = MSG{w->handle, WM_PAINT, 0, 0, GetTickCount(), m.cursorPos};
        return TRUE;
      }
    }
  }
  return FALSE;
}

extern "C" BOOL WINAPI WaitMessage(void) {
  // Idle work first; if it produced something, there is no need to wait.
  if (RunIdleWork()) return TRUE;
  WaitForEvents(200);
  PumpHostEvents();
  return TRUE;
}

extern "C" BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT minMsg, UINT maxMsg) {
  if (!msg) return -1;
  for (;;) {
    // A filter window that is gone (or goes while waiting) would never
    // get a message: -1, as on the platform, instead of waiting forever.
    if (hwnd && !FindWindowRecord(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    if (PeekMessageW(msg, hwnd, minMsg, maxMsg, PM_REMOVE)) return msg->message == WM_QUIT ? FALSE : TRUE;
    WaitMessage();
  }
}

extern "C" BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  WindowManager& m = Manager();
  for (auto it = m.pendingCharacters.begin(); it != m.pendingCharacters.end(); ++it) {
    if (it->time != msg->time || it->vk != msg->wParam) continue;
    PendingCharacters pending = *it;
    m.pendingCharacters.erase(it);
    UINT charMsg = pending.system ? WM_SYSCHAR : WM_CHAR;
    for (char16_t ch : pending.text)
      m.posted.push_back(MSG{msg->hwnd, charMsg, static_cast<WPARAM>(ch), msg->lParam & 0xFFFFFF, msg->time, msg->pt});
    return TRUE;
  }
  return FALSE;
}

extern "C" LRESULT WINAPI DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  Window* w = FindWindowRecord(msg->hwnd);
  if (!w) return 0;
  if (AnyMessageObserver())
    NotifyMessage(MessageStage::Dispatch,
                  MessageEvent{msg->hwnd, msg->message, msg->wParam, msg->lParam, 0, Manager().sendDepth});
  LRESULT result = CallProc(w, w->proc, msg->message, msg->wParam, msg->lParam);
  if (msg->message == WM_PAINT) {
    // A window procedure that ignores WM_PAINT must not be asked forever.
    if (Window* still = FindWindowRecord(msg->hwnd)) {
      if (still->hasUpdate) ValidateRect(msg->hwnd, nullptr);
      // Nor one that never called BeginPaint leave its frame unpainted.
      if ((still = FindWindowRecord(msg->hwnd))) PaintPendingFrame(still);
    }
  }
  FreeGraveyardIfIdle();
  return result;
}

extern "C" DWORD WINAPI GetMessagePos(void) {
  POINT p = Manager().messagePos;
  return static_cast<DWORD>(MAKELONG(static_cast<short>(p.x), static_cast<short>(p.y)));
}

extern "C" LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(Manager().messageTime); }

extern "C" BOOL WINAPI InSendMessage(void) { return Manager().sendDepth > 0; }
