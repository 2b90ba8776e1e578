// Dialog placement.
#include "dialog/dialog_position.h"

namespace rt::dialog {
namespace {

// Computes the window rectangle for a new dialog from its template. Dialog units become a client
// size, the frame is added around it, and the position follows from the child, centred or
// owner-relative case. Top-level results are finally clamped to the work area, or to the primary
// screen when that cannot be obtained.
RECT WorkArea() {
  RECT area{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) || IsRectEmpty(&area))
    SetRect(&area, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return area;
}

// Moves `rect` so that it lies inside `area` where it fits; the top-left
// corner wins when the rect is larger than the area.
void KeepInside(RECT* rect, const RECT& area) {
  int width = rect->right - rect->left, height = rect->bottom - rect->top;
  int left = rect->left, top = rect->top;
  // In an area from 0 to 1000, a width of 300 at 800 moves to 700. The left and top checks come
  // last, so a width of 1200 gives -200 and then 0.
  if (left + width > area.right) left = area.right - width;
  if (top + height > area.bottom) top = area.bottom - height;
  if (left < area.left) left = area.left;
  if (top < area.top) top = area.top;
  SetRect(rect, left, top, left + width, top + height);
}

}  // namespace

RECT PlaceDialog(const DialogTemplate& dlg, DWORD style, DWORD exStyle, HWND owner, BaseUnits units) {
  RECT frame{0, 0, DluToPixelsX(dlg.cx, units), DluToPixelsY(dlg.cy, units)};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  int width = frame.right - frame.left, height = frame.bottom - frame.top;

  POINT clientOrigin{DluToPixelsX(dlg.x, units), DluToPixelsY(dlg.y, units)};
  bool child = (style & WS_CHILD) != 0;
  if (child) {
    // The frame's left and top are zero or negative offsets from the client origin: a client x of
    // 100 with a left of -8 puts the window at 92.
    RECT r{clientOrigin.x + frame.left, clientOrigin.y + frame.top, 0, 0};
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
  }

  RECT area = WorkArea();
  RECT r{};
  if (dlg.style & DS_CENTER) {
    r.left = area.left + (area.right - area.left - width) / 2;
    r.top = area.top + (area.bottom - area.top - height) / 2;
  } else {
    if (owner && !(dlg.style & DS_ABSALIGN)) ClientToScreen(owner, &clientOrigin);
    r.left = clientOrigin.x + frame.left;
    r.top = clientOrigin.y + frame.top;
  }
  r.right = r.left + width;
  r.bottom = r.top + height;
  KeepInside(&r, area);
  return r;
}

}  // namespace rt::dialog
