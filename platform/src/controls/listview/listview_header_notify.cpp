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
    case HDN_ITEMCHANGINGW:
      return ForwardNotify(s, hdr);
    case HDN_ITEMCHANGEDW:
    case HDN_ENDTRACKW:
    case HDN_TRACKW:
      InvalidateLayout(s);
      return ForwardNotify(s, hdr);
    case HDN_ENDDRAG:
      // The header changes its order after this returns; EnsureLayout reads
      // the order back once it differs.
      s.headerOrderPending = true;
      InvalidateLayout(s);
      return ForwardNotify(s, hdr);
    case HDN_BEGINTRACKW:
      if (nm->iItem >= 0 && nm->iItem < ColumnCount(s) && (s.columns[nm->iItem].fmt & LVCFMT_FIXED_WIDTH))
        return TRUE;
      return FALSE;
    case HDN_BEGINDRAG:
      return (s.exStyle & LVS_EX_HEADERDRAGDROP) ? FALSE : TRUE;
    case HDN_DIVIDERDBLCLICKW:
      if (IsColumn(s, nm->iItem)) SetColumnWidth(s, nm->iItem, LVSCW_AUTOSIZE);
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
