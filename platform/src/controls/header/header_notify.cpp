// Notifications from a header to its notify window.
#include "header/header_notify.h"

namespace rt::header {

// The NMHDR is filled even when nothing is sent. The notify window is remembered from creation and
// can be destroyed before the header, hence the IsWindow check.
LRESULT SendNotify(const HeaderState& state, UINT code, NMHDR* hdr) {
  hdr->hwndFrom = state.hwnd;
  hdr->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(state.hwnd));
  hdr->code = code;
  if (!state.notifyWindow || !IsWindow(state.notifyWindow)) return 0;
  return SendMessageW(state.notifyWindow, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

LRESULT SendHeaderNotify(const HeaderState& state, UINT code, int item, HDITEMW* pitem) {
  NMHEADERW nm{};
  nm.iItem = item;
  nm.iButton = 0;
  nm.pitem = pitem;
  return SendNotify(state, code, &nm.hdr);
}

void AskParentAtCreation(const HeaderState& state, HWND parent) {
  if (!parent) return;
  // Copied out first because the parent may destroy the header while answering, which deletes the
  // state; after the first send only this handle is used.
  const HWND hwnd = state.hwnd;
  SendMessageW(parent, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(hwnd), NF_QUERY);
  if (IsWindow(hwnd)) SendMessageW(parent, WM_QUERYUISTATE, 0, 0);
}

LRESULT SendSimpleNotify(const HeaderState& state, UINT code) {
  NMHDR hdr{};
  return SendNotify(state, code, &hdr);
}

}  // namespace rt::header
