// The list-view's own window life: creation (what it asks its parent,
// whether the header is made at once), size, font, style and theme changes,
// showing, and destruction (the items' deletion notices).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// WM_CREATE: asks the parent for the notification format (WM_NOTIFYFORMAT)
// and its keyboard-cue state, an owner-drawn list also for its row height
// (WM_MEASUREITEM); a visible report view makes its header now.
LRESULT OnCreate(ListViewState& s, const CREATESTRUCTW* create);
// WM_DESTROY: the parent hears of the deletion of all items (also of an
// empty list; an owner-data list has none to tell of).
LRESULT OnDestroy(ListViewState& s);
// WM_SHOWWINDOW: a report view shown makes its header.
LRESULT OnShowWindow(ListViewState& s, bool shown);
LRESULT OnSize(ListViewState& s);
LRESULT OnSetFont(ListViewState& s, HFONT font, bool redraw);
// WM_STYLECHANGED (GWL_STYLE): the view follows the type bits; switching
// to report view makes the header.
LRESULT OnStyleChanged(ListViewState& s, WPARAM which, const STYLESTRUCT* change);
LRESULT OnThemeChanged(ListViewState& s);

}  // namespace rt::listview
