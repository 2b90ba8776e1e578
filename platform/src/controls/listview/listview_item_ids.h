// Item ids (LVM_MAPINDEXTOID, LVM_MAPIDTOINDEX): every row gets the next id
// when it is inserted, 0 for the first; ids stay with their rows through
// sorting and the deletion of other rows and are never given out again.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// ListViewState::itemIds follows the rows: a row inserted at `index` (it
// gets the next id), the row at `index` deleted (its sub-item states go with
// it), all rows gone, the rows reordered (`order`: new position -> old index).
void NoteRowInserted(ListViewState& s, int index);
void NoteRowDeleted(ListViewState& s, int index);
void NoteRowsCleared(ListViewState& s);
void NoteRowsReordered(ListViewState& s, const std::vector<int>& order);
// The id of row `index` (which must exist).
inline int ItemIdOf(const ListViewState& s, int index) { return s.itemIds[static_cast<size_t>(index)]; }

// -1 for an index that names no row, and for an owner-data list.
LRESULT MapIndexToId(const ListViewState& s, int index);
// -1 for an id no row has (never given, or its row deleted).
LRESULT MapIdToIndex(const ListViewState& s, int id);

}  // namespace rt::listview
