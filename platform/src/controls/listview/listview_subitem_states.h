// The state bits of sub-items (LVM_SETITEMW with iSubItem > 0 and
// LVIF_STATE). Sub-items have states of their own, 0 until set, apart from
// their row's. Few rows ever have one, so they are kept apart from the rows,
// by item id (listview_item_ids.h), which stays with a row wherever it
// moves; a row keeps no room for them.
#pragma once

#include <windows.h>

#include <unordered_map>
#include <vector>

namespace rt::listview {

class SubItemStates {
 public:
  // The state of sub-item `column` (1 and up) of the row with id `id`; 0
  // for one never set.
  UINT Get(int id, int column) const;
  // Sets the bits of `mask` to those of `state`.
  void Set(int id, int column, UINT state, UINT mask);
  // The row is gone.
  void Forget(int id) { states_.erase(id); }
  void Clear() { states_.clear(); }
  // A column inserted at `column` (its sub-items get state 0), or removed.
  void InsertColumn(int column);
  void EraseColumn(int column);

 private:
  // id -> states of sub-items 1, 2, ...
  std::unordered_map<int, std::vector<UINT>> states_;
};

}  // namespace rt::listview
