// Shared internals of the non-client module.
#pragma once

#include <windows.h>

#include "nonclient/frame_layout.h"
#include "nonclient/scroll_layout.h"

namespace rt {
struct Window;
}

namespace rt::nonclient {

// Redraws the whole non-client area now when the window is visible and
// drawing is on; otherwise leaves it for the next WM_NCPAINT.
void RepaintFrame(HWND hwnd);

// The styles changed (a scroll bar appeared or went away): the client
// area is computed again and the window is told of its new size.
void ApplyFrameChange(HWND hwnd);

// EnableScrollBar state (ESB_* arrows) of a window's bar.
UINT DisabledArrows(HWND hwnd, int bar);
void SetDisabledArrows(HWND hwnd, int bar, UINT arrows);

// Layout of one of the window's scroll bars (SB_HORZ / SB_VERT).
ScrollBarLayout LayoutWindowScrollBar(const Window* w, const FrameLayout& frame, int bar);

// The scroll bar part held down with the mouse, for painting it pressed.
struct ScrollPress {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  ScrollPart part = ScrollPart::None;
  bool inside = false;  // the pointer is over the pressed part
};
const ScrollPress& CurrentScrollPress();

void PaintScrollBars(HDC hdc, const Window* w, const FrameLayout& frame, bool themed);

// Scroll bar mouse loop (SC_VSCROLL / SC_HSCROLL).
void TrackScrollBar(HWND hwnd, int bar, POINT screen);

// Caption mouse loops.
void RunMoveLoop(HWND hwnd, POINT screen);
bool TrackCloseButton(HWND hwnd);

// Opens the window menu under the caption icon; a choice is posted as
// WM_SYSCOMMAND.
void ShowWindowMenu(HWND hwnd, bool byMouse);
// The same menu with its top-left corner at `at` (screen coordinates).
void ShowWindowMenuAt(HWND hwnd, POINT at, bool byMouse);

}  // namespace rt::nonclient
