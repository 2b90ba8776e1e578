// Notifications from the list-view to its notify window (the parent at
// creation, or the window named by CCM_SETNOTIFYWINDOW). Every WM_NOTIFY
// the control sends goes through Notify, which fills the NMHDR.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Fills hdr (hwndFrom, idFrom, code) and sends WM_NOTIFY; returns the result.
LRESULT Notify(ListViewState& s, UINT code, NMHDR* hdr);

// NMLISTVIEW-shaped notifications (LVN_ITEMCHANGING/CHANGED, INSERTITEM,
// DELETEITEM, COLUMNCLICK, ...).
LRESULT NotifyListView(ListViewState& s, UINT code, int item, int subItem, UINT newState = 0,
                       UINT oldState = 0, UINT changed = 0, LPARAM param = 0);

// NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_ITEMACTIVATE (NMITEMACTIVATE).
LRESULT NotifyActivate(ListViewState& s, UINT code, int item, int subItem, POINT client,
                       UINT keyFlags);

// Sends WM_CONTEXTMENU to the list-view itself (the default procedure
// passes it up to the parent): a screen point, or -1 from the keyboard.
void RequestContextMenu(ListViewState& s, LPARAM where);

// Passes a header notification on to the notify window unchanged: the
// header stays the sender, as the parent expects.
LRESULT ForwardNotify(ListViewState& s, NMHDR* hdr);

}  // namespace rt::listview
