// Key events: virtual keys, auto-repeat, AltGr, and the text a key
// produces (through the input method, x11_input_method.cpp).
#include "x11/x11_host.h"


#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace rt::host::x11 {
namespace {

std::u16string Utf16FromUtf8(const std::string& utf8) {
  if (utf8.empty()) return u"";
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::u16string text(static_cast<size_t>(n > 0 ? n : 0), u'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), reinterpret_cast<LPWSTR>(text.data()), n);
  return text;
}

}  // namespace

// `filtered`: the input method kept this press (a dead key, or the first
// keys of a compose sequence); it still is a key going down, but gives
// no text of its own unless the method finished a character with it.
bool X11Host::TranslateKey(XEvent& xe, bool filtered, HostEvent* out) {
  XKeyEvent& key = xe.xkey;
  lastUserTime_ = key.time;
  if (xe.type == KeyRelease && XEventsQueued(display_, QueuedAfterReading)) {
    // Auto-repeat shows as a release and a press with the same time:
    // report only the press, marked as a repeat.
    XEvent next;
    XPeekEvent(display_, &next);
    if (next.type == KeyPress && next.xkey.time == key.time && next.xkey.keycode == key.keycode) {
      XNextEvent(display_, &xe);
      unsigned int keycode = xe.xkey.keycode;
      filtered = XFilterEvent(&xe, None);
      xe.xkey.keycode = keycode;
      out->repeat = true;
    }
  }
  bool down = xe.type == KeyPress;
  HostWindow* w = Find(key.window);
  std::string utf8;
  if (down && key.keycode == 0) {
    // Text the input method finished by itself: characters without a key.
    KeySym sym = 0;
    utf8 = LookupText(w, key, &sym);
    if (utf8.empty()) return false;
  } else if (down && filtered) {
    // The method may finish a character with this key: it sends it back
    // at once as a press without a key code.
    XEvent next;
    if (XEventsQueued(display_, QueuedAfterReading)) {
      XPeekEvent(display_, &next);
      if (next.type == KeyPress && next.xkey.keycode == 0 && next.xkey.window == key.window) {
        XNextEvent(display_, &next);
        KeySym sym = 0;
        utf8 = LookupText(w, next.xkey, &sym);
      }
    }
  } else if (down) {
    KeySym sym = 0;
    utf8 = LookupText(w, key, &sym);
  }
  UINT vk = key.keycode ? VirtualKeyForKeycode(key.keycode, key.state) : 0;
  if (!vk && utf8.empty()) return false;
  out->kind = down ? kKeyDown : kKeyUp;
  out->window = key.window;
  out->vk = vk;
  out->screenPoint = ToLogical(POINT{key.x_root, key.y_root}, key.window);
  out->text = Utf16FromUtf8(utf8);
  // AltGr is Alt with Ctrl on the platform: Ctrl goes down first and up
  // last around it, so that its characters are WM_CHAR, not WM_SYSCHAR.
  KeySym plain = key.keycode ? XkbKeycodeToKeysym(display_, static_cast<KeyCode>(key.keycode), 0, 0) : 0;
  if (plain == XK_ISO_Level3_Shift) {
    HostEvent ctrl = *out;
    ctrl.vk = VK_CONTROL;
    ctrl.text.clear();
    if (down) {
      translated_.push_back(*out);
      *out = ctrl;
    } else {
      translated_.push_back(ctrl);
    }
  }
  return true;
}

}  // namespace rt::host::x11
