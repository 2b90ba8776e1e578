// Input of an open popup menu: the tracking loop hands every mouse and
// keyboard message here instead of dispatching it.
#pragma once

#include <windows.h>

#include "menu/menu_session.h"

namespace rt::menu {

// Moves the highlight (item position or -1), repaints both items and
// tells the owner with WM_MENUSELECT.
void SetHighlight(TrackSession& s, int index, bool byMouse);

// Highlights the first item that is not a separator.
void HighlightFirstItem(TrackSession& s);

// True for the messages the loop must not dispatch: all mouse input
// (the popup has the capture) and all keyboard input (it has no focus).
bool IsMenuInput(UINT msg);

// Handles one input message; may end the session (s.done, s.result).
void HandleMenuInput(TrackSession& s, MSG& msg);

}  // namespace rt::menu
