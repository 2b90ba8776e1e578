// The view (LVM_GETVIEW/LVM_SETVIEW) and the queries whose answers depend
// on it. The control lays out and draws report view only; the view is
// kept, follows the LVS_TYPEMASK bits of the style when they change, and
// gives the answers the platform gives in each view.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// WM_CREATE and WM_STYLECHANGED: a change of the type bits sets the view
// (LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST are LV_VIEW_* of the same
// value); other style changes leave a view set by LVM_SETVIEW alone.
void FollowStyleView(ListViewState& s, DWORD oldStyle, DWORD newStyle);
// True in icon and small-icon view, where items have positions of their own.
bool IsIconView(const ListViewState& s);

LRESULT GetView(const ListViewState& s);
// Stores the view without touching the style; -1 for an unknown view.
LRESULT SetView(ListViewState& s, DWORD view);

// LVM_GETORIGIN: the view origin of the icon views; FALSE in list and
// report view, which have none.
LRESULT GetOrigin(ListViewState& s, POINT* origin);
// LVM_GETVIEWRECT: the icon views' bounding rectangle of all items; empty
// in list and report view.
LRESULT GetViewRect(ListViewState& s, RECT* rect);
// LVM_GETITEMSPACING: small (TRUE) or normal icon spacing; the small
// spacing's height is the height of a row.
LRESULT GetItemSpacing(ListViewState& s, bool small);
// LVM_GETCOUNTPERPAGE: the whole item count in the icon views, else the
// rows that fit; 0 before the control was created.
LRESULT GetCountPerPage(ListViewState& s);

}  // namespace rt::listview
