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

namespace {

// Puts row order[pos] at position pos for every pos, in the list itself:
// each cycle of the permutation is walked once with one row held aside.
// A second list as large as this one would cost as much again in memory
// that is new to the process (a page fault every 32 rows).
void PermuteRows(std::vector<Row>& rows, const std::vector<int>& order) {
  const size_t n = rows.size();
  std::vector<bool> placed(n, false);
  for (size_t start = 0; start < n; ++start) {
    if (placed[start]) continue;
    if (static_cast<size_t>(order[start]) == start) {
      placed[start] = true;
      continue;
    }
    Row held = std::move(rows[start]);
    size_t at = start;
    for (;;) {
      placed[at] = true;
      const size_t from = static_cast<size_t>(order[at]);
      if (from == start) {
        rows[at] = std::move(held);
        break;
      }
      rows[at] = std::move(rows[from]);
      at = from;
    }
  }
}

}  // namespace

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

  std::vector<int> newIndexOf(n);
  for (int pos = 0; pos < n; ++pos) newIndexOf[order[pos]] = pos;
  PermuteRows(s.rows, order);
  NoteRowsReordered(s, order);
  for (int* index : {&s.focusedItem, &s.selectionMark, &s.hotItem, &s.pressedItem})
    if (*index >= 0 && *index < n) *index = newIndexOf[*index];
  InvalidateLayout(s);
  return TRUE;
}

}  // namespace rt::listview
