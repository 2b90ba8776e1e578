// What the desktop's window manager is told about each window besides
// its pixels (EWMH): its role, its owner, whether it is modal, its icons;
// and the work area the desktop leaves to windows.
#include "x11/x11_host.h"

#include "system/display.h"

namespace rt::host::x11 {

void X11Host::SetHostWindowRole(uint64_t window, WindowRole role) {
  HostWindow* w = Find(window);
  if (!w) return;
  Atom type = role == WindowRole::Dialog      ? atoms_.netWmWindowTypeDialog
              : role == WindowRole::PopupMenu ? atoms_.netWmWindowTypePopupMenu
                                              : atoms_.netWmWindowTypeNormal;
  XChangeProperty(display_, w->xid, atoms_.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);
}

// WM_TRANSIENT_FOR keeps an owned window above its owner and lets the
// window manager treat them as one group.
void X11Host::SetHostWindowOwner(uint64_t window, uint64_t owner) {
  HostWindow* w = Find(window);
  if (!w) return;
  HostWindow* o = Find(owner);
  if (o && o != w)
    XSetTransientForHint(display_, w->xid, o->xid);
  else
    XDeleteProperty(display_, w->xid, XA_WM_TRANSIENT_FOR);
}

void X11Host::SetHostWindowModal(uint64_t window, bool modal) {
  HostWindow* w = Find(window);
  if (!w || w->popup || w->modal == modal) return;
  w->modal = modal;
  if (w->mapped) {
    // A mapped window's state belongs to the window manager: ask it.
    SendNetWmState(*w, modal, atoms_.netWmStateModal);
  } else if (modal) {
    XChangeProperty(display_, w->xid, atoms_.netWmState, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&atoms_.netWmStateModal), 1);
  } else {
    XDeleteProperty(display_, w->xid, atoms_.netWmState);
  }
  XFlush(display_);
}

void X11Host::SendNetWmState(const HostWindow& w, bool add, Atom state) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w.xid;
  event.xclient.message_type = atoms_.netWmState;
  event.xclient.format = 32;
  event.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
  event.xclient.data.l[1] = static_cast<long>(state);
  event.xclient.data.l[3] = 1;  // source: an application
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// _NET_WM_ICON: width, height, then the pixels, each a CARDINAL (a long
// on the client side, whatever its size).
void X11Host::SetHostWindowIcons(uint64_t window, const std::vector<IconImage>& icons) {
  HostWindow* w = Find(window);
  if (!w) return;
  std::vector<long> data;
  for (const IconImage& icon : icons) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != static_cast<size_t>(icon.width) * icon.height)
      continue;
    data.push_back(icon.width);
    data.push_back(icon.height);
    for (uint32_t p : icon.pixels) data.push_back(static_cast<long>(p));
  }
  if (data.empty()) {
    XDeleteProperty(display_, w->xid, atoms_.netWmIcon);
  } else {
    XChangeProperty(display_, w->xid, atoms_.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
  }
  XFlush(display_);
}

// _NET_WORKAREA holds x, y, width, height for each desktop; the current
// desktop's applies.
void X11Host::ReadWorkArea() {
  long desktop = 0;
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, root_, atoms_.netCurrentDesktop, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success && data) {
    if (count == 1 && format == 32) desktop = reinterpret_cast<long*>(data)[0];
    XFree(data);
    data = nullptr;
  }
  RECT area{};
  if (XGetWindowProperty(display_, root_, atoms_.netWorkarea, 0, 4096, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success && data) {
    const long* values = reinterpret_cast<long*>(data);
    if (format == 32 && desktop >= 0 && static_cast<unsigned long>(desktop) * 4 + 4 <= count) {
      // Device pixels; the runtime places windows in logical ones.
      const long* v = values + desktop * 4;
      POINT topLeft = scale_.PointOf(POINT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1])});
      POINT bottomRight = scale_.PointOf(POINT{static_cast<LONG>(v[0] + v[2]), static_cast<LONG>(v[1] + v[3])});
      area = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    XFree(data);
  }
  system::SetWorkArea(area);
}

}  // namespace rt::host::x11
