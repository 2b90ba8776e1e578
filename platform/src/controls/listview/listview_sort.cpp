#include "listview_sort.h"

#include <algorithm>
#include <numeric>

#include "listview_item_ids.h"
#include "listview_layout.h"

namespace rt::listview {

bool RefusedWhileSorting(const ListViewState& s, UINT msg, LRESULT* answer) {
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

std::vector<int> SortedPositions(int count, const std::function<bool(int, int)>& after,
                                 const std::function<void(int)>& willCompare) {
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
        // and the successor of the one that does.
        if (willCompare) {
          if (left + 1 < middle) willCompare(order[left + 1]);
          if (right + 1 < high) willCompare(order[right + 1]);
        }
        merged[out++] = after(order[left], order[right]) ? order[right++] : order[left++];
      }
      while (left < middle) merged[out++] = order[left++];
      while (right < high) merged[out++] = order[right++];
    }
    order.swap(merged);
  }
  return order;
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
  const auto fetchRow = [&](int index) {
    const char* row = reinterpret_cast<const char*>(&s.rows[static_cast<size_t>(index)]);
    for (size_t offset = 0; offset < sizeof(Row); offset += 64) __builtin_prefetch(row + offset);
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
