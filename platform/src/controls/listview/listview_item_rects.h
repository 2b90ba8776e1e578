// Rectangles of rows and cells (LVM_GETITEMRECT, LVM_GETSUBITEMRECT,
// LVM_GETITEMPOSITION), in client coordinates.
//
// A row's first column is inset by two pixels: the item's position, its
// icon (zero wide without an image list) and its label start there, after
// the state image when there is one. Sub-items have no inset. A sub-item
// rectangle is the header item's span on the row; rows that are not there
// (index -1, or past the last) get the place such a row would have, so
// item -1 lies just above the first row, across the header.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS of a row; false for
// a row that is not shown.
bool GetItemRect(ListViewState& s, int item, int code, RECT* out);
// LVM_GETSUBITEMRECT: column 0 needs a row and answers as the row does
// (LVIR_BOUNDS: the whole row); other columns ask the header where they
// are. False in other views than report.
bool GetSubItemRect(ListViewState& s, int item, int column, int code, RECT* out);
// LVM_GETITEMPOSITION: the top-left corner of the row's first column,
// inset; in report view with columns it asks the header for that column.
bool GetItemPosition(ListViewState& s, int item, POINT* out);

// The span of a column's cells, left and right, in content x (the same as
// its header item); list view's single column of items in other views.
void ColumnSpan(ListViewState& s, int column, int* left, int* right);

}  // namespace rt::listview
