// The dialog's default push button: DM_GETDEFID / DM_SETDEFID, and the
// default look that follows the focus (a focused push button looks
// default; when the focus is elsewhere, the dialog's default button does).
#pragma once

#include <windows.h>

namespace rt::dialog {

// DM_GETDEFID: MAKELONG(id, DC_HASDEFID), or 0 when there is none.
LRESULT GetDefaultId(HWND dialog);
// DM_SETDEFID: makes `id` the default and restyles the buttons.
LRESULT SetDefaultId(HWND dialog, UINT id);

// Gives the BS_DEFPUSHBUTTON style to the push button that should look
// default once `newFocus` has the focus, and BS_PUSHBUTTON to the others.
void UpdateDefaultButtonLook(HWND dialog, HWND newFocus);

// Is `control` a push button (default or not), by its WM_GETDLGCODE?
bool IsPushButton(HWND control);

}  // namespace rt::dialog
