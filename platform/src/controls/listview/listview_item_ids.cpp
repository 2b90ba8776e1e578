#include "listview_item_ids.h"

namespace rt::listview {

LRESULT MapIndexToId(const ListViewState& s, int index) {
  if (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_OWNERDATA) return -1;
  return IsItem(s, index) ? s.rows[index].id : -1;
}

LRESULT MapIdToIndex(const ListViewState& s, int id) {
  if (id < 0) return -1;
  for (int i = 0; i < ItemCount(s); ++i)
    if (s.rows[i].id == id) return i;
  return -1;
}

}  // namespace rt::listview
