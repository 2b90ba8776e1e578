// The window record's part of the default message handling: what
// DefWindowProcW (ui/defwindow) answers from the record itself, the
// window text, icons, class brush and cursor, and the redraw switch.
#pragma once

#include <windows.h>

namespace rt::defaults {

// WM_NCCREATE: takes the window text from the CREATESTRUCTW.
LRESULT OnNcCreate(HWND hwnd, const CREATESTRUCTW* create);
LRESULT OnSetText(HWND hwnd, LPCWSTR text);
LRESULT OnGetText(HWND hwnd, WPARAM count, LPWSTR buffer);
LRESULT OnGetTextLength(HWND hwnd);
// WM_ERASEBKGND: fills the client area with the class brush.
LRESULT OnEraseBackground(HWND hwnd, HDC hdc);
// WM_SETCURSOR: a child asks its parent first; then the class cursor
// over the client area, else the arrow.
LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnSetIcon(HWND hwnd, WPARAM which, HICON icon);
LRESULT OnGetIcon(HWND hwnd, WPARAM which);
LRESULT OnQueryDragIcon(HWND hwnd);
LRESULT OnSetRedraw(HWND hwnd, BOOL redraw);

}  // namespace rt::defaults
