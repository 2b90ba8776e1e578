// Painting of a button into a DC: background from the parent's
// WM_CTLCOLORBTN, frame and face in the classic or themed look, the
// centred text with its mnemonic underline, and the focus rectangle.
#pragma once

#include <windows.h>

#include "button/button_state.h"

namespace rt::button {

void PaintButton(HWND hwnd, const ButtonState& state, HDC hdc);

}  // namespace rt::button
