// Keyboard focus, activation of top-level windows, enabling and capture.
#include "window/window_manager.h"

#include "host/host.h"

using namespace rt;

namespace rt {

// Moves activation, keyboard focus and mouse capture between windows and tells the windows
// concerned. The current holders are handles in the window manager, shared by the functions here.
// Sent messages run window procedures that may destroy windows or move the focus again, so code
// after a send looks records up by handle and checks the state anew. SetFocus may activate the
// top-level window first, and WindowGoingAway hands everything on when a window's destruction
// begins.
void ActivateWindow(Window* w, bool fromHost) {
  WindowManager& m = Manager();
  if (!w) return;
  w = TopLevelOf(w);
  if (m.active == w->handle) return;
  HWND previous = m.active;
  HWND hwnd = w->handle;
  if (Window* old = FindWindowRecord(previous)) {
    old->active = false;
    SendMessageW(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessageW(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  }
  if (!(w = FindWindowRecord(hwnd))) return;
  if (!m.appActive) {
    // The application becomes the desktop's active one: each of its
    // top-level windows hears it before the window is activated.
    m.appActive = true;
    // Handles are copied first because a WM_ACTIVATEAPP handler may create or destroy top-level
    // windows, which would upset a loop over the list itself.
    std::vector<HWND> tops;
    for (Window* t : m.topLevels) tops.push_back(t->handle);
    for (HWND t : tops)
      if (Window* tw = FindWindowRecord(t); tw && !tw->destroying) SendMessageW(t, WM_ACTIVATEAPP, TRUE, 0);
    if (!(w = FindWindowRecord(hwnd)) || w->destroying) return;
  }
  m.active = hwnd;
  w->active = true;
  // An activation reported by the host is not sent back to it.
  if (!fromHost && w->hostWindow) host::CurrentHost().FocusHostWindow(w->hostWindow);
  SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
  SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
  m.changedSinceIdle = true;
}

// Runs at the start of destruction, with w already marked destroying but its children still
// linked, so IsChild can find a descendant that holds the capture or focus.
void WindowGoingAway(Window* w) {
  WindowManager& m = Manager();
  HWND hwnd = w->handle;
  if (m.capture && (m.capture == hwnd || IsChild(hwnd, m.capture))) m.capture = nullptr;
  if (m.focus && (m.focus == hwnd || IsChild(hwnd, m.focus))) {
    // Focus goes to the parent when a child goes, else nowhere for now;
    // activation below gives it to the next window.
    HWND lost = m.focus;
    // Cleared before any message, so the SetFocus below finds no previous holder and sends no
    // second WM_KILLFOCUS.
    m.focus = nullptr;
    if (FindWindowRecord(lost) && !FindWindowRecord(lost)->destroying)
      SendMessageW(lost, WM_KILLFOCUS, 0, 0);
    // A parent that is itself being destroyed is passed over; otherwise the focus would climb
    // through a tree that is going away.
    if (w->parent && !w->parent->destroying) SetFocus(w->parent->handle);
  }
  if (!w->parent && m.active == hwnd) {
    // With no active window recorded, ActivateWindow sends no deactivation messages to the window
    // being destroyed.
    m.active = nullptr;
    w->active = false;
    // Activation passes to the owner, else to the topmost other window.
    Window* next = w->owner;
    if (next && (!(next->style & WS_VISIBLE) || next->destroying || (next->style & WS_DISABLED))) next = nullptr;
    if (!next) {
      // The list has the newest windows at its end, so it is searched backwards. For A, B, a menu
      // popup and w, in that order, w and the popup without a caption are skipped and B is chosen,
      // if visible and enabled.
      for (auto it = m.topLevels.rbegin(); it != m.topLevels.rend(); ++it) {
        Window* t = *it;
        if (t != w && (t->style & WS_VISIBLE) && !t->destroying && !(t->style & WS_DISABLED) &&
            (t->style & WS_CAPTION) == WS_CAPTION) {
          next = t;
          break;
        }
      }
    }
    if (next) ActivateWindow(next, false);
  }
}

}  // namespace rt

extern "C" HWND WINAPI SetFocus(HWND hwnd) {
  WindowManager& m = Manager();
  HWND previous = m.focus;
  if (!hwnd) {
    m.focus = nullptr;
    if (FindWindowRecord(previous)) SendMessageW(previous, WM_KILLFOCUS, 0, 0);
    return previous;
  }
  Window* w = FindWindowRecord(hwnd);
  if (!w || w->destroying) return nullptr;
  if (previous == hwnd) return previous;
  Window* top = TopLevelOf(w);
  // WS_CAPTION is two bits, hence the comparison with the full mask. Focus can go into a top-level
  // window without a caption, such as a menu, while another window stays active.
  if (m.active != top->handle && (top->style & WS_CAPTION) == WS_CAPTION) {
    ActivateWindow(top, false);
    if (m.focus == hwnd) return previous;  // activation already focused it
    // Activation handlers may have moved the focus, so the window to be told of the loss is read
    // again.
    previous = m.focus;
  }
  m.focus = hwnd;
  if (FindWindowRecord(previous)) SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may have moved the focus or destroyed the target; WM_SETFOCUS is then
  // dropped.
  if (m.focus == hwnd && FindWindowRecord(hwnd))
    SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  m.changedSinceIdle = true;
  return previous;
}

extern "C" HWND WINAPI GetFocus(void) { return Manager().focus; }
extern "C" HWND WINAPI GetActiveWindow(void) { return Manager().active; }
extern "C" HWND WINAPI GetForegroundWindow(void) { return Manager().active; }

extern "C" HWND WINAPI SetActiveWindow(HWND hwnd) {
  HWND previous = Manager().active;
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  ActivateWindow(w, false);
  return previous;
}

// SetActiveWindow also returns null when no window was active before, so the window's existence
// decides in that case.
extern "C" BOOL WINAPI SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) != nullptr || IsWindow(hwnd); }

// Returns whether the window was disabled before, not whether the call succeeded. A call that
// changes nothing sends no messages.
extern "C" BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    WindowManager& m = Manager();
    // Focus on the window or a descendant is dropped, not passed on; the style bit is already set
    // when the handlers run.
    if (m.focus && (m.focus == hwnd || IsChild(hwnd, m.focus))) SetFocus(nullptr);
    if (m.capture == hwnd) ReleaseCapture();
  } else {
    return wasDisabled;
  }
  if (!w->parent) UpdateHostModality(w);
  SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  if ((w = FindWindowRecord(hwnd))) InvalidateWholeWindow(w, true);
  Manager().changedSinceIdle = true;
  return wasDisabled;
}

extern "C" BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

extern "C" HWND WINAPI SetCapture(HWND hwnd) {
  WindowManager& m = Manager();
  HWND previous = m.capture;
  if (!FindWindowRecord(hwnd)) return previous;
  // Stored before WM_CAPTURECHANGED, so the old holder's handler already sees the new one. An
  // unknown window leaves the capture as it was.
  m.capture = hwnd;
  if (previous && previous != hwnd && FindWindowRecord(previous))
    SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

extern "C" BOOL WINAPI ReleaseCapture(void) {
  WindowManager& m = Manager();
  HWND previous = m.capture;
  // Cleared first, so a handler that calls ReleaseCapture again finds no holder and the message
  // does not repeat.
  m.capture = nullptr;
  if (previous && FindWindowRecord(previous)) SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

extern "C" HWND WINAPI GetCapture(void) { return Manager().capture; }
