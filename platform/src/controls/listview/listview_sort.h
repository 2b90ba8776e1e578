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

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "listview_state.h"

namespace rt::listview {

// True when `msg` must not be carried out because a sort is running; then
// `answer` is its failure result. Inline: every message asks.
inline bool RefusedWhileSorting(const ListViewState& s, UINT msg, LRESULT* answer) {
  if (!s.sorting) return false;
  switch (msg) {
    case LVM_INSERTITEMW:
    case LVM_INSERTGROUP:
    case LVM_INSERTGROUPSORTED:
    case LVM_REMOVEGROUP:
      *answer = -1;
      return true;
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SORTITEMSEX:
    case LVM_SORTITEMS:
    case LVM_SORTGROUPS:
    case LVM_REMOVEALLGROUPS:  // its answer means nothing; the groups stay
      *answer = 0;
      return true;
    default:
      return false;
  }
}

// Runs one sort with ListViewState::sorting set. When the comparator
// destroyed the window meanwhile, frees the state and answers 0.
LRESULT RunSort(ListViewState* state, const std::function<LRESULT(ListViewState&)>& sort);

// byIndex: the comparator gets row indexes (LVM_SORTITEMSEX); otherwise
// the rows' lParam values (LVM_SORTITEMS).
LRESULT SortItems(ListViewState& s, PFNLVCOMPARE compare, LPARAM context, bool byIndex);

// Positions 0 .. count-1 in the order `after(a, b)` gives (true when
// position a belongs after position b); equal ones keep their order.
// `willCompare(p)` hears of each position a few comparisons ahead of the
// one that reads it, so its data can be brought into the cache while the
// current comparison runs. Both are called directly (a template, not a
// function object): a sort of many rows makes millions of these calls.
template <class After, class WillCompare>
std::vector<int> SortedPositions(int count, After after, WillCompare willCompare) {
  // Bottom-up merge sort: runs of `width` are merged pairwise into `merged`.
  // Every index stays inside its run whatever `after` answers.
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> merged(order.size());
  for (int width = 1; width < count; width *= 2) {
    for (int low = 0; low < count; low += 2 * width) {
      const int middle = std::min(low + width, count);
      const int high = std::min(low + 2 * width, count);
      int left = low, right = middle, out = low;
      while (left < middle && right < high) {
        // The next comparison takes whichever front does not move now,
        // and the successor of the one that does; the one after it may
        // take the successors' successors, and so on. Rows are asked for
        // three and four comparisons ahead: a comparison (two text
        // requests) is much shorter than a read from memory, and the
        // rows one and two ahead were asked for by the comparisons
        // before (only the first few of a merge are not).
        if (left + 3 < middle) willCompare(order[left + 3]);
        if (right + 3 < high) willCompare(order[right + 3]);
        if (left + 4 < middle) willCompare(order[left + 4]);
        if (right + 4 < high) willCompare(order[right + 4]);
        merged[out++] = after(order[left], order[right]) ? order[right++] : order[left++];
      }
      while (left < middle) merged[out++] = order[left++];
      while (right < high) merged[out++] = order[right++];
    }
    order.swap(merged);
  }
  return order;
}

template <class After>
std::vector<int> SortedPositions(int count, After after) {
  return SortedPositions(count, after, [](int) {});
}

}  // namespace rt::listview
