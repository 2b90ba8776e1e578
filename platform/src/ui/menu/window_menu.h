// The window menu ("system menu"): its default contents and the greying of
// commands that do not apply to the window's current state.
#pragma once

#include <windows.h>

namespace rt::menu {

// Greys or enables the standard commands for the window as it is now
// (restored/minimized/maximized, frame and box styles). Runs each time
// the window menu pops up, before WM_INITMENUPOPUP.
void UpdateWindowMenuStates(HWND hwnd, HMENU menu);

// True when the window's frame has neither a sizing border nor minimize
// or maximize boxes: its window menu holds only Move and Close.
bool HasTrimmedWindowMenu(DWORD style);

}  // namespace rt::menu
