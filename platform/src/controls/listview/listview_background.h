// The control's background: WM_ERASEBKGND and the fill under the lines a
// paint draws.
//
// With a background colour the area is filled with it. With CLR_NONE the
// parent paints it: WM_ERASEBKGND is passed on to the parent; with
// LVS_EX_TRANSPARENTBKGND the parent is asked with WM_PRINTCLIENT
// (PRF_ERASEBKGND). Either way the parent draws into the list-view's DC
// in its own client coordinates (the viewport is moved for it) and only
// inside the area asked for.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT OnEraseBackground(ListViewState& s, HDC dc);  // WM_ERASEBKGND; always 1

// Draws the background of `area` (client coordinates) into `dc`.
void PaintBackground(ListViewState& s, HDC dc, const RECT& area);

}  // namespace rt::listview
