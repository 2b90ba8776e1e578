// The desktop's focus turned into the platform's activation: the host's
// focus arriving at a window activates it (WM_ACTIVATEAPP first when the
// application was not active), the focus leaving the application
// deactivates it (WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, then
// WM_KILLFOCUS), and a window disabled by a modal dialog hands activation,
// clicks and close requests on to that dialog.
#include "window/window_manager.h"

#include "host/host.h"

#include <algorithm>

using namespace rt;

namespace rt {
namespace {

// The enabled, shown window owned by `top`, topmost first.
Window* EnabledOwnedWindow(Window* top) {
  WindowManager& m = Manager();
  for (auto it = m.topLevels.rbegin(); it != m.topLevels.rend(); ++it) {
    Window* t = *it;
    if (t->owner == top && (t->style & WS_VISIBLE) && !t->destroying && (t->style & WS_CAPTION) == WS_CAPTION)
      return t;
  }
  return nullptr;
}

// The window that takes activation for a disabled one: follows owned
// windows down while they are disabled themselves.
Window* ModalDialogOf(Window* disabledTop) {
  Window* w = disabledTop;
  for (int depth = 0; w && (w->style & WS_DISABLED) && depth < 32; ++depth) w = EnabledOwnedWindow(w);
  return w && w != disabledTop && !(w->style & WS_DISABLED) ? w : nullptr;
}

}  // namespace

bool BringModalDialogForward(Window* disabledTop) {
  Window* dialog = ModalDialogOf(disabledTop);
  if (!dialog) return false;
  BringToTop(dialog);
  HWND hwnd = dialog->handle;
  if (Manager().active == hwnd) {
    // Already active here, but the desktop put its owner in front: ask
    // for the dialog again.
    if (dialog->hostWindow) {
      host::CurrentHost().RaiseHostWindow(dialog->hostWindow);
      host::CurrentHost().FocusHostWindow(dialog->hostWindow);
    }
  } else {
    ActivateWindow(dialog, false);
  }
  return FindWindowRecord(hwnd) != nullptr;
}

void HostFocusIn(Window* top) {
  if (!top || top->destroying) return;
  if (top->style & WS_DISABLED) {
    BringModalDialogForward(top);
    return;
  }
  if ((top->style & WS_CAPTION) != WS_CAPTION) return;
  ActivateWindow(top, true);
}

void HostFocusOut() {
  WindowManager& m = Manager();
  if (!m.appActive) return;
  HWND previous = m.active;
  if (Window* old = FindWindowRecord(previous)) {
    old->active = false;
    SendMessageW(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessageW(previous, WM_ACTIVATE, WA_INACTIVE, 0);
  }
  m.active = nullptr;
  m.appActive = false;
  // Every top-level window hears that the application lost the desktop's
  // activation (lParam: the other program's thread, unknown here).
  std::vector<HWND> tops;
  for (Window* t : m.topLevels) tops.push_back(t->handle);
  for (HWND t : tops)
    if (Window* w = FindWindowRecord(t); w && !w->destroying) SendMessageW(t, WM_ACTIVATEAPP, FALSE, 0);
  if (HWND lost = m.focus) {
    m.focus = nullptr;
    if (FindWindowRecord(lost)) SendMessageW(lost, WM_KILLFOCUS, 0, 0);
  }
  m.changedSinceIdle = true;
}

void HostCloseRequest(Window* top) {
  if (!top || top->destroying) return;
  if (top->style & WS_DISABLED) {
    // Closing a window a modal dialog waits on would pull the dialog's
    // owner away from under it: the request goes to the dialog.
    Window* dialog = ModalDialogOf(top);
    if (!dialog) return;
    HWND hwnd = dialog->handle;
    if (!BringModalDialogForward(top)) return;
    PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  PostMessageW(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void ApplyHostKeyState(const std::vector<uint8_t>& keysDown) {
  WindowManager& m = Manager();
  // The held bits are the keyboard's now; the toggle bits stay.
  for (BYTE& s : m.keyState) s &= static_cast<BYTE>(~0x80);
  for (uint8_t vk : keysDown) m.keyState[vk] |= 0x80;

}

}  // namespace rt
