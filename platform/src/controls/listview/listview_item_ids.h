// Item ids (LVM_MAPINDEXTOID, LVM_MAPIDTOINDEX): every row gets the next id
// when it is inserted, 0 for the first; ids stay with their rows through
// sorting and the deletion of other rows and are never given out again.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// -1 for an index that names no row, and for an owner-data list.
LRESULT MapIndexToId(const ListViewState& s, int index);
// -1 for an id no row has (never given, or its row deleted).
LRESULT MapIdToIndex(const ListViewState& s, int id);

}  // namespace rt::listview
