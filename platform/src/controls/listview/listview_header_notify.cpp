#include "listview_header_notify.h"

#include "listview_columns.h"
#include "listview_layout.h"
#include "listview_notify.h"

namespace rt::listview {

LRESULT OnHeaderNotify(ListViewState& s, NMHDR* hdr) {
  if (!hdr || !s.header || hdr->hwndFrom != s.header) return 0;
  auto* nm = reinterpret_cast<NMHEADERW*>(hdr);
  switch (hdr->code) {
    case HDN_ITEMCLICKW:
      // The click names a column index (not a position), so it stays right
      // after the user reordered the columns.
      NotifyListView(s, LVN_COLUMNCLICK, -1, nm->iItem);
      ForwardNotify(s, hdr);
      return 0;
    case HDN_ITEMCHANGINGW: {
      // A change the program made through a column message is its own
      // doing: the parent is not told of it.
      const HWND hwnd = s.hwnd;
      const LRESULT refused = s.columnMessageDepth > 0 ? FALSE : ForwardNotify(s, hdr);
      // What is waiting to be painted is painted before a column's width
      // changes under it.
      if (!refused && nm->pitem && (nm->pitem->mask & HDI_WIDTH) && StateOf(hwnd) == &s) UpdateWindow(hwnd);
      return refused;
    }
    case HDN_ITEMCHANGEDW:
      if (nm->pitem) HeaderItemChanged(s, nm->iItem, *nm->pitem);
      if (s.columnMessageDepth > 0) return 0;
      return ForwardNotify(s, hdr);
    case HDN_ENDTRACKW:
    case HDN_TRACKW:
      return ForwardNotify(s, hdr);
    case HDN_ENDDRAG: {
      // Unless the parent refuses the drop, the header takes the new order
      // once this returns; the list-view's copy takes it now.
      const HWND hwnd = s.hwnd;
      const int index = nm->iItem;
      const int order = nm->pitem ? nm->pitem->iOrder : -1;
      const LRESULT refused = ForwardNotify(s, hdr);
      if (!refused && StateOf(hwnd) == &s) HeaderItemDropped(s, index, order);
      return refused;
    }
    case HDN_BEGINTRACKW:
      if (nm->iItem >= 0 && nm->iItem < ColumnCount(s) && (s.columns[nm->iItem].fmt & LVCFMT_FIXED_WIDTH))
        return TRUE;
      return FALSE;
    case HDN_BEGINDRAG:
      return (s.exStyle & LVS_EX_HEADERDRAGDROP) ? FALSE : TRUE;
    case HDN_DIVIDERDBLCLICKW:
      // The user's own action: the header's change notices reach the parent.
      if (IsColumn(s, nm->iItem)) AutoSizeColumnForUser(s, nm->iItem);
      return ForwardNotify(s, hdr);
    case NM_CUSTOMDRAW:
      return ForwardNotify(s, hdr);
    default:
      return 0;
  }
}

LRESULT OnHeaderDrawItem(ListViewState& s, WPARAM id, DRAWITEMSTRUCT* draw) {
  if (!draw || !s.header || draw->CtlType != ODT_HEADER || draw->hwndItem != s.header) return FALSE;
  HWND target = s.notifyWindow;
  if (!target || !IsWindow(target)) return FALSE;
  return SendMessageW(target, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(draw));
}

}  // namespace rt::listview
