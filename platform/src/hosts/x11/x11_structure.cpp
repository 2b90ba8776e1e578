// Where each window is. A reparenting window manager puts the window into
// a frame of its own and may move that frame without telling the window
// (no synthetic ConfigureNotify): so the host watches the frame too, and
// whenever the window or its frame is mapped, moved or reparented it asks
// the server where the window really is on the screen.
#include "x11/x11_host.h"

namespace rt::host::x11 {

bool X11Host::QueryPosition(HostWindow& w, HostEvent* out) {
  int x = 0, y = 0;
  ::Window child;
  if (!XTranslateCoordinates(display_, w.xid, root_, 0, 0, &x, &y, &child)) return false;
  if (x == w.shown.left && y == w.shown.top) return false;  // where we think it is (our own move coming back)
  // Positions are device pixels; the window's logical origin is the
  // logical pixel it starts in.
  POINT origin = scale_.PointOf(POINT{x, y});
  LONG width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  w.rect = RECT{origin.x, origin.y, origin.x + width, origin.y + height};
  w.shown = RECT{x, y, x + (w.shown.right - w.shown.left), y + (w.shown.bottom - w.shown.top)};
  out->kind = kMoved;
  out->window = w.xid;
  out->screenPoint = origin;
  return true;
}

bool X11Host::TranslateStructure(XEvent& xe, HostEvent* out) {
  switch (xe.type) {
    case MapNotify: {
      HostWindow* w = Find(xe.xmap.window);
      if (!w) return false;
      w->mapped = true;
      cursorsDue_ = true;  // once its first frame is drawn
      if (w->wantFocus) {
        w->wantFocus = false;
        XSetInputFocus(display_, w->xid, RevertToParent, CurrentTime);
      }
      // The window manager may have placed it elsewhere than asked.
      return !w->popup && QueryPosition(*w, out);
    }
    case UnmapNotify:
      if (HostWindow* w = Find(xe.xunmap.window)) w->mapped = false;
      return false;
    case ReparentNotify: {
      HostWindow* w = Find(xe.xreparent.window);
      if (!w || w->popup) return false;
      ::Window parent = xe.xreparent.parent;
      w->frame = parent == root_ ? 0 : parent;
      // The frame's own moves tell us when the window moved with it.
      if (w->frame) XSelectInput(display_, w->frame, StructureNotifyMask);
      return QueryPosition(*w, out);
    }
    case ConfigureNotify: {
      // Our window (synthetic or real) or the frame around it.
      HostWindow* w = FindByFrame(xe.xconfigure.window);
      if (!w || w->popup) return false;
      return QueryPosition(*w, out);
    }
    default:
      return false;
  }
}

}  // namespace rt::host::x11
