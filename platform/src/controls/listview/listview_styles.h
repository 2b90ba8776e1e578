// Extended list-view styles (LVS_EX_*): stored exactly as set, with the
// side effects some of them have when they change.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// LVM_SETEXTENDEDLISTVIEWSTYLE: mask 0 = the whole style word; returns the
// previous style.
LRESULT SetExtendedStyle(ListViewState& s, DWORD mask, DWORD bits);

}  // namespace rt::listview
