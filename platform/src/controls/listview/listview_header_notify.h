// WM_NOTIFY from the header child: what the list-view answers itself, what
// it turns into list-view notifications and what it passes on to its own
// notify window.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Returns the answer for the header. Notifications from other windows are
// ignored (0).
LRESULT OnHeaderNotify(ListViewState& s, NMHDR* hdr);

}  // namespace rt::listview
