/*
 * Fills an area with the background colour or has the parent draw it. Erasing and painting share
 * PaintBackground, where the transparent style is tested first and so wins over a colour.
 */
#include "listview_background.h"

#include "listview_colors.h"

namespace rt::listview {
namespace {

// Lets the parent paint `area` of the list-view's DC through `message`.
void PaintParentBackground(ListViewState& s, HDC dc, const RECT& area, UINT message, LPARAM lParam) {
  HWND parent = GetParent(s.hwnd);
  if (!parent) return;
  POINT origin{0, 0};
  MapWindowPoints(s.hwnd, parent, &origin, 1);
  // The clip is set while the origin is still the list-view's, as area is in its coordinates. For
  // a list-view at (10,20) the viewport then moves by (-10,-20), so the parent's point (10,20)
  // lands on the list-view's corner. RestoreDC undoes both.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), lParam);
  RestoreDC(dc, saved);
}

}  // namespace

LRESULT OnEraseBackground(ListViewState& s, HDC dc) {
  if (!s.redraw) return 1;  // the old picture stays until redraw is back on
  RECT client{};
  GetClientRect(s.hwnd, &client);
  PaintBackground(s, dc, client);
  return 1;
}

void PaintBackground(ListViewState& s, HDC dc, const RECT& area) {
  if (s.exStyle & LVS_EX_TRANSPARENTBKGND) {
    PaintParentBackground(s, dc, area, WM_PRINTCLIENT, PRF_ERASEBKGND);
    return;
  }
  const COLORREF color = BackgroundColor(s);
  if (color == CLR_NONE) {
    PaintParentBackground(s, dc, area, WM_ERASEBKGND, 0);
    return;
  }
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace rt::listview
