// The virtual key of each key of the keyboard in the current layout: by
// the character the key gives unshifted where that names one (letters,
// digits, the US and German punctuation and letters), else by the key's
// place on the keyboard, as the platform's layouts do.
#include "x11/x11_host.h"

#include "x11/x11_keys.h"

#include <X11/XKBlib.h>

#include <cstring>

namespace rt::host::x11 {
namespace {

// The XKB name of a key ("AC10"), empty when the server gives none.
std::string KeyName(Display* display, unsigned int keycode) {
  std::string name;
  XkbDescPtr keyboard = XkbGetKeyboard(display, XkbNamesMask, XkbUseCoreKbd);
  if (!keyboard) return name;
  if (keyboard->names && keyboard->names->keys && keycode >= keyboard->min_key_code &&
      keycode <= keyboard->max_key_code)
    name.assign(keyboard->names->keys[keycode].name, strnlen(keyboard->names->keys[keycode].name, XkbKeyNameLength));
  XkbFreeKeyboard(keyboard, 0, True);
  return name;
}

}  // namespace

UINT X11Host::VirtualKeyForKeycode(unsigned int keycode, unsigned int state) {
  if (keycode < 8 || keycode > 255) return 0;
  int group = XkbGroupForCoreState(state);
  unsigned long key = (static_cast<unsigned long>(group) << 8) | keycode;
  auto cached = keycodeVk_.find(key);
  if (cached != keycodeVk_.end()) return cached->second;
  KeySym unshifted = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), group, 0);
  UINT vk = VirtualKeyFromKeysym(unshifted);
  if (!vk) vk = VirtualKeyFromKeyName(KeyName(display_, keycode).c_str());
  if (!vk) vk = VirtualKeyFromKeysym(XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), group, 1));
  keycodeVk_[key] = vk;
  return vk;
}

}  // namespace rt::host::x11
