#include "listview_sort.h"

#include <algorithm>
#include <numeric>

#include "listview_item_ids.h"
#include "listview_layout.h"

namespace rt::listview {

LRESULT RunSort(ListViewState* state, const std::function<LRESULT(ListViewState&)>& sort) {
  state->sorting = true;
  LRESULT result = sort(*state);
  state->sorting = false;
  if (state->destroyedWhileSorting) {
    delete state;  // WM_NCDESTROY left it to us
    return 0;
  }
  return result;
}

LRESULT SortItems(ListViewState& s, PFNLVCOMPARE compare, LPARAM context, bool byIndex) {
  if (!compare) return FALSE;
  const int n = ItemCount(s);
  // Parameters are taken before the sort, so a comparator that changes a
  // row's lParam does not change the sort's input.
  std::vector<LPARAM> params(n);
  for (int i = 0; i < n; ++i) params[i] = s.rows[i].param;
  // new position -> old item index
  // Rows are read in a random order, one or two per comparison; each is
  // fetched ahead so that large lists do not wait on memory at every step.
  // A row need not start on a cache line: its last byte may lie one line
  // further than its size suggests.
  const auto fetchRow = [&](int index) {
    const char* row = reinterpret_cast<const char*>(&s.rows[static_cast<size_t>(index)]);
    for (size_t offset = 0; offset < sizeof(Row); offset += 64) __builtin_prefetch(row + offset);
    __builtin_prefetch(row + sizeof(Row) - 1);
  };
  const std::vector<int> order = SortedPositions(
      n,
      [&](int a, int b) {
        if (s.destroyedWhileSorting) return false;  // nothing left to sort
        return compare(byIndex ? a : params[a], byIndex ? b : params[b], context) > 0;
      },
      fetchRow);
  if (s.destroyedWhileSorting || ItemCount(s) != n) return FALSE;

  std::vector<Row> sorted;
  sorted.reserve(n);
  std::vector<int> newIndexOf(n);
  for (int pos = 0; pos < n; ++pos) {
    sorted.push_back(std::move(s.rows[order[pos]]));
    newIndexOf[order[pos]] = pos;
  }
  s.rows = std::move(sorted);
  NoteRowsReordered(s, order);
  for (int* index : {&s.focusedItem, &s.selectionMark, &s.hotItem, &s.pressedItem})
    if (*index >= 0 && *index < n) *index = newIndexOf[*index];
  InvalidateLayout(s);
  return TRUE;
}

}  // namespace rt::listview
