// Dialog manager internals shared with the window manager.
#pragma once

#include <windows.h>

namespace rt::dialog {

// Runs the modal loop of a dialog created hidden by DialogBox*: shows it,
// dispatches messages through IsDialogMessageW until EndDialog, destroys
// it and returns the result.
INT_PTR RunModalLoop(HWND dialog, HWND owner);

// The dialog's font (WM_SETFONT of the template font).
HFONT DialogFont(HWND dialog);

}  // namespace rt::dialog
