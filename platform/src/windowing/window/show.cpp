// Showing, hiding, minimizing and restoring windows.
#include "window/window_manager.h"

#include "host/host.h"

using namespace rt;

namespace {

bool TakesActivation(Window* w) {
  // WS_CAPTION is two bits (border and dialog frame), so the whole mask is compared; a window with
  // only a border does not take activation.
  return !w->parent && (w->style & WS_CAPTION) == WS_CAPTION && !(w->style & WS_DISABLED);
}

void Hide(Window* w) {
  HWND hwnd = w->handle;
  SendMessageW(hwnd, WM_SHOWWINDOW, FALSE, 0);
  // The WM_SHOWWINDOW handler may have destroyed the window, so the record is looked up again
  // before it is touched.
  if (!(w = FindWindowRecord(hwnd))) return;
  w->style &= ~WS_VISIBLE;
  if (w->parent) {
    // A child has no host window to hide; its pixels sit on the top-level surface, so what it
    // covered has to be painted again.
    InvalidateUnderWindow(w);
  } else if (w->hostWindow) {
    host::CurrentHost().ShowHostWindow(w->hostWindow, false);
  }
  WindowGoingAway(w);
}

void Show(Window* w, bool activate) {
  HWND hwnd = w->handle;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  if (!wasVisible) {
    SendMessageW(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = FindWindowRecord(hwnd))) return;
    w->style |= WS_VISIBLE;
    InvalidateWholeWindow(w, true);
    if (!w->parent && w->hostWindow) {
      BringToTop(w);
      // The dirty rectangle is in window coordinates, so the screen position is taken out: a
      // window at {100,50,500,350} marks {0,0,400,300}.
      w->surfaceDirty = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
      w->surfaceHasDirty = true;
      host::CurrentHost().ShowHostWindow(w->hostWindow, true);
    }
  }
  // This is outside the visibility test, so showing a window that is already visible can still
  // activate it.
  if (activate && TakesActivation(w)) ActivateWindow(w, false);
  SendPendingSizeMove(hwnd);
}

}  // namespace

extern "C" BOOL WINAPI ShowWindow(HWND hwnd, int cmd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  // Read before the switch, because the result is the visibility before this call and the cases
  // below change the style.
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  Manager().changedSinceIdle = true;
  switch (cmd) {
    case SW_HIDE:
      if (wasVisible) Hide(w);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (!w->minimized) {
        // The state is set before Show, so handlers of the messages it sends already see a
        // minimized window. A second minimize skips the whole block.
        w->minimized = true;
        w->style |= WS_MINIMIZE;
        Show(w, false);
        if (!(w = FindWindowRecord(hwnd))) break;
        if (w->hostWindow) host::CurrentHost().IconifyHostWindow(w->hostWindow);
        SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if ((w = FindWindowRecord(hwnd))) InvalidateWholeWindow(w, true);
      }
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      if (w->minimized) {
        w->minimized = false;
        w->style &= ~WS_MINIMIZE;
        // A window minimized while visible still has WS_VISIBLE, so Show below would skip the host
        // call; it is made here instead.
        if (w->hostWindow) host::CurrentHost().ShowHostWindow(w->hostWindow, true);
        SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
        if (!(w = FindWindowRecord(hwnd))) break;
        InvalidateWholeWindow(w, true);
      }
      // Runs for a window that was not minimized too, which is how SW_SHOWNORMAL shows a hidden
      // one.
      Show(w, true);
      break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
      Show(w, false);
      break;
    default:  // SW_SHOW, SW_SHOWMAXIMIZED and the rest
      Show(w, true);
      break;
  }
  return wasVisible;
}

extern "C" BOOL WINAPI IsWindowVisible(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return (w && IsReallyVisible(w)) ? TRUE : FALSE;
}

extern "C" BOOL WINAPI IsIconic(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return (w && w->minimized) ? TRUE : FALSE;
}

extern "C" BOOL WINAPI IsZoomed(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return (w && w->maximized) ? TRUE : FALSE;
}
