// Showing, hiding, moving, raising, iconifying and focusing X windows.
#include "x11/x11_host.h"

#include "host/device_mapping.h"

#include <algorithm>

namespace rt::host::x11 {

void X11Host::DestroyHostWindow(uint64_t window) {
  HostWindow* w = Find(window);
  if (!w) return;
  if (grabbed_ == w->xid) UngrabPointer();
  DestroyInputContext(*w);
  XDestroyWindow(display_, w->xid);
  windows_.erase(window);
  XFlush(display_);
}

void X11Host::ShowHostWindow(uint64_t window, bool show) {
  HostWindow* w = Find(window);
  if (!w) return;
  if (show) {
    w->shownOnce = true;
    XMapRaised(display_, w->xid);
  } else {
    if (w->popup)
      XUnmapWindow(display_, w->xid);
    else
      XWithdrawWindow(display_, w->xid, screen_);
    w->mapped = false;
  }
  XFlush(display_);
}

void X11Host::MoveHostWindow(uint64_t window, const RECT& screenRect) {
  HostWindow* w = Find(window);
  if (!w) return;
  w->rect = screenRect;
  w->shown = DeviceRectOf(screenRect, scale_);
  if (w->shownOnce) w->movedByProgram = true;
  if (!w->popup) SetSizeHints(*w);
  XMoveResizeWindow(display_, w->xid, w->shown.left, w->shown.top, w->shown.right - w->shown.left,
                    w->shown.bottom - w->shown.top);
}

void X11Host::RaiseHostWindow(uint64_t window) {
  if (HostWindow* w = Find(window)) XRaiseWindow(display_, w->xid);
}

void X11Host::IconifyHostWindow(uint64_t window) {
  if (HostWindow* w = Find(window)) XIconifyWindow(display_, w->xid, screen_);
}

void X11Host::FocusHostWindow(uint64_t window) {
  HostWindow* w = Find(window);
  // Popups never take the focus: when one is destroyed the focus would
  // fall back to the root window and the keyboard would be lost.
  if (!w || w->popup) return;
  if (!w->mapped) {
    w->wantFocus = true;  // given when MapNotify arrives
    return;
  }
  XSetInputFocus(display_, w->xid, RevertToParent, CurrentTime);
  RequestActivation(w->xid);
}

// Window managers that follow EWMH activate (raise, focus) on request and
// may refuse a plain focus change from a client.
void X11Host::RequestActivation(::Window xid) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = atoms_.netActiveWindow;
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // source: an application
  // The time of the user's last action lets the window manager tell this
  // from a window stealing the focus.
  event.xclient.data.l[1] = static_cast<long>(lastUserTime_);
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display_);
}

}  // namespace rt::host::x11
