// Key events: virtual keys, auto-repeat, and the text a key produces.
#include "x11/x11_host.h"

#include "x11/x11_keys.h"

namespace rt::host::x11 {

bool X11Host::TranslateKey(XEvent& xe, HostEvent* out) {
  XKeyEvent& key = xe.xkey;
  if (xe.type == KeyRelease && XEventsQueued(display_, QueuedAfterReading)) {
    // Auto-repeat shows as a release and a press with the same time:
    // report only the press, marked as a repeat.
    XEvent next;
    XPeekEvent(display_, &next);
    if (next.type == KeyPress && next.xkey.time == key.time && next.xkey.keycode == key.keycode) {
      XNextEvent(display_, &xe);
      out->repeat = true;
    }
  }
  KeySym unshifted = XLookupKeysym(&xe.xkey, 0);
  char buffer[32];
  KeySym sym = 0;
  int length = XLookupString(&xe.xkey, buffer, sizeof buffer, &sym, nullptr);
  UINT vk = VirtualKeyFromKeysym(unshifted);
  if (!vk) vk = VirtualKeyFromKeysym(sym);
  if (!vk && length == 0) return false;
  out->kind = xe.type == KeyPress ? kKeyDown : kKeyUp;
  out->window = xe.xkey.window;
  out->vk = vk;
  out->screenPoint = ToLogical(POINT{xe.xkey.x_root, xe.xkey.y_root}, xe.xkey.window);
  if (xe.type != KeyPress) return true;
  if (length > 0) {
    // XLookupString yields Latin-1, which is the first 256 code points.
    for (int i = 0; i < length; ++i) out->text += static_cast<char16_t>(static_cast<unsigned char>(buffer[i]));
  } else {
    out->text = TextFromUnicodeKeysym(sym);
  }
  return true;
}

}  // namespace rt::host::x11
