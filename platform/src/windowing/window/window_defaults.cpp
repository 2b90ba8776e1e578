// Default handling that reads or changes the window record only.
#include "window/window_defaults.h"

#include "window/window_manager.h"

#include <algorithm>

namespace rt::defaults {
namespace {

HBRUSH ClassBrush(Window* w) {
  HBRUSH b = w->windowClass->background;
  uintptr_t v = reinterpret_cast<uintptr_t>(b);
  // (HBRUSH)(COLOR_xxx + 1) names a system colour.
  if (v > 0 && v <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(v - 1));
  return b;
}

}  // namespace

LRESULT OnNcCreate(HWND hwnd, const CREATESTRUCTW* cs) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  // A name that is really an integer resource is not a string pointer and must not be read as one.
  if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
  return TRUE;
}

LRESULT OnSetText(HWND hwnd, LPCWSTR text) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  w->text = text ? std::u16string(text) : std::u16string();
  // Only a full caption shows the text, so other windows need no frame repaint.
  if ((w->style & WS_CAPTION) == WS_CAPTION) w->frameNeedsPaint = true;
  Manager().changedSinceIdle = true;
  return TRUE;
}

LRESULT OnGetText(HWND hwnd, WPARAM count, LPWSTR buffer) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !buffer || count == 0) return 0;
  // count includes the terminator: "Hello" with a count of 4 copies "Hel" and returns 3. A zero
  // count was refused above because count - 1 would wrap around.
  size_t n = std::min<size_t>(w->text.size(), count - 1);
  std::copy(w->text.begin(), w->text.begin() + n, buffer);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}

LRESULT OnGetTextLength(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? static_cast<LRESULT>(w->text.size()) : 0;
}

LRESULT OnEraseBackground(HWND hwnd, HDC hdc) {
  Window* w = FindWindowRecord(hwnd);
  HBRUSH brush = w ? ClassBrush(w) : nullptr;
  // Returning 0 reports that the background was not erased.
  if (!brush || !hdc) return 0;
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, brush);
  return 1;
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (w->parent && (w->style & WS_CHILD)) {
    if (SendMessageW(w->parent->handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
  }
  // Hit codes can be negative (HTERROR is -2), so the low word has to be read as signed.
  short hit = static_cast<short>(LOWORD(lParam));
  // The parent's handler may have destroyed this window, so the earlier pointer is not reused.
  w = FindWindowRecord(hwnd);
  if (w && hit == HTCLIENT && w->windowClass->cursor) {
    SetCursor(w->windowClass->cursor);
    return TRUE;
  }
  if (hit == HTERROR) return FALSE;
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  // FALSE although the arrow was set: a child that asked its parent then goes on to apply its own
  // class cursor.
  return FALSE;
}

LRESULT OnSetIcon(HWND hwnd, WPARAM which, HICON icon) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  // Any value other than ICON_BIG selects the small icon.
  HICON& slot = which == ICON_BIG ? w->iconBig : w->iconSmall;
  HICON old = slot;
  slot = icon;
  if (old != icon) UpdateHostIcons(w);
  w->frameNeedsPaint = true;
  Manager().changedSinceIdle = true;
  // The previous icon is handed back to the caller, not destroyed here.
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnGetIcon(HWND hwnd, WPARAM which) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  return reinterpret_cast<LRESULT>(which == ICON_BIG ? w->iconBig : w->iconSmall);
}

LRESULT OnQueryDragIcon(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w ? reinterpret_cast<LRESULT>(w->windowClass->icon) : 0;
}

LRESULT OnSetRedraw(HWND hwnd, BOOL redraw) {
  // Only the flag changes; turning redraw back on does not invalidate anything here.
  if (Window* w = FindWindowRecord(hwnd)) w->redrawOff = !redraw;
  return 0;
}

}  // namespace rt::defaults
