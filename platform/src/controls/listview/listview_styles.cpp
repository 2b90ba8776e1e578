#include "listview_styles.h"

#include "listview_header.h"
#include "listview_layout.h"

namespace rt::listview {

LRESULT SetExtendedStyle(ListViewState& s, DWORD mask, DWORD bits) {
  DWORD old = s.exStyle;
  if (mask == 0) mask = ~0u;
  s.exStyle = (old & ~mask) | (bits & mask);
  DWORD turnedOn = s.exStyle & ~old;
  DWORD changed = s.exStyle ^ old;
  // Switching check boxes on makes every row unchecked; switching them off
  // keeps the state images.
  if (turnedOn & LVS_EX_CHECKBOXES)
    for (Row& r : s.rows) r.state = (r.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(1);
  // These styles are about the columns: a report view makes its header.
  if ((turnedOn & (LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) && s.view == LV_VIEW_DETAILS)
    EnsureHeader(s);
  if (changed) InvalidateLayout(s);
  return static_cast<LRESULT>(old);
}

}  // namespace rt::listview
