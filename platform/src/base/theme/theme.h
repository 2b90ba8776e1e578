// Theme state that the controls read while painting. Whether one window
// wears the Explorer theme is the window manager's (window/window_theme.h).
#pragma once

#include <uxtheme.h>
#include <windows.h>

namespace rt::theme {

// Visual styles are in force for this application: the theme library is
// present, styles are on for the session and the application, and the
// common controls are version 6 or later (profile).
bool VisualStylesActive();

// The theme handle opened last for the window (OpenThemeData) that is
// still open, or null.
HTHEME LatestThemeOpenedFor(HWND hwnd);

}  // namespace rt::theme
