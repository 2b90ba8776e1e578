// Hovering: the hover time (LVM_SETHOVERTIME), WM_MOUSEHOVER and the
// NM_HOVER notification, and hover selection for the one- and two-click
// activation and track-select styles.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT SetHoverTime(ListViewState& s, DWORD time);  // returns the previous time
LRESULT GetHoverTime(const ListViewState& s);

// Whether the extended styles make the control watch the mouse resting on
// an item (LVS_EX_ONECLICKACTIVATE, LVS_EX_TWOCLICKACTIVATE,
// LVS_EX_TRACKSELECT).
bool HoverSelects(const ListViewState& s);

// WM_MOUSEHOVER at a client point: tells the parent (NM_HOVER); unless it
// answers nonzero, with a hover-selecting style the row under the point is
// selected and focused. Returns 0.
LRESULT OnMouseHover(ListViewState& s, POINT client);

}  // namespace rt::listview
