// Actions asked for through the accessibility bus are done as the mouse
// would do them: the pointer events go into the host's event queue, so the
// program reads them after the request was answered and sees exactly what
// it sees for a real click (messages, capture, focus, notifications).
#pragma once

#include <windows.h>

namespace rt::access {

// A left click at `screen`, when that point shows `target` (a click that
// would land on another window is refused: false).
bool ClickAt(HWND target, POINT screen);
// The same at the centre of a rectangle in `target`'s client coordinates.
bool ClickClientRect(HWND target, const RECT& client);

POINT CentreOf(const RECT& r);
RECT ClientToScreenRect(HWND hwnd, RECT r);

}  // namespace rt::access
