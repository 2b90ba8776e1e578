// Scrolling of the report body: the window's own scroll bars, the scroll
// messages, the mouse wheel, LVM_SCROLL and LVM_ENSUREVISIBLE.
//
// Positions: horizontal in pixels (GetScrollPos(SB_HORZ) = ListViewState::
// scrollX); vertical in rows without group view (as the platform reports
// them) and in pixels with it. ListViewState::scrollY is always pixels, in
// 64 bits; what reaches the bar is clamped to its int range
// (listview_scroll_range.h).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Layout: shows and hides the window's bars as the layout asks (a frame
// change, which can resize the client area).
void ShowScrollBars(ListViewState& s);
// Layout: gives both bars the layout's ranges and the current offsets.
void SetScrollRanges(ListViewState& s);
// Moves the view to (x, y) content pixels (kept inside the content) and
// repaints.
void ScrollTo(ListViewState& s, long long x, long long y);

LRESULT OnVScroll(ListViewState& s, int code);
LRESULT OnHScroll(ListViewState& s, int code);
LRESULT OnMouseWheel(ListViewState& s, int delta);
LRESULT ScrollByPixels(ListViewState& s, int dx, int dy);  // LVM_SCROLL
LRESULT EnsureVisible(ListViewState& s, int item, bool partialOk);
// The same for any display line (a group band as well as a row); false for
// a line that does not exist.
bool EnsureLineVisible(ListViewState& s, int line, bool partialOk);

}  // namespace rt::listview
