// Columns: the LVM_* column messages. The list-view talks to its header
// only through HDM_* messages, and keeps its own copy of the widths and the
// order (listview_header.h).
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT InsertColumn(ListViewState& s, int index, const LVCOLUMNW* column);
LRESULT GetColumn(ListViewState& s, int index, LVCOLUMNW* column);
LRESULT SetColumn(ListViewState& s, int index, const LVCOLUMNW* column);
LRESULT DeleteColumn(ListViewState& s, int index);
// In list view both answer for the one width all columns of items share.
LRESULT GetColumnWidth(ListViewState& s, int index);
LRESULT SetColumnWidth(ListViewState& s, int index, int width);
// Passed to the header one to one (HDM_GETORDERARRAY, HDM_SETORDERARRAY):
// 0 without a header.
LRESULT GetColumnOrderArray(ListViewState& s, int count, int* order);
LRESULT SetColumnOrderArray(ListViewState& s, int count, const int* order);
// LVM_SETSELECTEDCOLUMN (any value is kept as given) and its read-back.
LRESULT SetSelectedColumn(ListViewState& s, int column);
LRESULT GetSelectedColumn(const ListViewState& s);

// The header told of a width or an order it now has (HDN_ITEMCHANGED), or
// of an order it is about to take (HDN_ENDDRAG accepted).
void HeaderItemChanged(ListViewState& s, int index, const HDITEMW& item);
void HeaderItemDropped(ListViewState& s, int index, int order);

// The user double-clicked the column's divider: it gets the width of its
// widest cell, and the header's change notices reach the parent.
void AutoSizeColumnForUser(ListViewState& s, int index);

// Position of a column in the display order, -1 for no column.
int OrderOfColumn(const ListViewState& s, int index);

// Width that shows the whole widest cell of a column (LVSCW_AUTOSIZE), or
// also the header text (LVSCW_AUTOSIZE_USEHEADER).
int AutoSizeWidth(ListViewState& s, int index, bool useHeader);

}  // namespace rt::listview
