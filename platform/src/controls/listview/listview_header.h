// The header child (id 0): made when the report view first needs it, styled
// from the list-view's styles at that moment, measured with HDM_LAYOUT when
// its font, the theme or the list-view's size or style change, and placed
// along the top of the client area (shifted by the horizontal scroll).
//
// The list-view keeps its own copy of the columns' widths and order
// (ListViewState::columns, columnOrder) and of the header's height, updated
// from its own column messages and the header's notifications, so that
// laying out and painting send the header nothing.
//
// Made: at WM_CREATE for a visible report view; otherwise by the first
// column inserted, by showing the control in report view, by switching the
// style to report view, and by LVS_EX_HEADERDRAGDROP, LVS_EX_GRIDLINES or
// LVS_EX_FULLROWSELECT. Queries (LVM_GETSUBITEMRECT,
// LVM_GETCOLUMNORDERARRAY) never make it.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Makes the header unless it exists; true when there is one afterwards.
bool EnsureHeader(ListViewState& s);
// After a change of the list-view's style or view: LVS_NOCOLUMNHEADER
// hides the header (HDS_HIDDEN), and views other than report do not show it. HDS_BUTTONS stays as LVS_NOSORTHEADER was when the
// header was made.
void UpdateHeaderStyle(ListViewState& s);
// Asks the header for its height (HDM_LAYOUT) into ListViewState::headerHeight.
void MeasureHeader(ListViewState& s);
// WM_PAINT, before the list-view's own BeginPaint: the part of the header
// under the list-view's update area is painted first (the list-view does
// not clip its children, so what it repaints there is the header's too).
void PaintHeaderInsidePaint(ListViewState& s);
// Layout: moves the header to the top, shifted left by the horizontal
// scroll offset so it scrolls with the content; nothing when it is there.
void PlaceHeader(ListViewState& s);

}  // namespace rt::listview
