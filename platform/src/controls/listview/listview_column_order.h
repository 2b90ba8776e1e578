// The list-view's copy of the header's display order (order -> column
// index), kept by the same rules the header applies, so that laying out and
// painting need not ask the header. Plain functions of the order.
#pragma once

#include <vector>

namespace rt::listview {

// A column inserted at index `index` (later indexes move up), shown at
// position `position` (clamped to the order's ends).
void InsertIntoOrder(std::vector<int>& order, int index, int position);
// Column `index` removed (later indexes move down).
void EraseFromOrder(std::vector<int>& order, int index);
// Column `index` moved to position `position` (clamped); the columns in
// between shift by one place.
void MoveInOrder(std::vector<int>& order, int index, int position);
// HDM_SETORDERARRAY's rule, for an array of the order's size: position by
// position, a valid column index moves that column to the position, any
// other value leaves it.
void ApplyOrderArray(std::vector<int>& order, const int* wanted);

}  // namespace rt::listview
