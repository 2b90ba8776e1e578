// What a key of the X keyboard means to the window manager: its virtual
// key code and, for keysyms that name a Unicode character, its text.
// Keysyms are passed as plain numbers so that this header needs no X11.
#pragma once

#include <windows.h>

#include <string>

namespace rt::host {

// VK_* for a keysym: letters map to their upper-case ASCII code whatever
// the case, digits to '0'..'9', keypad keys to their plain counterparts
// (digits to VK_NUMPAD0..9), and the punctuation and national letters of
// the US and German layouts to the VK_OEM_* codes the platform's layouts
// give those keys (";" VK_OEM_1 on a US keyboard, "ö" VK_OEM_3 on a German
// one). 0 for keysyms without a virtual key of their own.
UINT VirtualKeyFromKeysym(unsigned long keysym);
// VK_* by the key's place on the keyboard, for keys whose keysym names
// none: `keyName` is the XKB key name ("AC10", "TLDE", ...), and the
// answer is what the platform's US layout gives the key in that place.
UINT VirtualKeyFromKeyName(const char* keyName);
// The character of a Unicode keysym (0x1000100 and up), else empty.
std::u16string TextFromUnicodeKeysym(unsigned long keysym);

}  // namespace rt::host
