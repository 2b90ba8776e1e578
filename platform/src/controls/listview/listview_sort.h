// Sorting rows with the caller's comparator (LVM_SORTITEMSEX, LVM_SORTITEMS).
// The comparator sees the rows as they stood when the sort began: rows move
// only once every comparison is done, so it may read them with
// LVM_GETITEMTEXTW / LVM_GETITEMW.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// byIndex: the comparator gets row indexes (LVM_SORTITEMSEX); otherwise
// the rows' lParam values (LVM_SORTITEMS).
LRESULT SortItems(ListViewState& s, PFNLVCOMPARE compare, LPARAM context, bool byIndex);

}  // namespace rt::listview
