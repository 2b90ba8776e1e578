// Reading X events and turning them into host events: pointer, keys (in
// x11_keyboard.cpp), exposure, the window manager's messages, focus and
// structure (their own files), and changes of the desktop's settings.
#include "x11/x11_host.h"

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
      lastUserTime_ = xe.xbutton.time;
      FillPointer(out, xe.xbutton.window, xe.xbutton.x_root, xe.xbutton.y_root, xe.xbutton.time);
      if (button >= 4 && button <= 7) {
        // 4/5 turn the wheel away from / towards the user, 6/7 tilt it
        // left / right. Each press is one notch; releases mean nothing.
        if (xe.type != ButtonPress) return false;
        out->kind = kWheel;
        out->horizontal = button >= 6;
        out->wheelDelta = (button == 4 || button == 7) ? WHEEL_DELTA : -WHEEL_DELTA;
        return true;
      }
      if (button < 1 || button > 3) return false;
      out->kind = xe.type == ButtonPress ? kButtonDown : kButtonUp;
      out->button = static_cast<int>(button);
      return true;
    }
    case KeyPress:
    case KeyRelease:
      return TranslateKey(xe, false, out);
    case Expose: {
      // The window's pixels are presented again from its surface.
      HostWindow* w = Find(xe.xexpose.window);
      if (!w) return false;
      out->kind = kExpose;
      out->window = w->xid;
      return true;
    }
    case ClientMessage:
      return TranslateClientMessage(xe, out);
    case FocusIn:
    case FocusOut:
      return TranslateFocus(xe, out);
    case MapNotify:
    case UnmapNotify:
    case ConfigureNotify:
    case ReparentNotify:
      return TranslateStructure(xe, out);
    case PropertyNotify:
      if (xe.xproperty.window == root_ &&
          (xe.xproperty.atom == atoms_.netWorkarea || xe.xproperty.atom == atoms_.netCurrentDesktop))
        ReadWorkArea();
      return false;
    case MappingNotify:
      // Another keyboard layout: keysyms and virtual keys are looked up anew.
      if (xe.xmapping.request == MappingKeyboard || xe.xmapping.request == MappingModifier) {
        XRefreshKeyboardMapping(&xe.xmapping);
        keycodeVk_.clear();
      }
      return false;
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
  for (;;) {
    if (!translated_.empty()) {
      *event = translated_.front();
      translated_.pop_front();
      return true;
    }
    if (!XPending(display_)) return false;
    XEvent xe;
    XNextEvent(display_, &xe);
    // The input method sees every event first and may keep key presses
    // (the first key of a dead-key or compose sequence).
    // Xlib's own method rewrites a press it finishes a character with
    // into the press it sends back (key code 0): the key is kept here.
    unsigned int keycode = xe.type == KeyPress ? xe.xkey.keycode : 0;
    if (xe.type == KeyPress) PrepareInputContext(xe.xkey.window);
    if (XFilterEvent(&xe, None)) {
      if (xe.type != KeyPress) continue;
      xe.xkey.keycode = keycode;
      if (TranslateKey(xe, true, event)) return true;
      continue;
    }
    if (Translate(xe, event)) return true;
  }
}

void X11Host::WaitForEvent(int timeoutMs, std::vector<pollfd>& extra) {
  ShowDueCursors();
  bool ready = !injected_.empty() || !translated_.empty();
  if (!ready) {
    XFlush(display_);
    ready = XPending(display_) != 0;
  }
  // With events already here, the other sources are only looked at.
  if (ready && extra.empty()) return;
  WaitForDescriptors(ConnectionNumber(display_), ready ? 0 : timeoutMs, extra);
}

}  // namespace rt::host::x11
