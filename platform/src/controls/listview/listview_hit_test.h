// LVM_HITTEST and LVM_SUBITEMHITTEST.
//
// The row test stays inside the client area: points outside it answer
// LVHT_TOLEFT, TORIGHT, ABOVE or BELOW. The sub-item test is not clipped:
// without group view the row is (y - top of the first row) / row height,
// truncated toward zero, so the band up to a row height above the first
// row still answers row 0 and rows further above answer their negative
// index (except -1, which means none); the column is found wherever x lies
// inside one, and iSubItem is filled even when no row is hit.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Fills flags, iItem, iSubItem and iGroup of a full structure (the message
// handler decides which reach the caller); returns the row hit or -1.
int HitTest(ListViewState& s, LVHITTESTINFO* info, bool subItems);

}  // namespace rt::listview
