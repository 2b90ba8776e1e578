// Window and client rectangles, coordinate conversion, moving and sizing.
#include "window/window_manager.h"

#include "gdi/surface.h"
#include "host/host.h"
#include "system/saturating.h"
#include "system/display.h"

#include <algorithm>
#include <climits>

using namespace rt;

namespace rt {

// Origins are sums over the ancestors; they stop at the ends of the int
// range, where nothing is on any surface or screen anyway.
POINT WindowOriginInSurface(Window* w) {
  long long x = 0, y = 0;
  for (Window* c = w; c && c->parent; c = c->parent) {
    x += static_cast<long long>(c->rect.left) + c->parent->client.left;
    y += static_cast<long long>(c->rect.top) + c->parent->client.top;
  }
  return POINT{system::ClampToInt(x), system::ClampToInt(y)};
}

POINT WindowOriginOnScreen(Window* w) {
  Window* top = TopLevelOf(w);
  POINT p = WindowOriginInSurface(w);
  return POINT{system::AddClamped(p.x, top->rect.left), system::AddClamped(p.y, top->rect.top)};
}

RECT DeviceScreenRect(Window* w, const RECT& screenRect) {
  Window* top = w ? TopLevelOf(w) : nullptr;
  if (!top || !top->hostWindow) return system::CurrentDisplay().scale.Rect(screenRect);
  return host::CurrentHost().DeviceRectOnScreen(top->hostWindow, screenRect);
}

RECT ClientRectInParent(Window* w) { return system::OffsetClamped(w->client, w->rect.left, w->rect.top); }

void RecalcNonClient(Window* w) {
  if (!w) return;
  NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = w->rect;
  params.rgrc[1] = w->rect;
  params.rgrc[2] = ClientRectInParent(w);
  SendMessageW(w->handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  if (!FindWindowRecord(w->handle)) return;
  // Whatever the answer, the client area lies inside the window.
  RECT c = system::OffsetClamped(params.rgrc[0], -static_cast<long long>(w->rect.left), -static_cast<long long>(w->rect.top));
  int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  c.left = std::clamp<LONG>(c.left, 0, width);
  c.top = std::clamp<LONG>(c.top, 0, height);
  c.right = std::clamp<LONG>(c.right, c.left, width);
  c.bottom = std::clamp<LONG>(c.bottom, c.top, height);
  w->client = c;
  w->frameNeedsPaint = true;
  Manager().changedSinceIdle = true;
}

void SendPendingSizeMove(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !w->sizeMovePending) return;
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
  if (w->parent && repaint && IsReallyVisible(w)) InvalidateUnderWindow(w);
  w->rect = r;
  if (!w->parent) {
    if (sized && w->surface) gdi::ResizeSurface(*w->surface, std::max(1L, (long)(r.right - r.left)), std::max(1L, (long)(r.bottom - r.top)));
    if (w->hostWindow) host::CurrentHost().MoveHostWindow(w->hostWindow, r);
  }
  if (sized) RecalcNonClient(w);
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

namespace rt {

RECT PlacedRect(int x, int y, int width, int height) {
  auto edge = [](int origin, int size) {
    long long end = static_cast<long long>(origin) + std::max(0, size);
    return static_cast<LONG>(std::min<long long>(end, INT_MAX));
  };
  return RECT{x, y, edge(x, width), edge(y, height)};
}

}  // namespace rt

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
  ApplyNewRect(w, PlacedRect(x, y, width, height), repaint != FALSE);
  return TRUE;
}

extern "C" BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  RECT r = w->rect;
  int left = (flags & SWP_NOMOVE) ? r.left : x, top = (flags & SWP_NOMOVE) ? r.top : y;
  int width = (flags & SWP_NOSIZE) ? r.right - r.left : cx, height = (flags & SWP_NOSIZE) ? r.bottom - r.top : cy;
  r = PlacedRect(left, top, width, height);
  ApplyNewRect(w, r, !(flags & SWP_NOREDRAW));
  if (!(w = FindWindowRecord(hwnd))) return TRUE;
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
  if (Window* f = FindWindowRecord(from)) a = ClientOriginOnScreen(f);
  if (Window* t = FindWindowRecord(to)) b = ClientOriginOnScreen(t);
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(dx, dy);
}
