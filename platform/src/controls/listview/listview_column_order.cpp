/*
 * Edits a display order so that it stays a permutation of the column indexes.
 */
#include "listview_column_order.h"

#include <algorithm>

namespace rt::listview {
namespace {

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

void InsertIntoOrder(std::vector<int>& order, int index, int position) {
  // {2, 0, 1} with index 1 inserted at position 0 becomes {1, 3, 0, 2}.
  for (int& column : order)
    if (column >= index) ++column;
  position = Clamp(position, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + position, index);
}

void EraseFromOrder(std::vector<int>& order, int index) {
  order.erase(std::remove(order.begin(), order.end(), index), order.end());
  for (int& column : order)
    if (column > index) --column;
}

void MoveInOrder(std::vector<int>& order, int index, int position) {
  auto at = std::find(order.begin(), order.end(), index);
  if (at == order.end()) return;
  order.erase(at);
  // The position counts with the column already taken out: moving 0 to 2 in {0, 1, 2, 3} gives {1,
  // 2, 0, 3}.
  position = Clamp(position, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + position, index);
}

void ApplyOrderArray(std::vector<int>& order, const int* wanted) {
  const int count = static_cast<int>(order.size());
  // A repeated index just moves again: {0, 1, 2} with {2, 2, 0} ends as {2, 1, 0}, no column lost.
  for (int position = 0; position < count; ++position)
    if (wanted[position] >= 0 && wanted[position] < count) MoveInOrder(order, wanted[position], position);
}

}  // namespace rt::listview
