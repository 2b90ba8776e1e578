// Non-client area: frames, captions, borders and window scroll bars, and
// the default handling of the messages that belong to them. DefWindowProcW
// delegates here; nothing else calls these.
#pragma once

#include <windows.h>

namespace rt::nonclient {

// WM_NCCALCSIZE default: the client rect (window coordinates) for the
// window's styles, given its window size.
RECT CalcClientRect(HWND hwnd, int windowWidth, int windowHeight);

// WM_NCPAINT default: draws frame, caption (icon, title, close box),
// border and scroll bars through a window DC.
void Paint(HWND hwnd);

// WM_NCHITTEST default, point in screen coordinates.
LRESULT HitTest(HWND hwnd, POINT screen);

// Mouse in the non-client area (wParam = hit-test code, point in screen
// coordinates): caption drag, close box, window-menu icon, scroll bars.
LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, POINT screen);
LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, POINT screen);
LRESULT OnNcMouseMove(HWND hwnd, WPARAM hit, POINT screen);
LRESULT OnNcActivate(HWND hwnd, BOOL active);
// A right-button release in the non-client area asks for a context menu.
LRESULT OnNcRButtonUp(HWND hwnd, POINT screen);
// WM_CONTEXTMENU default of a top-level window: over the caption or its
// icon the window menu opens at the point. False when the point is
// elsewhere (or -1, from the keyboard) and nothing was shown.
bool OnContextMenu(HWND hwnd, LPARAM where);

// WM_SYSCOMMAND default (SC_CLOSE, SC_MOVE, SC_MINIMIZE, SC_RESTORE,
// SC_KEYMENU, SC_MOUSEMENU, ...).
LRESULT OnSysCommand(HWND hwnd, WPARAM command, LPARAM lParam);

// WM_SYSKEYDOWN / WM_SYSCHAR default: Alt+Space opens the window menu,
// Alt+F4 closes.
LRESULT OnSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam);
LRESULT OnSysChar(HWND hwnd, WPARAM ch, LPARAM lParam);

// Minimized windows: paints the icon placeholder through the default
// WM_ICONERASEBKGND / WM_PAINT path.
LRESULT OnIconEraseBackground(HWND hwnd, HDC hdc);

}  // namespace rt::nonclient
