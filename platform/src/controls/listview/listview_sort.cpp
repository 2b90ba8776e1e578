#include "listview_sort.h"

#include <algorithm>
#include <numeric>

#include "listview_layout.h"

namespace rt::listview {

LRESULT SortItems(ListViewState& s, PFNLVCOMPARE compare, LPARAM context, bool byIndex) {
  if (!compare) return FALSE;
  int n = ItemCount(s);
  std::vector<int> order(n);  // new position -> old item index
  std::iota(order.begin(), order.end(), 0);
  // Parameters are taken before the sort, so a comparator that changes a
  // row's lParam does not change the sort's input.
  std::vector<LPARAM> params(n);
  for (int i = 0; i < n; ++i) params[i] = s.rows[i].param;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    LPARAM x = byIndex ? a : params[a];
    LPARAM y = byIndex ? b : params[b];
    return compare(x, y, context) < 0;
  });
  if (ItemCount(s) != n) return FALSE;  // rows were added or removed meanwhile

  std::vector<Row> sorted;
  sorted.reserve(n);
  std::vector<int> newIndexOf(n);
  for (int pos = 0; pos < n; ++pos) {
    sorted.push_back(std::move(s.rows[order[pos]]));
    newIndexOf[order[pos]] = pos;
  }
  s.rows = std::move(sorted);
  for (int* index : {&s.focusedItem, &s.selectionMark, &s.hotItem, &s.pressedItem})
    if (*index >= 0 && *index < n) *index = newIndexOf[*index];
  InvalidateLayout(s);
  return TRUE;
}

}  // namespace rt::listview
