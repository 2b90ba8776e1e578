// Invalidation and painting: update rectangles, WM_PAINT scheduling,
// BeginPaint/EndPaint and the window device contexts.
//
// Every window paints into its top-level window's surface. A window's
// drawing is clipped to its visible client area: inside all its ancestors'
// client areas and outside its visible children, so each pixel belongs to
// exactly one window and the order of painting does not matter.
#include "window/window_manager.h"

#include "gdi/surface.h"
#include "window/region.h"

#include <algorithm>
#include <map>

using namespace rt;

namespace {

struct DcOwner {
  HWND hwnd;
  RECT dirtyWindowCoords;  // what the DC may have changed
};

std::map<HDC, DcOwner>& DcOwners() {
  static std::map<HDC, DcOwner>* owners = new std::map<HDC, DcOwner>();
  return *owners;
}

RECT ToSurface(Window* w, RECT windowCoords) {
  POINT o = WindowOriginInSurface(w);
  OffsetRect(&windowCoords, o.x, o.y);
  return windowCoords;
}

// Client rect of an ancestor chain, intersected, in surface coordinates.
RectList AncestorClip(Window* w, RECT start) {
  RectList list{start};
  for (Window* a = w->parent; a; a = a->parent) IntersectList(list, ToSurface(a, a->client));
  return list;
}

void SubtractVisibleChildren(Window* w, RectList& list) {
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    SubtractFromList(list, ToSurface(c, RECT{0, 0, c->rect.right - c->rect.left, c->rect.bottom - c->rect.top}));
  }
}

bool RedrawSuppressed(Window* w) {
  for (; w; w = w->parent)
    if (w->redrawOff) return true;
  return false;
}

Window* FindPaintable(Window* w) {
  // With redraw off a window and everything inside it wait, as hidden
  // windows do; what they collect meanwhile is painted once it is back on.
  if (!(w->style & WS_VISIBLE) || w->redrawOff) return nullptr;
  // With its client area to paint as well, the frame is painted by
  // BeginPaint, inside WM_PAINT, as on the platform.
  if (w->hasUpdate && !w->destroying) return w;
  if (w->frameNeedsPaint && !w->destroying) {
    w->frameNeedsPaint = false;
    SendMessageW(w->handle, WM_NCPAINT, 1, 0);
    if (!FindWindowRecord(w->handle)) return nullptr;
  }
  std::vector<HWND> children;
  for (Window* c : w->children) children.push_back(c->handle);
  for (HWND h : children) {
    Window* c = FindWindowRecord(h);
    if (!c) continue;
    if (Window* found = FindPaintable(c)) return found;
  }
  return nullptr;
}

HDC MakeDc(Window* w, POINT originInSurface, RectList clip, RECT dirtyWindowCoords) {
  Window* top = TopLevelOf(w);
  if (!top->surface) return nullptr;
  HDC hdc = gdi::CreateSurfaceDC(top->surface.get(), originInSurface, clip);
  if (hdc) DcOwners()[hdc] = DcOwner{w->handle, dirtyWindowCoords};
  return hdc;
}

void FinishDc(HDC hdc) {
  auto it = DcOwners().find(hdc);
  if (it != DcOwners().end()) {
    if (Window* w = FindWindowRecord(it->second.hwnd)) MarkSurfaceDirty(w, it->second.dirtyWindowCoords);
    DcOwners().erase(it);
  }
  gdi::ReleaseSurfaceDC(hdc);
}

}  // namespace

namespace rt {

std::vector<RECT> VisibleClientRegion(Window* w) {
  RectList list = AncestorClip(w, ToSurface(w, w->client));
  SubtractVisibleChildren(w, list);
  return list;
}

std::vector<RECT> VisibleWindowRegion(Window* w) {
  RectList list = AncestorClip(w, ToSurface(w, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}));
  SubtractVisibleChildren(w, list);
  return list;
}

void MarkSurfaceDirty(Window* w, const RECT& windowCoords) {
  Window* top = TopLevelOf(w);
  if (!top) return;
  RECT s = ToSurface(w, windowCoords);
  if (IsRectEmpty(&s)) return;
  if (top->surfaceHasDirty)
    UnionRect(&top->surfaceDirty, &top->surfaceDirty, &s);
  else
    top->surfaceDirty = s;
  top->surfaceHasDirty = true;
}

