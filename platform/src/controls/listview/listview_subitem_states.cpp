/*
 * Stores sub-item states sparsely: column n sits at index n-1 of its row's vector, and anything
 * past the end reads as 0.
 */
#include "listview_subitem_states.h"

namespace rt::listview {

UINT SubItemStates::Get(int id, int column) const {
  auto found = states_.find(id);
  if (found == states_.end() || column < 1 || column > static_cast<int>(found->second.size())) return 0;
  return found->second[static_cast<size_t>(column - 1)];
}

void SubItemStates::Set(int id, int column, UINT state, UINT mask) {
  if (column < 1) return;
  const UINT old = Get(id, column);
  const UINT next = (old & ~mask) | (state & mask);
  // Returning before states_[id] matters: clearing bits that were never set creates no entry.
  if (next == old) return;
  std::vector<UINT>& row = states_[id];
  if (static_cast<int>(row.size()) < column) row.resize(static_cast<size_t>(column), 0);
  row[static_cast<size_t>(column - 1)] = next;
}

void SubItemStates::InsertColumn(int column) {
  // Columns beyond the vector need no shift, since they read as 0 before and after.
  for (auto& [id, row] : states_)
    if (column >= 1 && column <= static_cast<int>(row.size())) row.insert(row.begin() + (column - 1), 0);
}

void SubItemStates::EraseColumn(int column) {
  for (auto& [id, row] : states_)
    if (column >= 1 && column <= static_cast<int>(row.size())) row.erase(row.begin() + (column - 1));
}

}  // namespace rt::listview
