// Painting of the report body: rows, cells, selection (classic and
// Explorer looks), check boxes, grid lines, focus rectangle and, with group
// view, simple group bands. Only the display lines that meet the update
// region are drawn.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT OnPaint(ListViewState& s, HDC given);  // WM_PAINT (given = wParam DC or null)

}  // namespace rt::listview