void PaintPendingFrame(Window* w) {
  if (!w->frameNeedsPaint || w->destroying || !IsReallyVisible(w) || RedrawSuppressed(w)) return;
  w->frameNeedsPaint = false;
  SendMessageW(w->handle, WM_NCPAINT, 1, 0);
}

Window* NextWindowToPaint() {
  std::vector<HWND> tops;
  for (Window* w : Manager().topLevels) tops.push_back(w->handle);
  for (HWND h : tops) {
    Window* w = FindWindowRecord(h);
    if (!w) continue;
    if (Window* found = FindPaintable(w)) return found;
  }
  return nullptr;
}

void InvalidateWholeWindow(Window* w, bool erase) {
  w->frameNeedsPaint = true;
  InvalidateRect(w->handle, nullptr, erase);
  for (Window* c : w->children)
    if (c->style & WS_VISIBLE) InvalidateWholeWindow(c, erase);
}

void InvalidateUnderWindow(Window* w) {
  if (w->parent) {
    RECT r = w->rect;  // parent-client coordinates
    InvalidateRect(w->parent->handle, &r, TRUE);
  }
}

}  // namespace rt

extern "C" BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    for (Window* w : Manager().topLevels) InvalidateWholeWindow(w, erase != FALSE);
    return TRUE;
  }
  Window* w = LookUpRecord(hwnd);
  if (!w) return FALSE;
  // The rectangle arithmetic of IntersectRect and UnionRect, written out:
  // a list-view invalidates once per changed row.
  RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  if (rect) {
    r.left = std::max(r.left, rect->left);
    r.top = std::max(r.top, rect->top);
    r.right = std::min(r.right, rect->right);
    r.bottom = std::min(r.bottom, rect->bottom);
  }
  if (r.left >= r.right || r.top >= r.bottom) return TRUE;
  RECT& u = w->update;
  if (w->hasUpdate && u.left < u.right && u.top < u.bottom) {
    u = RECT{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
  } else {
    w->update = r;
  }
  w->hasUpdate = true;
  if (erase) w->eraseNeeded = true;
  Manager().changedSinceIdle = true;
  return TRUE;
}

extern "C" BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->hasUpdate = false;
    w->update = RECT{};
    w->eraseNeeded = false;
    return TRUE;
  }
  // Only a cover of the whole update rectangle validates it; a partial
  // validation keeps the bounding rectangle (it is painted once more).
  RECT covered;
  if (w->hasUpdate && IntersectRect(&covered, &w->update, rect) && EqualRect(&covered, &w->update)) {
    w->hasUpdate = false;
    w->update = RECT{};
    w->eraseNeeded = false;
  }
  return TRUE;
}

extern "C" BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (flags & RDW_FRAME) w->frameNeedsPaint = true;
  if (flags & RDW_INVALIDATE) {
    InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_ALLCHILDREN)
      for (Window* c : w->children) RedrawWindow(c->handle, nullptr, nullptr, flags & ~RDW_UPDATENOW);
  }
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  return TRUE;
}

extern "C" BOOL WINAPI UpdateWindow(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (w->hasUpdate && IsReallyVisible(w) && !RedrawSuppressed(w)) {
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    if ((w = FindWindowRecord(hwnd)) && w->hasUpdate) ValidateRect(hwnd, nullptr);
  }
  if (!(w = FindWindowRecord(hwnd))) return TRUE;
  // The frame alone, or a frame the WM_PAINT handler left unpainted.
  PaintPendingFrame(w);
  if (!(w = FindWindowRecord(hwnd))) return TRUE;
  std::vector<HWND> children;
  for (Window* c : w->children) children.push_back(c->handle);
  for (HWND c : children) UpdateWindow(c);
  return TRUE;
}

extern "C" BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->hasUpdate ? w->update : RECT{};
  return w->hasUpdate;
}

