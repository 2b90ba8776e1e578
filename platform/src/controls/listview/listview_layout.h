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
// column and the top of the first display line; client = content -
// (scrollX, scrollY) + (0, bodyTop).
#pragma once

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

// Client y of content y 0.
inline int ContentToClientY(const ListViewState& s, int y) {
  return y - s.scrollY + s.layout.bodyTop;
}
inline int ContentToClientX(const ListViewState& s, int x) { return x - s.scrollX; }

}  // namespace rt::listview
