// Columns: the header child and the LVM_* column messages. The list-view
// talks to its header only through HDM_* messages; the header's widths and
// order are read back once per layout (SyncColumnsFromHeader).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// WM_CREATE: creates the header child (id 0) with the styles the list-view
// styles ask for. Harmless if the header class is missing.
void CreateHeader(ListViewState& s);
// Restyles the header after a change of LVS_EX_HEADERDRAGDROP,
// LVS_NOCOLUMNHEADER or LVS_NOSORTHEADER.
void UpdateHeaderStyle(ListViewState& s);
// Layout: copies the header's item widths into the columns and returns the
// header's order (column order -> column index); index order while the
// header's items do not match the columns.
std::vector<int> SyncColumnsFromHeader(ListViewState& s);
// True when the header's order differs from the one the layout used (the
// header reorders after HDN_ENDDRAG returns).
bool HeaderOrderChanged(ListViewState& s);
// Layout: moves the header to the top, shifted left by the horizontal
// scroll offset so it scrolls with the content.
void PlaceHeader(ListViewState& s);

LRESULT InsertColumn(ListViewState& s, int index, const LVCOLUMNW* column);
LRESULT GetColumn(ListViewState& s, int index, LVCOLUMNW* column);
LRESULT SetColumn(ListViewState& s, int index, const LVCOLUMNW* column);
LRESULT DeleteColumn(ListViewState& s, int index);
LRESULT GetColumnWidth(ListViewState& s, int index);
LRESULT SetColumnWidth(ListViewState& s, int index, int width);
LRESULT GetColumnOrderArray(ListViewState& s, int count, int* order);
LRESULT SetColumnOrderArray(ListViewState& s, int count, const int* order);

// Width that shows the whole widest cell of a column (LVSCW_AUTOSIZE), or
// also the header text (LVSCW_AUTOSIZE_USEHEADER).
int AutoSizeWidth(ListViewState& s, int index, bool useHeader);

}  // namespace rt::listview
