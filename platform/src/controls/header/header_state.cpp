// Header instance state: creation, the item list and the display order.
#include "header/header_state.h"

#include <algorithm>

namespace rt::header {

namespace {

// The window keeps a pointer to its state in its first extra bytes.
constexpr int kStateSlot = 0;

// When high is below low, low wins.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// After an item is inserted at `index`, references to later items move up.
void ShiftIndexUp(int& ref, int index) {
  // A ref of -1 (none) stays as it is, since index is never negative here.
  if (ref >= index) ++ref;
}

// After item `index` is removed, references to it vanish and later ones move down.
void ShiftIndexDown(int& ref, int index) {
  if (ref == index)
    ref = -1;
  else if (ref > index)
    --ref;
}

}  // namespace

HeaderState* StateOf(HWND hwnd) {
  return reinterpret_cast<HeaderState*>(GetWindowLongPtrW(hwnd, kStateSlot));
}

HeaderState* CreateState(HWND hwnd) {
  // Owned by the window from here on; DestroyState deletes it.
  auto* state = new HeaderState;
  state->hwnd = hwnd;
  SetWindowLongPtrW(hwnd, kStateSlot, reinterpret_cast<LONG_PTR>(state));
  return state;
}

void DestroyState(HWND hwnd) {
  delete StateOf(hwnd);
  SetWindowLongPtrW(hwnd, kStateSlot, 0);
}

int ItemCount(const HeaderState& state) { return static_cast<int>(state.items.size()); }

bool IsValidIndex(const HeaderState& state, int index) { return index >= 0 && index < ItemCount(state); }

int IndexToOrder(const HeaderState& state, int index) {
  if (!IsValidIndex(state, index)) return -1;
  auto it = std::find(state.order.begin(), state.order.end(), index);
  return it == state.order.end() ? -1 : static_cast<int>(it - state.order.begin());
}

int OrderToIndex(const HeaderState& state, int order) {
  if (order < 0 || order >= static_cast<int>(state.order.size())) return -1;
  return state.order[order];
}

// Existing entries are renumbered before the new one goes in, or the new index would be shifted as
// well. With order {0,1,2}, inserting at index 1 and display order 3 first gives {0,2,3}, then
// {0,2,3,1}.
int InsertItem(HeaderState& state, int index, int displayOrder, HeaderItem item) {
  const int count = ItemCount(state);
  index = Clamp(index, 0, count);
  displayOrder = Clamp(displayOrder, 0, count);
  item.width = std::max(0, item.width);
  state.items.insert(state.items.begin() + index, std::move(item));
  for (int& ref : state.order) ShiftIndexUp(ref, index);
  state.order.insert(state.order.begin() + displayOrder, index);
  ShiftIndexUp(state.hotItem, index);
  ShiftIndexUp(state.interaction.item, index);
  return index;
}

void DeleteItem(HeaderState& state, int index) {
  if (!IsValidIndex(state, index)) return;
  state.items.erase(state.items.begin() + index);
  // The item's own entry must leave before the shift, which would turn it into -1. Deleting index
  // 2 from {0,2,3,1} leaves {0,3,1}, renumbered to {0,2,1}. A hot or pressed item that is deleted
  // becomes -1, while the interaction mode stays unchanged.
  state.order.erase(std::find(state.order.begin(), state.order.end(), index));
  for (int& ref : state.order) ShiftIndexDown(ref, index);
  ShiftIndexDown(state.hotItem, index);
  ShiftIndexDown(state.interaction.item, index);
}

void MoveItemToOrder(HeaderState& state, int index, int displayOrder) {
  const int from = IndexToOrder(state, index);
  if (from < 0) return;
  displayOrder = Clamp(displayOrder, 0, ItemCount(state) - 1);
  // Removing first makes displayOrder the final position, and the clamp to count - 1 fits the
  // shortened list. Moving item 0 to 2 in {0,1,2,3} gives {1,2,3}, then {1,2,0,3}.
  state.order.erase(state.order.begin() + from);
  state.order.insert(state.order.begin() + displayOrder, index);
}

bool SetOrder(HeaderState& state, const std::vector<int>& wanted) {
  if (static_cast<int>(wanted.size()) != ItemCount(state)) return false;
  // Later moves can push earlier ones along. From {0,1,2}, wanted {1,1,0} goes through {1,0,2} and
  // {0,1,2} to {1,2,0}.
  for (int position = 0; position < static_cast<int>(wanted.size()); ++position)
    if (IsValidIndex(state, wanted[position])) MoveItemToOrder(state, wanted[position], position);
  return true;
}

}  // namespace rt::header
