// The list-view's three colours (LVM_SET/GETBKCOLOR, TEXTCOLOR,
// TEXTBKCOLOR) and what painting makes of them.
//
// Until the caller sets one, the background and the text follow the
// system's window colours. The text background starts as CLR_DEFAULT:
// text is drawn straight onto the control's background. A background of
// CLR_NONE, or LVS_EX_TRANSPARENTBKGND, lets the parent paint behind the
// control (listview_background.h).
//
// Setting a colour repaints nothing: the caller invalidates when it wants
// the new colour shown, as on the platform.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT SetListBkColor(ListViewState& s, COLORREF color);      // LVM_SETBKCOLOR
LRESULT GetListBkColor(const ListViewState& s);                // LVM_GETBKCOLOR
LRESULT SetListTextColor(ListViewState& s, COLORREF color);    // LVM_SETTEXTCOLOR
LRESULT GetListTextColor(const ListViewState& s);              // LVM_GETTEXTCOLOR
LRESULT SetListTextBkColor(ListViewState& s, COLORREF color);  // LVM_SETTEXTBKCOLOR
LRESULT GetListTextBkColor(const ListViewState& s);            // LVM_GETTEXTBKCOLOR

// The colours painting uses now: system colours resolved (also for a
// colour set to CLR_DEFAULT), CLR_NONE kept.
COLORREF BackgroundColor(const ListViewState& s);
COLORREF TextColor(const ListViewState& s);
COLORREF TextBackgroundColor(const ListViewState& s);

// True when the parent paints the control's background: LVS_EX_TRANSPARENTBKGND
// or a background colour of CLR_NONE.
bool ParentPaintsBackground(const ListViewState& s);

// A colour that names a real colour to fill with (not CLR_NONE or CLR_DEFAULT).
inline bool IsFillColor(COLORREF color) { return color != CLR_NONE && color != CLR_DEFAULT; }

}  // namespace rt::listview
