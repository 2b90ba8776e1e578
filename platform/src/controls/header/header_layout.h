// Header geometry: item rectangles, hit testing and the control's height.
// Everything here is computed from the state, the style and the client size
// alone, so painting and input read the same rectangles.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// Half-width of the zone around an item's right edge that grabs the divider.
constexpr int kDividerGrip = 5;
// Space between an item's edge and its content, and between text and a
// bitmap (HDM_GETBITMAPMARGIN): three times SM_CXEDGE.
int ContentMargin();

// The rectangle of item `index` in client coordinates, `height` tall;
// empty (all zero) for an index that names no item.
RECT ItemRect(const HeaderState& state, int index, int height);
// Right edge of the last item in display order (0 without items).
int ItemsRight(const HeaderState& state);
// Display order of the item under client x, clamped to the items (x left of
// all items gives 0, right of all gives the last); -1 without items.
int OrderAtX(const HeaderState& state, int x);

struct HitResult {
  int item = -1;  // item index, -1 when the point is over no item
  UINT flags = HHT_NOWHERE;
};
// What lies under `pt` (client coordinates) in a client area of `client`.
// A point within kDividerGrip of an item's right edge is on that item's
// divider, when the item can be resized; the closest divider wins when
// zones overlap.
HitResult HitTest(const HeaderState& state, POINT pt, const RECT& client);

// Whether dragging item `index`'s divider resizes it: not with
// HDF_FIXEDWIDTH, and not in a header with HDS_NOSIZING. HDM_SETITEMW
// changes the width all the same.
bool CanResize(const HeaderState& state, int index);

// The divider nearest client x: 0 is the left edge of the first item in
// display order, n the right edge of the n-th.
int DividerNearX(const HeaderState& state, int x);

// Height of the control for a font whose cell is `fontHeight` tall
// (TEXTMETRIC tmHeight): with a font set, in the classic or the themed
// look; without one, the system font's cell and its edges.
int HeaderHeight(int fontHeight, bool fontSet, bool themed);

}  // namespace rt::header