extern "C" int WINAPI GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return ERROR;
  // The update area is kept as one rectangle, so the region is one too.
  const RECT update = w->hasUpdate ? w->update : RECT{};
  if (!SetRectRgn(region, update.left, update.top, update.right, update.bottom)) return ERROR;
  if (erase && w->hasUpdate) {
    // What BeginPaint would do first: the frame, then the background.
    if (w->frameNeedsPaint) {
      w->frameNeedsPaint = false;
      SendMessageW(hwnd, WM_NCPAINT, 1, 0);
      if (!(w = FindWindowRecord(hwnd))) return ERROR;
    }
    if (w->eraseNeeded) {
      w->eraseNeeded = false;
      HDC dc = GetDC(hwnd);
      if (dc) {
        IntersectClipRect(dc, update.left, update.top, update.right, update.bottom);
        SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hwnd, dc);
      }
    }
  }
  return IsRectEmpty(&update) ? NULLREGION : SIMPLEREGION;
}

extern "C" HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  Window* w = FindWindowRecord(hwnd);
  if (!w || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  // The frame comes first, and with it when the background is to be
  // erased: an erasing repaint redraws the window's borders too.
  if (w->frameNeedsPaint || (w->eraseNeeded && w->hasUpdate)) {
    w->frameNeedsPaint = false;
    SendMessageW(hwnd, WM_NCPAINT, 1, 0);
    if (!(w = FindWindowRecord(hwnd))) return nullptr;
  }
  RECT update = w->hasUpdate ? w->update : RECT{};
  bool erase = w->eraseNeeded;
  w->hasUpdate = false;
  w->update = RECT{};
  w->eraseNeeded = false;
  RectList clip = VisibleClientRegion(w);
  IntersectList(clip, ToSurface(w, RECT{w->client.left + update.left, w->client.top + update.top,
                                        w->client.left + update.right, w->client.top + update.bottom}));
  POINT origin = WindowOriginInSurface(w);
  origin.x += w->client.left;
  origin.y += w->client.top;
  RECT dirty = update;
  OffsetRect(&dirty, w->client.left, w->client.top);
  HDC hdc = MakeDc(w, origin, clip, dirty);
  ps->hdc = hdc;
  ps->rcPaint = update;
  ps->fErase = TRUE;
  if (erase && hdc) ps->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
  return hdc;
}

extern "C" BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  FinishDc(ps->hdc);
  return TRUE;
}

extern "C" HDC WINAPI GetDC(HWND hwnd) {
  if (!hwnd) {
    // A device context that is not tied to a window: a one-pixel surface,
    // used for measuring text. Its GetDeviceCaps answers are the screen's,
    // so the window manager (and with it the host) must exist.
    Manager();
    static gdi::Surface* scratch = gdi::CreateSurface(1, 1).release();
    return gdi::CreateSurfaceDC(scratch, POINT{0, 0}, RectList{RECT{0, 0, 1, 1}});
  }
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  POINT origin = WindowOriginInSurface(w);
  origin.x += w->client.left;
  origin.y += w->client.top;
  RectList clip = IsReallyVisible(w) ? VisibleClientRegion(w) : RectList{};
  return MakeDc(w, origin, clip, w->client);
}

extern "C" HDC WINAPI GetWindowDC(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  RectList clip = IsReallyVisible(w) ? VisibleWindowRegion(w) : RectList{};
  return MakeDc(w, WindowOriginInSurface(w), clip, whole);
}

extern "C" int WINAPI ReleaseDC(HWND hwnd, HDC hdc) {
  if (!hdc || !gdi::IsSurfaceDC(hdc)) return 0;
  FinishDc(hdc);
  return 1;
}

extern "C" int WINAPI ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                                     LPRECT updateRect, UINT flags) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  if (flags & SW_SCROLLCHILDREN)
    for (Window* c : w->children) OffsetRect(&c->rect, dx, dy);
  // Scrolling repaints the area instead of moving pixels: simpler, and
  // the surface makes it flicker-free anyway.
  RECT area;
  GetClientRect(hwnd, &area);
  if (scroll) IntersectRect(&area, &area, scroll);
  if (clip) IntersectRect(&area, &area, clip);
  InvalidateRect(hwnd, &area, (flags & SW_ERASE) != 0);
  if (updateRect) *updateRect = area;
  return COMPLEXREGION;
}
