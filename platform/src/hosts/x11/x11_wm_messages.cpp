// The window manager's client messages: a close request, a request to
// take the focus, and the ping that tells a live program from a hung one.
#include "x11/x11_host.h"

namespace rt::host::x11 {

bool X11Host::TranslateClientMessage(XEvent& xe, HostEvent* out) {
  XClientMessageEvent& message = xe.xclient;
  if (message.message_type != atoms_.wmProtocols || message.format != 32) return false;
  Atom protocol = static_cast<Atom>(message.data.l[0]);
  if (protocol == atoms_.wmDeleteWindow) {
    out->kind = kCloseRequest;
    out->window = message.window;
    return true;
  }
  if (protocol == atoms_.netWmPing) {
    // Answered from the event loop, so only a program that still reads
    // its events answers.
    XEvent reply = xe;
    reply.xclient.window = root_;
    XSendEvent(display_, root_, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
    XFlush(display_);
    return false;
  }
  if (protocol == atoms_.wmTakeFocus) {
    // The window manager offers the focus to this window; the runtime
    // moves it on (to a modal dialog, say) when the window cannot take it.
    HostWindow* w = Find(message.window);
    if (w && w->mapped) {
      Time time = static_cast<Time>(message.data.l[1]);
      XSetInputFocus(display_, w->xid, RevertToParent, time ? time : CurrentTime);
      XFlush(display_);
    }
    return false;
  }
  return false;
}

}  // namespace rt::host::x11
