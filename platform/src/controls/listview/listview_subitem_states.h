// The state bits of a row's sub-items (LVM_SETITEMW with iSubItem > 0 and
// LVIF_STATE). Sub-items have states of their own, 0 until set, apart from
// the row's. Few rows ever have one, so a row keeps only a pointer, null
// until a sub-item state is set.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace rt::listview {

class SubItemStates {
 public:
  SubItemStates() = default;
  SubItemStates(const SubItemStates& other) { *this = other; }
  SubItemStates& operator=(const SubItemStates& other) {
    if (this != &other) states_ = other.states_ ? std::make_unique<std::vector<UINT>>(*other.states_) : nullptr;
    return *this;
  }
  SubItemStates(SubItemStates&&) noexcept = default;
  SubItemStates& operator=(SubItemStates&&) noexcept = default;

  // The state of sub-item `column` (1 and up); 0 for one never set.
  UINT Get(int column) const {
    if (!states_ || column < 1 || column > static_cast<int>(states_->size())) return 0;
    return (*states_)[static_cast<size_t>(column - 1)];
  }
  // Sets the bits of `mask` to those of `state`.
  void Set(int column, UINT state, UINT mask) {
    if (column < 1) return;
    const UINT next = (Get(column) & ~mask) | (state & mask);
    if (next == Get(column)) return;
    if (!states_) states_ = std::make_unique<std::vector<UINT>>();
    if (static_cast<int>(states_->size()) < column) states_->resize(static_cast<size_t>(column), 0);
    (*states_)[static_cast<size_t>(column - 1)] = next;
  }
  // A column inserted at `column` (its sub-item gets state 0), or removed.
  void InsertColumn(int column) {
    if (states_ && column >= 1 && column <= static_cast<int>(states_->size()))
      states_->insert(states_->begin() + (column - 1), 0);
  }
  void EraseColumn(int column) {
    if (states_ && column >= 1 && column <= static_cast<int>(states_->size()))
      states_->erase(states_->begin() + (column - 1));
  }

 private:
  std::unique_ptr<std::vector<UINT>> states_;
};

}  // namespace rt::listview
