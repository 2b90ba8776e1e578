// Rows: the LVM_* item messages (insert, delete, attributes, texts, state
// queries, navigation). LVM_GETITEMTEXTW is in listview_item_text.h.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT InsertItem(ListViewState& s, const LVITEMW* item);
LRESULT SetItem(ListViewState& s, const LVITEMW* item);
LRESULT GetItem(ListViewState& s, LVITEMW* item);
LRESULT SetItemText(ListViewState& s, int row, const LVITEMW* item);
LRESULT DeleteItem(ListViewState& s, int row);
LRESULT DeleteAllItems(ListViewState& s);
LRESULT GetItemState(ListViewState& s, int row, UINT mask);
LRESULT GetNextItem(ListViewState& s, int start, UINT flags);
// LVM_GETNEXTITEMINDEX: LVM_GETNEXTITEM from index->iItem, the answer
// written back (-1 when there is none, and then FALSE).
LRESULT GetNextItemIndex(ListViewState& s, LVITEMINDEX* index, UINT flags);
LRESULT GetSelectedCount(ListViewState& s);

// The text of one cell (empty for a missing cell).
std::u16string_view CellText(const ListViewState& s, int row, int column);

}  // namespace rt::listview
