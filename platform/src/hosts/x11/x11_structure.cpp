// Where each window is: mapping, and moves made by the window manager.
#include "x11/x11_host.h"

namespace rt::host::x11 {

bool X11Host::TranslateStructure(XEvent& xe, HostEvent* out) {
  switch (xe.type) {
    case MapNotify: {
      HostWindow* w = Find(xe.xmap.window);
      if (!w) return false;
      w->mapped = true;
      ShowCursorOn(*w);
      if (w->wantFocus) {
        w->wantFocus = false;
        XSetInputFocus(display_, w->xid, RevertToParent, CurrentTime);
      }
      return false;
    }
    case UnmapNotify:
      if (HostWindow* w = Find(xe.xunmap.window)) w->mapped = false;
      return false;
    case ConfigureNotify: {
      HostWindow* w = Find(xe.xconfigure.window);
      if (!w || w->popup) return false;
      // A reparenting window manager reports positions relative to its
      // frame; ask where the window really is on the screen.
      int x = 0, y = 0;
      ::Window child;
      XTranslateCoordinates(display_, w->xid, root_, 0, 0, &x, &y, &child);
      if (x == w->shown.left && y == w->shown.top) return false;  // our own move coming back
      // Positions are device pixels; the window's logical origin is the
      // logical pixel it starts in.
      POINT origin = scale_.PointOf(POINT{x, y});
      LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
      w->rect = RECT{origin.x, origin.y, origin.x + width, origin.y + height};
      w->shown = RECT{x, y, x + (w->shown.right - w->shown.left), y + (w->shown.bottom - w->shown.top)};
      out->kind = kMoved;
      out->window = w->xid;
      out->screenPoint = origin;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace rt::host::x11
