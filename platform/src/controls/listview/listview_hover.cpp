/*
 * Keeps the hover delay and turns a resting mouse into a parent notification and then, if the
 * styles ask for it, a selection of the row under the point.
 */
#include "listview_hover.h"

#include "listview_hit_test.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_selection.h"

namespace rt::listview {

LRESULT SetHoverTime(ListViewState& s, DWORD time) {
  const DWORD previous = s.hoverTime;
  s.hoverTime = time;
  return static_cast<LRESULT>(previous);
}

LRESULT GetHoverTime(const ListViewState& s) { return static_cast<LRESULT>(s.hoverTime); }

bool HoverSelects(const ListViewState& s) {
  return (s.exStyle & (LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE | LVS_EX_TRACKSELECT)) != 0;
}

LRESULT OnMouseHover(ListViewState& s, POINT client) {
  const HWND hwnd = s.hwnd;
  // The parent is asked for its dialog code first, as the platform does.
  if (HWND parent = GetParent(hwnd)) SendMessageW(parent, WM_GETDLGCODE, 0, 0);
  // The parent's handler may have destroyed the control, so the saved handle is looked up and only
  // the address of `s` compared before `s` is used again.
  if (StateOf(hwnd) != &s) return 0;
  NMHDR hdr{};
  if (Notify(s, NM_HOVER, &hdr) || StateOf(hwnd) != &s || !HoverSelects(s)) return 0;
  LVHITTESTINFO hit{};
  hit.pt = client;
  const int item = HitTest(s, &hit, false);
  if (!IsItem(s, item)) return 0;
  SelectOnly(s, item);
  FocusItem(s, item);
  s.selectionMark = item;
  return 0;
}

}  // namespace rt::listview
