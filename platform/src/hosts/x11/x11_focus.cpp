// Focus changes, and the state of the keyboard read back when the focus
// returns: keys pressed or released while another client (or the window
// manager's own shortcut, Alt+Tab say) had the keyboard were never
// reported to us, so what the runtime believes is held is read again.
#include "x11/x11_host.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>

namespace rt::host::x11 {

bool X11Host::TranslateFocus(XEvent& xe, HostEvent* out) {
  XFocusChangeEvent& focus = xe.xfocus;
  HostWindow* w = Find(focus.window);
  if (!w) return false;
  // Focus moving between our window and its own pointer window or
  // inferiors is no change of the application's focus.
  if (focus.detail == NotifyPointer || focus.detail == NotifyInferior) return false;
  if (xe.type == FocusIn) {
    if (w->inputContext) XSetICFocus(w->inputContext);
    // The key state comes first, so that activation sees the keys as
    // they are. The end of a grab (the window manager's Alt+Tab or menu
    // let go of the keyboard) gives the keyboard back to the window that
    // had it: no change of focus, only of the keys.
    *out = KeyStateNow();
    if (focus.mode != NotifyUngrab) {
      HostEvent in;
      in.kind = kFocusIn;
      in.window = w->xid;
      translated_.push_back(in);
    }
    return true;
  }
  // A grab takes the keyboard for a moment without moving the focus.
  if (focus.mode == NotifyGrab || focus.mode == NotifyUngrab) return false;
  if (w->inputContext) XUnsetICFocus(w->inputContext);
  // When the focus went to another of our windows its FocusIn follows;
  // only a focus that left the application is reported.
  ::Window now = 0;
  int revert = 0;
  XGetInputFocus(display_, &now, &revert);
  if (IsOurs(now)) return false;
  out->kind = kFocusOut;
  out->window = w->xid;
  return true;
}

// A KeyState event listing every key and mouse button held now.
HostEvent X11Host::KeyStateNow() {
  HostEvent state;
  state.kind = Kind::KeyState;
  char keys[32] = {};
  XQueryKeymap(display_, keys);
  unsigned int modifiers = 0;
  XkbStateRec xkb{};
  if (XkbGetState(display_, XkbUseCoreKbd, &xkb) == Success) modifiers = XkbStateFieldFromRec(&xkb);
  auto add = [&](UINT vk) {
    if (vk && vk < 256 && std::find(state.keysDown.begin(), state.keysDown.end(), vk) == state.keysDown.end())
      state.keysDown.push_back(static_cast<uint8_t>(vk));
  };
  for (unsigned int keycode = 8; keycode < 256; ++keycode) {
    if (!(keys[keycode / 8] & (1 << (keycode % 8)))) continue;
    KeySym sym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0);
    if (sym == XK_ISO_Level3_Shift) add(VK_CONTROL);  // AltGr is Ctrl+Alt, as on the platform
    add(VirtualKeyForKeycode(keycode, modifiers));
  }
  ::Window rootReturn, childReturn;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, root_, &rootReturn, &childReturn, &rootX, &rootY, &winX, &winY, &mask);
  if (mask & Button1Mask) add(VK_LBUTTON);
  if (mask & Button2Mask) add(VK_MBUTTON);
  if (mask & Button3Mask) add(VK_RBUTTON);
  return state;
}

}  // namespace rt::host::x11
