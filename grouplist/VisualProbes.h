// Probes of what the running system offers the list control, asked afresh
// at every call: each loads the library it needs by name and frees it again
// before returning, so a missing library or entry point only makes the
// answer false (or S_FALSE).
#pragma once

#include <windows.h>

// The common-controls library reports major version 6 or later.
bool HasModernCommonControls();

// Visual styles are on for the application and the system, and the common
// controls are version 6 or later.
bool AreVisualStylesActive();

// Gives `window` the theme of `subAppName` / `subIdList` when the window has
// theme data for `classList`. S_FALSE when the theme is not tried, else the
// result of SetWindowTheme.
HRESULT ApplyExplorerTheme(HWND window, LPCWSTR classList, LPCWSTR subAppName, LPCWSTR subIdList);
