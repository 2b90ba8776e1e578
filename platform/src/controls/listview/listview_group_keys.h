// Keys that concern group headers (group view): moving the focus onto a
// header band and off it, and the keys of a focused header or task link.
//
//   Up, Down      step through the stops in display order: every shown header
//                 band and every shown row (footers are passed over). So Up
//                 from a group's first row reaches its header, Down from a
//                 header its first row, or the next header when collapsed.
//   Home, End     the first or last shown row; a header only when no row is
//                 shown at all.
//   Page Up/Down  a page of rows, headers passed over, from a header as from
//                 a row; the farthest header when no row lies that way.
//   Left, Right   on a focused header: collapse or expand a collapsible
//                 group, as its collapse button does.
//   Space         on a header: select the group's rows (Ctrl: add them);
//                 on its task link: follow the link.
//   Enter         on a task link: follow it (LVN_LINKCLICK).
//   Tab           from a header to its task link; Shift+Tab back. Otherwise
//                 Tab is the dialog's, which moves on to the next control.
//
// Moving onto a header leaves the selection as it is; moving from a header
// to a row selects as moving between rows does (listview_keyboard.h).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// A WM_KEYDOWN for the list-view: true when it was a key for the group
// headers and has been handled; false leaves it to the row keys.
bool OnGroupKey(ListViewState& s, UINT vk, bool shift, bool ctrl);

// WM_GETDLGCODE: the arrows and characters always; for the key message
// `msg` (may be null) also Tab while it moves the focus within a header,
// and Enter while a task link has the focus, so that the dialog manager
// leaves them to the list-view then and only then.
LRESULT GetDialogCode(ListViewState& s, const MSG* msg);

}  // namespace rt::listview
