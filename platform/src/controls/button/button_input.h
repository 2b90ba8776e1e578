// Mouse and keyboard handling of a button, and the clicks it reports.
//
// A click is reported to the parent as WM_COMMAND(MAKEWPARAM(id,
// BN_CLICKED), hwnd) when the left button is released inside after going
// down inside, when Space is released after going down, or on BM_CLICK.
#pragma once

#include <windows.h>

#include "button/button_state.h"

namespace rt::button {

LRESULT OnLButtonDown(HWND hwnd, ButtonState& state, POINT pt);
LRESULT OnLButtonUp(HWND hwnd, ButtonState& state, POINT pt);
LRESULT OnMouseMove(HWND hwnd, ButtonState& state, POINT pt);
LRESULT OnMouseLeave(HWND hwnd, ButtonState& state);
LRESULT OnCaptureChanged(HWND hwnd, ButtonState& state);
LRESULT OnKeyDown(HWND hwnd, ButtonState& state, WPARAM vk, LPARAM flags);
LRESULT OnKeyUp(HWND hwnd, ButtonState& state, WPARAM vk);
LRESULT OnSetFocus(HWND hwnd, ButtonState& state);
LRESULT OnKillFocus(HWND hwnd, ButtonState& state, HWND newFocus);

// BM_CLICK: a click without the mouse, when the button is enabled.
LRESULT OnClickMessage(HWND hwnd, ButtonState& state);
// BM_SETSTATE: the pushed look.
LRESULT OnSetState(HWND hwnd, ButtonState& state, bool pushed);
// BM_GETSTATE.
LRESULT OnGetState(const ButtonState& state);
// BM_SETCHECK / BM_GETCHECK.
LRESULT OnSetCheck(HWND hwnd, ButtonState& state, UINT check);
// BM_SETSTYLE: new low word of the style; redraws when asked.
LRESULT OnSetStyle(HWND hwnd, DWORD style, bool redraw);
// WM_GETDLGCODE.
LRESULT OnGetDlgCode(HWND hwnd);

}  // namespace rt::button
