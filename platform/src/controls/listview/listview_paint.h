// Painting of the report body: rows, cells, selection (classic and
// Explorer looks), check boxes, grid lines, focus rectangle and, with group
// view, simple group bands, in the list-view's colours (listview_colors.h)
// on its background (listview_background.h). Only the display lines that
// meet the update region are drawn. The parent takes part at every stage
// through custom draw (listview_custom_draw.h).
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT OnPaint(ListViewState& s, HDC given);  // WM_PAINT (given = wParam DC or null)

}  // namespace rt::listview
