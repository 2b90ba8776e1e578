// A window's theme: SetWindowTheme keeps the sub-application name in the
// window record, and the controls ask it while painting.
#pragma once

#include <windows.h>

namespace rt::theme {

// SetWindowTheme(hwnd, "Explorer", ...) was applied to the window and
// visual styles are active: the control draws the Explorer look.
bool HasExplorerTheme(HWND hwnd);

}  // namespace rt::theme
