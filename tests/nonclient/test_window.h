// The window whose frame is under test: a recording top-level window
// (tests/support).
#pragma once

#include <windows.h>

#include "recording_top_window.h"

using TestWindow = test_support::RecordingTopWindow;
using test_support::Message;

inline POINT CenterOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
