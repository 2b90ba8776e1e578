// Popup menu tracking, shared by TrackPopupMenu and the window menu.
#pragma once

#include <windows.h>

namespace rt::menu {

// Shows `menu` at the screen point and runs its modal loop. Returns the
// chosen command id, or 0 when dismissed. `windowMenu` marks the window
// menu (WM_INITMENUPOPUP's HIWORD, greying of its default items).
// `fromKeyboard` opens it with the first item highlighted.
UINT Track(HMENU menu, UINT flags, POINT screen, HWND owner, bool windowMenu, bool fromKeyboard = false);

// True while a popup menu's loop runs.
bool IsTracking();

// Creates the window's editable copy of the default window menu.
HMENU CreateDefaultWindowMenu(HWND hwnd);

}  // namespace rt::menu
