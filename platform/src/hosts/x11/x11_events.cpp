// Reading X events and turning them into host events: pointer, keys (in
// x11_keyboard.cpp), exposure, the window manager's requests, focus.
#include "x11/x11_host.h"

#include <sys/select.h>

namespace rt::host::x11 {

void X11Host::FillPointer(HostEvent* out, ::Window xid, int xRoot, int yRoot, Time time) {
  out->window = xid;
  out->screenPoint = ToLogical(POINT{xRoot, yRoot}, xid);
  // Times stay 0: the window manager stamps all messages from one clock.
  (void)time;
}

bool X11Host::Translate(XEvent& xe, HostEvent* out) {
  *out = HostEvent{};
  switch (xe.type) {
    case MotionNotify: {
      // Only the latest position of a burst of motion matters.
      while (XCheckTypedWindowEvent(display_, xe.xmotion.window, MotionNotify, &xe)) {
      }
      out->kind = kMouseMove;
      FillPointer(out, xe.xmotion.window, xe.xmotion.x_root, xe.xmotion.y_root, xe.xmotion.time);
      return true;
    }
    case LeaveNotify:
      // The pointer left for a place where no motion reaches us: report
      // where it went, so hot-tracking and WM_MOUSELEAVE see it go.
      if (xe.xcrossing.detail == NotifyInferior || xe.xcrossing.mode != NotifyNormal) return false;
      out->kind = kMouseMove;
      FillPointer(out, xe.xcrossing.window, xe.xcrossing.x_root, xe.xcrossing.y_root, xe.xcrossing.time);
      return true;
    case ButtonPress:
    case ButtonRelease: {
      unsigned int button = xe.xbutton.button;
      FillPointer(out, xe.xbutton.window, xe.xbutton.x_root, xe.xbutton.y_root, xe.xbutton.time);
      if (button == 4 || button == 5) {
        if (xe.type != ButtonPress) return false;
        out->kind = kWheel;
        out->wheelDelta = button == 4 ? WHEEL_DELTA : -WHEEL_DELTA;
        return true;
      }
      if (button < 1 || button > 3) return false;
      out->kind = xe.type == ButtonPress ? kButtonDown : kButtonUp;
      out->button = static_cast<int>(button);
      return true;
    }
    case KeyPress:
    case KeyRelease:
      return TranslateKey(xe, out);
    case Expose: {
      HostWindow* w = Find(xe.xexpose.window);
      if (!w) return false;
      if (w->pixels.empty()) {
        out->kind = kExpose;
        out->window = w->xid;
        return true;
      }
      PutPixels(*w, xe.xexpose.x, xe.xexpose.y, xe.xexpose.x + xe.xexpose.width,
                xe.xexpose.y + xe.xexpose.height);
      return false;
    }
    case ClientMessage:
      if (xe.xclient.message_type == atoms_.wmProtocols &&
          static_cast<Atom>(xe.xclient.data.l[0]) == atoms_.wmDeleteWindow) {
        out->kind = kCloseRequest;
        out->window = xe.xclient.window;
        return true;
      }
      return false;
    case FocusIn:
    case FocusOut:
      // Focus moving between our window and its own pointer window or
      // inferiors is no change of the application's focus.
      if (xe.xfocus.detail == NotifyPointer || xe.xfocus.detail == NotifyInferior) return false;
      if (xe.xfocus.mode == NotifyGrab || xe.xfocus.mode == NotifyUngrab) return false;
      out->kind = xe.type == FocusIn ? kFocusIn : kFocusOut;
      out->window = xe.xfocus.window;
      return true;
    case MapNotify:
    case UnmapNotify:
    case ConfigureNotify:
      return TranslateStructure(xe, out);
    default:
      return false;
  }
}

bool X11Host::PollEvent(HostEvent* event) {
  if (!injected_.empty()) {
    *event = injected_.front();
    injected_.pop_front();
    event->screenPoint = ToLogical(event->screenPoint, static_cast<::Window>(event->window));
    return true;
  }
  while (XPending(display_)) {
    XEvent xe;
    XNextEvent(display_, &xe);
    if (Translate(xe, event)) return true;
  }
  return false;
}

void X11Host::WaitForEvent(int timeoutMs) {
  if (!injected_.empty()) return;
  XFlush(display_);
  if (XPending(display_)) return;
  int fd = ConnectionNumber(display_);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  timeval timeout{};
  timeout.tv_sec = timeoutMs / 1000;
  timeout.tv_usec = (timeoutMs % 1000) * 1000;
  select(fd + 1, &readable, nullptr, nullptr, timeoutMs < 0 ? nullptr : &timeout);
}

}  // namespace rt::host::x11
