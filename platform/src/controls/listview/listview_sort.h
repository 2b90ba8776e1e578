// Sorting rows (LVM_SORTITEMSEX, LVM_SORTITEMS) and groups (LVM_SORTGROUPS)
// with the caller's comparator.
//
// The comparator sees the rows as they stood when the sort began: rows move
// only once every comparison is done, so it may read them with
// LVM_GETITEMTEXTW / LVM_GETITEMW, and it may change texts, states and item
// data. While it runs, messages that would add, remove or reorder rows or
// groups (another sort among them) are refused, so the indexes and group ids
// it is handed stay true to the end. Comparisons go through a merge sort that
// never leaves its ranges, so a comparator whose answers contradict each
// other gives some order of the same rows, never a broken list.
#pragma once

#include <functional>

#include "listview_state.h"

namespace rt::listview {

// True when `msg` must not be carried out because a sort is running; then
// `answer` is its failure result.
bool RefusedWhileSorting(const ListViewState& s, UINT msg, LRESULT* answer);

// Runs one sort with ListViewState::sorting set. When the comparator
// destroyed the window meanwhile, frees the state and answers 0.
LRESULT RunSort(ListViewState* state, const std::function<LRESULT(ListViewState&)>& sort);

// byIndex: the comparator gets row indexes (LVM_SORTITEMSEX); otherwise
// the rows' lParam values (LVM_SORTITEMS).
LRESULT SortItems(ListViewState& s, PFNLVCOMPARE compare, LPARAM context, bool byIndex);

// Positions 0 .. count-1 in the order `after(a, b)` gives (true when
// position a belongs after position b); equal ones keep their order.
// `willCompare`, when given, hears of each position a comparison or two
// ahead of the one that reads it, so its data can be brought into the
// cache while the current comparison runs.
std::vector<int> SortedPositions(int count, const std::function<bool(int, int)>& after,
                                 const std::function<void(int)>& willCompare = nullptr);

}  // namespace rt::listview
