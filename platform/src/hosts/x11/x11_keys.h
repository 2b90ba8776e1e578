// What a key of the X keyboard means to the window manager: its virtual
// key code and, for keysyms that name a Unicode character, its text.
// Keysyms are passed as plain numbers so that this header needs no X11.
#pragma once

#include <windows.h>

#include <string>

namespace rt::host {

// VK_* for a keysym: letters map to their upper-case ASCII code whatever
// the case, digits to '0'..'9', keypad keys to their plain counterparts
// (digits to VK_NUMPAD0..9). 0 for keys without a virtual key.
UINT VirtualKeyFromKeysym(unsigned long keysym);
// The character of a Unicode keysym (0x1000100 and up), else empty.
std::u16string TextFromUnicodeKeysym(unsigned long keysym);

}  // namespace rt::host
