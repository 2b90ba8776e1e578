// Theme state that the controls read while painting.
#pragma once

#include <windows.h>

namespace rt::theme {

// Visual styles are in force for this application: the theme library is
// present, styles are on for the session and the application, and the
// common controls are version 6 or later (profile).
bool VisualStylesActive();

// SetWindowTheme(hwnd, "Explorer", ...) was applied to the window and
// visual styles are active: the control draws the Explorer look.
bool HasExplorerTheme(HWND hwnd);

}  // namespace rt::theme
