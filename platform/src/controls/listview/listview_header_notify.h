// WM_NOTIFY and WM_DRAWITEM from the header child: what the list-view
// answers itself, what it turns into list-view notifications and what it
// passes on to its own notify window (the header's custom draw and
// owner-drawn items among them, so the parent can draw the header).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Returns the answer for the header. Notifications from other windows are
// ignored (0).
LRESULT OnHeaderNotify(ListViewState& s, NMHDR* hdr);

// WM_DRAWITEM from the header for an owner-drawn item: passed on to the
// notify window, which owns the drawing. Others are not answered (FALSE).
LRESULT OnHeaderDrawItem(ListViewState& s, WPARAM id, DRAWITEMSTRUCT* draw);

}  // namespace rt::listview
