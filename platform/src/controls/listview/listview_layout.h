// Report-view layout: rows (and, with group view, group bands) stacked as
// display lines under the header, columns side by side in header order.
//
// The layout is computed in one place, ComputeLayout
// (listview_compute_layout.h), a plain function of the state, the font
// metrics, the client rectangle and the header height. EnsureLayout
// measures those from the window, stores the result and applies it: the
// scroll bars and the header's position. Every change that affects geometry
// calls InvalidateLayout, which only marks it dirty (and repaints while
// redraw is on). Painting and hit-testing call EnsureLayout first, so a
// burst of changes made with redraw off costs one layout at the end.
//
// Coordinates: "content" coordinates put (0,0) at the left of the first
// column and the top of the first display line. Content y is 64-bit: a
// list of many rows of a tall font passes 2^31 pixels, and it still lays
// out, scrolls, paints and hit-tests exactly.
// client = content - (scrollX, scrollY) + (0, bodyTop).
// Client coordinates are ints where they reach the 32-bit API (RECTs,
// POINTs); LineSpan and ClientSpan bring content spans there, clamped
// where they lie far from the view.
#pragma once

#include <climits>

#include "listview_state.h"

namespace rt::listview {

// Marks the layout stale; while redraw is on also invalidates the window.
void InvalidateLayout(ListViewState& s);
// Repaints the whole control while redraw is on (no geometry change).
void InvalidateAll(ListViewState& s);
// Recomputes the layout if it is stale and applies it: shows the scroll
// bars it needs, sets their ranges and moves the header.
void EnsureLayout(ListViewState& s);

// Display lines overlapping client rows [top, bottom): [*first, *last).
void VisibleLines(ListViewState& s, int top, int bottom, int* first, int* last);
// Height of the body area (client below the header).
int BodyHeight(ListViewState& s);
// Row shown at the top of the body (0 when there are none).
int TopIndex(ListViewState& s);
// Whole rows that fit in the body.
int CountPerPage(ListViewState& s);

// Content y at the top of the body.
inline long long ScrollOriginY(const ListViewState& s) { return s.scrollY; }
// Client y of content y, and back, exact (64-bit).
inline long long ClientYOf(const ListViewState& s, long long contentY) {
  return contentY - ScrollOriginY(s) + s.layout.bodyTop;
}
inline long long ContentYOf(const ListViewState& s, int clientY) {
  return static_cast<long long>(clientY) - s.layout.bodyTop + ScrollOriginY(s);
}
inline int ContentToClientX(const ListViewState& s, int x) { return x - s.scrollX; }

// Client coordinates of rectangles far from the view stop at
// +-kFarClientY, half the int range: a caller's sum or difference of two
// of them (a row's middle, the distance from one row to another, to hand
// to LVM_SCROLL) then cannot overflow either.
constexpr int kFarClientY = INT_MAX / 2;
// Client top and bottom of `height` pixels from content y `top` (a row or
// a band), as ints. Where they would pass +-kFarClientY the span keeps its
// height and lies against that limit, on the side where it is: a row far
// below the view answers top kFarClientY - height and bottom kFarClientY,
// one far above top -kFarClientY and bottom -kFarClientY + height.
void LineSpan(const ListViewState& s, long long top, int height, int* clientTop, int* clientBottom);
inline void LineSpan(const ListViewState& s, const DisplayLine& d, int* clientTop, int* clientBottom) {
  LineSpan(s, d.top, d.height, clientTop, clientBottom);
}
// The band of display line `d` across the client width.
RECT LineRect(const ListViewState& s, const DisplayLine& d);
// Client top and bottom of content span [top, bottom) that may be taller
// than the int range (a group's lines): each edge kept within
// +-kFarClientY.
void ClientSpan(const ListViewState& s, long long top, long long bottom, int* clientTop, int* clientBottom);

}  // namespace rt::listview
