// The pointer: cursor shapes, grabs while a menu or a drag runs, and
// where the pointer is.
#include "x11/x11_host.h"

#include <X11/cursorfont.h>

namespace rt::host::x11 {
namespace {

unsigned int FontCursorFor(Shape shape) {
  switch (shape) {
    case Shape::Arrow: return XC_left_ptr;
    case Shape::Wait: return XC_watch;
    case Shape::AppStarting: return XC_watch;
    case Shape::IBeam: return XC_xterm;
    case Shape::SizeWE: return XC_sb_h_double_arrow;
    case Shape::SizeNS: return XC_sb_v_double_arrow;
    case Shape::SizeAll: return XC_fleur;
    case Shape::Hand: return XC_hand2;
    case Shape::No: return XC_X_cursor;
    case Shape::Cross: return XC_crosshair;
  }
  return XC_left_ptr;
}

}  // namespace

Cursor X11Host::CursorFor(Shape shape) {
  auto it = cursors_.find(shape);
  if (it != cursors_.end()) return it->second;
  Cursor cursor = XCreateFontCursor(display_, FontCursorFor(shape));
  cursors_[shape] = cursor;
  return cursor;
}

// A cursor is made (and the cursor theme read, which is costly) only once
// a window that shows it is mapped: a shape set while nothing is visible,
// such as a wait cursor during start-up, is only remembered.
void X11Host::SetCursorShape(Shape shape) {
  // WM_SETCURSOR asks on every mouse move; only a change reaches the server.
  if (shape == cursorShape_) return;
  cursorShape_ = shape;
  bool sent = false;
  for (auto& entry : windows_) {
    HostWindow& w = entry.second;
    w.cursorDefined = false;  // an unmapped window takes the shape when it is mapped
    if (w.mapped) {
      ShowCursorOn(w);
      sent = true;
    }
  }
  if (grabbed_) {
    XChangeActivePointerGrab(display_, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, CursorFor(shape),
                             CurrentTime);
    sent = true;
  }
  if (sent) XFlush(display_);
}

// A window just mapped takes its cursor when the program next waits for
// events, that is once the window's first frame is drawn: making the
// cursor reads the cursor theme, which the frame does not need.
void X11Host::ShowDueCursors() {
  if (!cursorsDue_) return;
  cursorsDue_ = false;
  for (auto& entry : windows_)
    if (entry.second.mapped) ShowCursorOn(entry.second);
}

void X11Host::ShowCursorOn(HostWindow& w) {
  if (w.cursorDefined) return;
  w.cursorDefined = true;
  XDefineCursor(display_, w.xid, CursorFor(cursorShape_));
}

void X11Host::GrabPointer(uint64_t window) {
  HostWindow* w = Find(window);
  if (!w) return;
  // owner_events: inside the application's windows events go to them as
  // usual; everything outside is reported to the grabbing window.
  int status = XGrabPointer(display_, w->xid, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                            GrabModeAsync, GrabModeAsync, 0, CursorFor(cursorShape_), CurrentTime);
  grabbed_ = status == GrabSuccess ? w->xid : 0;
  XFlush(display_);
}

void X11Host::UngrabPointer() {
  XUngrabPointer(display_, CurrentTime);
  grabbed_ = 0;
  XFlush(display_);
}

POINT X11Host::PointerPosition() const {
  ::Window rootReturn, childReturn;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, root_, &rootReturn, &childReturn, &rootX, &rootY, &winX, &winY, &mask);
  return ToLogical(POINT{rootX, rootY}, childReturn);
}

}  // namespace rt::host::x11
