// Notifications from a header to its notify window. Every WM_NOTIFY the
// header sends goes through SendNotify, which fills the common NMHDR.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// Fills hdr (hwndFrom, idFrom = the control id, code) and sends WM_NOTIFY
// to the notify window; returns its answer (0 without a notify window).
LRESULT SendNotify(const HeaderState& state, UINT code, NMHDR* hdr);

// An NMHEADERW notification about item `item` (button 0); `pitem` may be null.
LRESULT SendHeaderNotify(const HeaderState& state, UINT code, int item, HDITEMW* pitem);

// WM_CREATE: asks the parent for the notification format (WM_NOTIFYFORMAT
// with NF_QUERY) and its keyboard-cue state (WM_QUERYUISTATE), as every
// common control does when it is made.
void AskParentAtCreation(const HeaderState& state, HWND parent);

// A bare NMHDR notification (NM_RCLICK).
LRESULT SendSimpleNotify(const HeaderState& state, UINT code);

}  // namespace rt::header
