// Window and client rectangles, coordinate conversion, moving and sizing.
#include "window/window_manager.h"

#include "gdi/surface.h"
#include "host/host.h"
#include "system/display.h"

#include <algorithm>

using namespace rt;

namespace rt {

// Sums, level by level, a child's offset and the left and top of the client area it sits in. A
// top-level window yields (0, 0); a child with rect.left 10 in a top-level window whose
// client.left is 4 yields x = 14.
POINT WindowOriginInSurface(Window* w) {
  POINT p{0, 0};
  for (Window* c = w; c && c->parent; c = c->parent) {
    p.x += c->rect.left + c->parent->client.left;
    p.y += c->rect.top + c->parent->client.top;
  }
  return p;
}

// Only a top-level rect is in screen coordinates, so the offset within the surface is added to
// that one. The window must not be null.
POINT WindowOriginOnScreen(Window* w) {
  Window* top = TopLevelOf(w);
  POINT p = WindowOriginInSurface(w);
  p.x += top->rect.left;
  p.y += top->rect.top;
  return p;
}

RECT DeviceScreenRect(Window* w, const RECT& screenRect) {
  Window* top = w ? TopLevelOf(w) : nullptr;
  if (!top || !top->hostWindow) return system::CurrentDisplay().scale.Rect(screenRect);
  return host::CurrentHost().DeviceRectOnScreen(top->hostWindow, screenRect);
}

// The client rectangle is stored relative to the window's own corner; shifting it by rect gives
// the parent's client coordinates, or screen coordinates for a top-level window.
RECT ClientRectInParent(Window* w) {
  RECT r = w->client;
  OffsetRect(&r, w->rect.left, w->rect.top);
  return r;
}

void RecalcNonClient(Window* w) {
  if (!w) return;
  NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = w->rect;
  params.rgrc[1] = w->rect;
  params.rgrc[2] = ClientRectInParent(w);
  // With wParam FALSE the handler works on a single RECT: the window rectangle on entry, the
  // client rectangle on return, in the same coordinates.
  SendMessageW(w->handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  if (!FindWindowRecord(w->handle)) return;
  RECT c = params.rgrc[0];
  // Back to window-relative values: a window at {10, 10, 110, 60} whose handler answers {14, 30,
  // 106, 56} stores {4, 20, 96, 46}. An inverted answer is then cut to zero size.
  OffsetRect(&c, -w->rect.left, -w->rect.top);
  c.right = std::max(c.left, c.right);
  c.bottom = std::max(c.top, c.bottom);
  w->client = c;
  w->frameNeedsPaint = true;
  Manager().changedSinceIdle = true;
}

void SendPendingSizeMove(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !w->sizeMovePending) return;
  // Cleared before sending, so a handler that leads back here does not send the pair twice.
  w->sizeMovePending = false;
  SendMessageW(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
               MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
  if (!(w = FindWindowRecord(hwnd))) return;
  RECT inParent = ClientRectInParent(w);
  SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(inParent.left, inParent.top));
}

}  // namespace rt

namespace {

void ApplyNewRect(Window* w, RECT r, bool repaint) {
  HWND hwnd = w->handle;
  RECT old = w->rect;
  bool moved = r.left != old.left || r.top != old.top;
  bool sized = (r.right - r.left) != (old.right - old.left) || (r.bottom - r.top) != (old.bottom - old.top);
  if (!moved && !sized) return;
  // Has to come before rect changes, while the window still records the area it is leaving.
  if (w->parent && repaint && IsReallyVisible(w)) InvalidateUnderWindow(w);
  w->rect = r;
  if (!w->parent) {
    // An empty rectangle still gets a surface of 1 by 1.
    if (sized && w->surface) gdi::ResizeSurface(*w->surface, std::max(1L, (long)(r.right - r.left)), std::max(1L, (long)(r.bottom - r.top)));
    if (w->hostWindow) host::CurrentHost().MoveHostWindow(w->hostWindow, r);
  }
  // A pure move skips this, because the client rectangle is relative to the window's corner and
  // stays valid.
  if (sized) RecalcNonClient(w);
  // A message handler may destroy the window, so the record is looked up by handle again after
  // each send.
  if (!(w = FindWindowRecord(hwnd))) return;
  if (w->sizeMovePending) {
    // Placing the window gives it its first size and position in full.
    sized = moved = true;
    w->sizeMovePending = false;
  }
  if (sized) {
    SendMessageW(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                 MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (!(w = FindWindowRecord(hwnd))) return;
  }
  if (moved) {
    RECT inParent = ClientRectInParent(w);
    SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(inParent.left, inParent.top));
    if (!(w = FindWindowRecord(hwnd))) return;
  }
  if (repaint || !w->parent) InvalidateWholeWindow(w, true);
  Manager().changedSinceIdle = true;
}

}  // namespace

extern "C" BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

extern "C" BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !rect) return FALSE;
  POINT o = WindowOriginOnScreen(w);
  *rect = RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  return TRUE;
}

extern "C" BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  ApplyNewRect(w, RECT{x, y, x + std::max(0, width), y + std::max(0, height)}, repaint != FALSE);
  return TRUE;
}

extern "C" BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) OffsetRect(&r, x - r.left, y - r.top);
  if (!(flags & SWP_NOSIZE)) {
    // Sized from the corner already moved: {10, 10, 110, 60} with x 30, y 20, cx 50, cy 40 becomes
    // {30, 20, 130, 70}, then {30, 20, 80, 60}.
    r.right = r.left + std::max(0, cx);
    r.bottom = r.top + std::max(0, cy);
  }
  ApplyNewRect(w, r, !(flags & SWP_NOREDRAW));
  // The rectangle was applied, so the call succeeds even if a handler destroyed the window.
  if (!(w = FindWindowRecord(hwnd))) return TRUE;
  // ApplyNewRect returns early on an unchanged rectangle, so a frame change recalculates the
  // client area and sends WM_SIZE by itself.
  if (flags & SWP_FRAMECHANGED) {
    RecalcNonClient(w);
    if (!(w = FindWindowRecord(hwnd))) return TRUE;
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (!(w = FindWindowRecord(hwnd))) return TRUE;
    InvalidateWholeWindow(w, true);
  }
  if (!(flags & SWP_NOZORDER) && !w->parent && insertAfter == HWND_TOP) BringToTop(w);
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

static POINT ClientOriginOnScreen(Window* w) {
  POINT o = WindowOriginOnScreen(w);
  return POINT{o.x + w->client.left, o.y + w->client.top};
}

extern "C" BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT pt) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

extern "C" BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT pt) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

extern "C" int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a{0, 0}, b{0, 0};
  // A null or unknown handle leaves its origin at (0, 0), the screen's. From a window with client
  // origin (100, 50) to null, each point shifts by (100, 50).
  if (Window* f = FindWindowRecord(from)) a = ClientOriginOnScreen(f);
  if (Window* t = FindWindowRecord(to)) b = ClientOriginOnScreen(t);
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(dx, dy);
}
