// The window that owns the menus under test: a recording top-level window
// (tests/support).
#pragma once

#include <windows.h>

#include "recording_top_window.h"

using OwnerWindow = test_support::RecordingTopWindow;

inline POINT CenterOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
