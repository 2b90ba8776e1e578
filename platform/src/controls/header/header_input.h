// Mouse and keyboard input of a header: clicks, divider resizing, item
// dragging, hot tracking and the right button. Points are in client
// coordinates. Each handler returns the message result.
//
// A left press on an item captures the mouse (Pressing). Released on the
// same item it is a click (HDN_ITEMCLICKW, HDS_BUTTONS only). Moved more
// than the drag distance first, with HDS_DRAGDROP, it becomes a drag
// (HDN_BEGINDRAG ... HDN_ENDDRAG, never a click). A press on a divider
// resizes the item left of it (HDN_BEGINTRACKW, HDN_TRACKW..., then
// HDN_ENDTRACKW and the width change through HDM_SETITEMW's path).
#pragma once

#include "header/header_state.h"

namespace rt::header {

LRESULT OnLButtonDown(HeaderState& state, POINT pt);
LRESULT OnLButtonDblClk(HeaderState& state, POINT pt);
LRESULT OnMouseMove(HeaderState& state, POINT pt);
LRESULT OnLButtonUp(HeaderState& state, POINT pt);
// NM_RCLICK to the notify window, then WM_CONTEXTMENU(header, screen
// point) to the header itself, which default processing passes up.
LRESULT OnRButtonUp(HeaderState& state, POINT pt);
LRESULT OnMouseLeave(HeaderState& state);
// Losing the capture to another window abandons a press, resize or drag.
LRESULT OnCaptureChanged(HeaderState& state, HWND newCapture);
// Escape abandons a resize or drag. True when the key was used.
bool OnKeyDown(HeaderState& state, UINT key);
// The resize cursor over a divider; true when the cursor was set.
bool OnSetCursor(HeaderState& state);

}  // namespace rt::header
