// Static state records and icon handling.
#include "static/static_state.h"

namespace rt::statics {

// Extra window bytes start as zero, so this gives null until CreateStaticState has run.
StaticState* GetStaticState(HWND hwnd) { return reinterpret_cast<StaticState*>(GetWindowLongPtrW(hwnd, 0)); }

StaticState* CreateStaticState(HWND hwnd) {
  auto* state = new StaticState();
  SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
  return state;
}

void DestroyStaticState(HWND hwnd) {
  delete GetStaticState(hwnd);
  // Clearing the slot makes later messages see null instead of a freed record.
  SetWindowLongPtrW(hwnd, 0, 0);
}

LRESULT OnSetFont(HWND hwnd, StaticState& state, HFONT font, bool redraw) {
  state.font = font;
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

SIZE IconSize(HICON icon) {
  SIZE size{0, 0};
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return size;
  BITMAP bitmap{};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap)) {
    size.cx = bitmap.bmWidth;
    size.cy = bitmap.bmHeight;
  } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof(bitmap), &bitmap)) {
    // A monochrome icon keeps its AND and XOR masks stacked in one bitmap.
    size.cx = bitmap.bmWidth;
    // A 32x64 mask therefore describes a 32x32 icon.
    size.cy = bitmap.bmHeight / 2;
  }
  // GetIconInfo hands out copies; they are ours to delete.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return size;
}

LRESULT OnSetIcon(HWND hwnd, StaticState& state, HICON icon) {
  HICON previous = state.icon;
  state.icon = icon;
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  // A null icon leaves the control's size alone, and so does SS_CENTERIMAGE, where painting
  // centres the icon in the existing client area.
  if ((style & SS_TYPEMASK) == SS_ICON && icon && !(style & SS_CENTERIMAGE)) {
    SIZE size = IconSize(icon);
    // IconSize gives {0, 0} on failure; this test keeps such a result from collapsing the window.
    if (size.cx > 0 && size.cy > 0)
      SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  // The previous icon is handed back, not destroyed, as the control does not own its icons.
  return reinterpret_cast<LRESULT>(previous);
}

}  // namespace rt::statics
