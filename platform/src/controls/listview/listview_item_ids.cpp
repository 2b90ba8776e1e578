/*
 * Keeps a list of ids parallel to the rows, so each insertion, deletion, clearing or reordering of
 * rows needs its matching call here, or lookups answer for the wrong row.
 */
#include "listview_item_ids.h"

namespace rt::listview {

void NoteRowInserted(ListViewState& s, int index) {
  s.itemIds.insert(s.itemIds.begin() + index, s.nextItemId++);
}

void NoteRowDeleted(ListViewState& s, int index) {
  // The id is read before the erase, after which `index` names the next row.
  s.subItemStates.Forget(s.itemIds[static_cast<size_t>(index)]);
  s.itemIds.erase(s.itemIds.begin() + index);
}

void NoteRowsCleared(ListViewState& s) {
  s.itemIds.clear();
  s.subItemStates.Clear();
}

void NoteRowsReordered(ListViewState& s, const std::vector<int>& order) {
  // With ids {5, 6, 7}, order {2, 0, 1} gives {7, 5, 6}.
  std::vector<int> ids(order.size());
  for (size_t position = 0; position < order.size(); ++position)
    ids[position] = s.itemIds[static_cast<size_t>(order[position])];
  s.itemIds = std::move(ids);
}

LRESULT MapIndexToId(const ListViewState& s, int index) {
  if (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_OWNERDATA) return -1;
  return IsItem(s, index) ? ItemIdOf(s, index) : -1;
}

LRESULT MapIdToIndex(const ListViewState& s, int id) {
  if (id < 0) return -1;
  for (int i = 0; i < ItemCount(s); ++i)
    if (ItemIdOf(s, i) == id) return i;
  return -1;
}

}  // namespace rt::listview
