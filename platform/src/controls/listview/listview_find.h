// LVM_FINDITEMW: the next row, after a start row, whose item data or
// column-0 text matches.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// LVFI_PARAM compares lParam; LVFI_STRING the whole text, LVFI_PARTIAL and
// LVFI_SUBSTRING its beginning, all without regard to case. The search
// begins after `start` (-1: at the first row) and, with LVFI_WRAP, goes on
// from the first row. LVFI_NEARESTXY (icon views) finds nothing here.
// Returns the row, or -1.
LRESULT FindItem(ListViewState& s, int start, const LVFINDINFOW* find);

}  // namespace rt::listview
