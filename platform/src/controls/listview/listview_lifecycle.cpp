/*
 * Handles the list-view's window messages from creation to destruction. Creation records the
 * parent and the view before it asks the parent anything, since the answers come back while the
 * state is already in use. The size, font, style and theme handlers compute no geometry
 * themselves: they bring the header up to date and mark the layout stale, and EnsureLayout does
 * the work when it is next needed.
 */
#include "listview_lifecycle.h"

#include "listview_header.h"
#include "listview_items.h"
#include "listview_layout.h"
#include "listview_view.h"

namespace rt::listview {
namespace {

// The row height an owner-drawn list's parent asks for, 0 when it leaves
// the one the font gives.
void AskRowHeight(ListViewState& s, HWND parent) {
  MEASUREITEMSTRUCT measure{};
  // The structure starts zeroed, so a parent that ignores the message leaves itemHeight at 0,
  // which stands for the font's height.
  measure.CtlType = ODT_LISTVIEW;
  measure.CtlID = static_cast<UINT>(GetDlgCtrlID(s.hwnd));
  RECT client{};
  GetClientRect(s.hwnd, &client);
  measure.itemWidth = static_cast<UINT>(client.right);
  SendMessageW(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
  s.ownerDrawRowHeight = static_cast<int>(measure.itemHeight);
}

}  // namespace

LRESULT OnCreate(ListViewState& s, const CREATESTRUCTW* create) {
  const HWND hwnd = s.hwnd;
  const HWND parent = GetParent(hwnd);
  const DWORD style = create ? static_cast<DWORD>(create->style) : static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  s.notifyWindow = parent;
  s.created = true;
  s.view = style & LVS_TYPEMASK;
  if (parent) {
    SendMessageW(parent, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(hwnd), NF_QUERY);
    // The parent can destroy this window while it answers; then `s` must not be touched again, and
    // -1 makes the creation fail.
    if (StateOf(hwnd) != &s) return -1;
    SendMessageW(parent, WM_QUERYUISTATE, 0, 0);
    if (StateOf(hwnd) != &s) return -1;
    if (style & LVS_OWNERDRAWFIXED) AskRowHeight(s, parent);
  }
  if (s.view == LV_VIEW_DETAILS && (style & WS_VISIBLE)) EnsureHeader(s);
  InvalidateLayout(s);
  return 0;
}

LRESULT OnDestroy(ListViewState& s) {
  s.destroying = true;
  if (!(GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_OWNERDATA)) DeleteAllItems(s);
  return 0;
}

LRESULT OnShowWindow(ListViewState& s, bool shown) {
  if (shown && s.view == LV_VIEW_DETAILS) EnsureHeader(s);
  return 0;
}

LRESULT OnSize(ListViewState& s) {
  MeasureHeader(s);
  InvalidateLayout(s);
  return 0;
}

LRESULT OnSetFont(ListViewState& s, HFONT font, bool redraw) {
  s.font = font;
  if (s.header) SendMessageW(s.header, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
  MeasureHeader(s);
  InvalidateLayout(s);
  return 0;
}

LRESULT OnStyleChanged(ListViewState& s, WPARAM which, const STYLESTRUCT* change) {
  if (static_cast<int>(which) != GWL_STYLE) return 0;
  if (change) FollowStyleView(s, change->styleOld, change->styleNew);
  // FollowStyleView runs first, so s.view is tested after it has followed the new bits. From
  // LVS_ICON (0) to LVS_REPORT (1) the type bits differ and the header is made; a change of other
  // bits alone skips this.
  if (s.view == LV_VIEW_DETAILS && change && (change->styleOld & LVS_TYPEMASK) != (change->styleNew & LVS_TYPEMASK))
    EnsureHeader(s);
  UpdateHeaderStyle(s);
  InvalidateLayout(s);
  return 0;
}

LRESULT OnThemeChanged(ListViewState& s) {
  MeasureHeader(s);
  InvalidateLayout(s);
  return 0;
}

}  // namespace rt::listview
