/*
 * Creates the list-view's header child window and keeps its style, height, position and painting
 * in step with the list-view. Creating it also measures it and invalidates the layout. PlaceHeader
 * later takes width and height from s.layout, not from the s.headerHeight that MeasureHeader
 * stores. Every function that uses s.header, apart from the creating one, accepts it being null.
 */
#include "listview_header.h"

#include "common/control_font.h"
#include "listview_layout.h"

namespace rt::listview {
namespace {

DWORD ListStyle(const ListViewState& s) { return static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE)); }

// The header always takes drags (HDS_DRAGDROP); the list-view refuses them
// in HDN_BEGINDRAG unless LVS_EX_HEADERDRAGDROP is set.
DWORD HeaderStyle(const ListViewState& s) {
  const DWORD listStyle = ListStyle(s);
  DWORD style = WS_CHILD | HDS_HORZ | HDS_FULLDRAG | HDS_DRAGDROP;
  if (!(listStyle & LVS_NOSORTHEADER)) style |= HDS_BUTTONS;
  style |= (listStyle & LVS_NOCOLUMNHEADER) ? HDS_HIDDEN : WS_VISIBLE;
  return style;
}

}  // namespace

bool EnsureHeader(ListViewState& s) {
  if (s.header) return true;
  if (s.destroying) return false;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(s.hwnd, GWL_HINSTANCE));
  // The header's own creation is nothing the list-view's parent hears of.
  s.header = CreateWindowExW(WS_EX_NOPARENTNOTIFY, WC_HEADERW, nullptr, HeaderStyle(s), 0, 0, 0, 0, s.hwnd,
                             nullptr, instance, nullptr);
  if (!s.header) return false;
  SendMessageW(s.header, WM_SETFONT, reinterpret_cast<WPARAM>(controls::ControlFontOrDefault(s.font)), FALSE);
  MeasureHeader(s);
  // The window was created at zero size, so its recorded placement starts empty too; the next
  // PlaceHeader with a non-empty rectangle then moves it.
  s.headerPlaced = RECT{};
  InvalidateLayout(s);
  return true;
}

void UpdateHeaderStyle(ListViewState& s) {
  if (!s.header) return;
  const DWORD current = static_cast<DWORD>(GetWindowLongW(s.header, GWL_STYLE));
  const bool hidden = (ListStyle(s) & LVS_NOCOLUMNHEADER) != 0;
  const DWORD wanted = hidden ? (current | HDS_HIDDEN) : (current & ~HDS_HIDDEN);
  if (wanted != current) SetWindowLongW(s.header, GWL_STYLE, static_cast<LONG>(wanted));
  // Only report view shows the header.
  const bool show = !hidden && s.view == LV_VIEW_DETAILS;
  // The header's own style bit is tested because IsWindowVisible would also be false while a
  // parent is hidden.
  const bool shown = (current & WS_VISIBLE) != 0;
  if (shown != show) ShowWindow(s.header, show ? SW_SHOWNA : SW_HIDE);
  MeasureHeader(s);
}

void MeasureHeader(ListViewState& s) {
  // Zero stands whenever there is no header, LVS_NOCOLUMNHEADER is set or HDM_LAYOUT fails.
  s.headerHeight = 0;
  if (!s.header || (ListStyle(s) & LVS_NOCOLUMNHEADER)) return;
  RECT rc{};
  GetClientRect(s.hwnd, &rc);
  WINDOWPOS wp{};
  HDLAYOUT hl{&rc, &wp};
  if (SendMessageW(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&hl))) s.headerHeight = std::max(0, wp.cy);
}

void PaintHeaderInsidePaint(ListViewState& s) {
  if (!s.header || !IsWindowVisible(s.header)) return;
  RECT update{};
  // Must run before BeginPaint, which validates the update region and would leave nothing to find
  // here.
  if (!GetUpdateRect(s.hwnd, &update, FALSE)) return;
  RECT header{}, covered{};
  GetWindowRect(s.header, &header);
  MapWindowPoints(nullptr, s.hwnd, reinterpret_cast<POINT*>(&header), 2);
  if (!IntersectRect(&covered, &update, &header)) return;
  OffsetRect(&covered, -header.left, -header.top);
  InvalidateRect(s.header, &covered, TRUE);
  UpdateWindow(s.header);
}

void PlaceHeader(ListViewState& s) {
  if (!s.header) return;
  const Layout& l = s.layout;
  // The right edge stays at the client edge: with scrollX 40 and client.right 300, left is -40 and
  // the width 340.
  RECT want{-s.scrollX, 0, l.client.right, l.headerHeight};
  if (EqualRect(&want, &s.headerPlaced)) return;
  // Recorded before the move, so a nested call wanting the same rectangle returns early.
  s.headerPlaced = want;
  SetWindowPos(s.header, nullptr, want.left, want.top, want.right - want.left, want.bottom - want.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace rt::listview
