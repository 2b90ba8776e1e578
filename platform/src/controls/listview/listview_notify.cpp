/*
 * Builds the list-view's WM_NOTIFY messages and delivers them to its notify window. The helpers
 * fill a zeroed structure and pass its embedded NMHDR to Notify, which stamps the sender and hands
 * it to ForwardNotify for the actual send.
 */
#include "listview_notify.h"

namespace rt::listview {

LRESULT Notify(ListViewState& s, UINT code, NMHDR* hdr) {
  hdr->hwndFrom = s.hwnd;
  hdr->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(s.hwnd));
  hdr->code = code;
  return ForwardNotify(s, hdr);
}

LRESULT NotifyListView(ListViewState& s, UINT code, int item, int subItem, UINT newState,
                       UINT oldState, UINT changed, LPARAM param) {
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.iSubItem = subItem;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  nm.lParam = param;
  return Notify(s, code, &nm.hdr);
}

LRESULT NotifyActivate(ListViewState& s, UINT code, int item, int subItem, POINT client,
                       UINT keyFlags) {
  NMITEMACTIVATE nm{};
  nm.iItem = item;
  nm.iSubItem = subItem;
  nm.ptAction = client;
  nm.uKeyFlags = keyFlags;
  // An index outside the rows, such as -1, leaves lParam and uNewState at 0; with three rows only
  // 0 to 2 are looked up.
  if (item >= 0 && item < static_cast<int>(s.rows.size())) {
    nm.lParam = s.rows[item].param;
    nm.uNewState = s.rows[item].state;
  }
  return Notify(s, code, &nm.hdr);
}

void RequestContextMenu(ListViewState& s, LPARAM where) {
  SendMessageW(s.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(s.hwnd), where);
}

LRESULT ForwardNotify(ListViewState& s, NMHDR* hdr) {
  HWND target = s.notifyWindow;
  // A list-view made its own notify window (CCM_SETNOTIFYWINDOW) would
  // pass its header's notices to itself for ever.
  if (!target || target == s.hwnd || !IsWindow(target)) return 0;
  // The send returns only once the target has answered, so `hdr` may point into the caller's
  // stack.
  return SendMessageW(target, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

}  // namespace rt::listview
