// Painting of a static control: the parent's WM_CTLCOLORSTATIC brush and
// colours (COLOR_3DFACE and COLOR_WINDOWTEXT when it gives none), then the
// text (SS_LEFT/CENTER/RIGHT word-wrapped, SS_LEFTNOWORDWRAP, SS_SIMPLE,
// SS_NOPREFIX) or the icon at its own size.
#pragma once

#include <windows.h>

#include "static/static_state.h"

namespace rt::statics {

// DrawTextW flags for a text static's style.
UINT TextFormatFor(DWORD style);

void PaintStatic(HWND hwnd, const StaticState& state, HDC hdc);

}  // namespace rt::statics
