// &-mnemonics of a dialog's controls.
#pragma once

#include <windows.h>

namespace rt::dialog {

// The mnemonic character of a text ("&Cancel" -> 'C', upper case), or 0.
// "&&" is a literal ampersand.
char16_t MnemonicOf(const char16_t* text);

// Finds the visible, enabled control whose mnemonic is `ch` (case does not
// matter) and acts on it: a button is clicked, a static or group box moves
// the focus to the next tab stop after it. False when none matches.
bool HandleMnemonic(HWND dialog, char16_t ch);

}  // namespace rt::dialog
