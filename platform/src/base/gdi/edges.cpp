// Classic 3-D borders (DrawEdge) and the dotted focus rectangle.
//
// Not handled: BF_DIAGONAL edges.
#include <algorithm>

#include "gdi/canvas.h"
#include "gdi/clip_rects.h"
#include "gdi/surface_impl.h"

using namespace rt::gdi;

namespace {

struct BorderColors {
  COLORREF topLeft;
  COLORREF bottomRight;
};

// Colours of one 1-px ring. `outer` picks the outer or the inner ring.
BorderColors RingColors(UINT edge, UINT flags, bool outer) {
  UINT raised = outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER;
  UINT sunken = outer ? BDR_SUNKENOUTER : BDR_SUNKENINNER;
  if (flags & BF_MONO) {
    COLORREF c = outer ? GetSysColor(COLOR_WINDOWFRAME) : GetSysColor(COLOR_WINDOW);
    return {c, c};
  }
  if (flags & BF_FLAT) {
    COLORREF c = outer ? GetSysColor(COLOR_3DSHADOW) : GetSysColor(COLOR_3DFACE);
    return {c, c};
  }
  bool soft = flags & BF_SOFT;
  if (edge & raised) {
    // Raised: light from the top left. The soft look swaps the two lights.
    COLORREF light = outer ? (soft ? GetSysColor(COLOR_3DHILIGHT) : GetSysColor(COLOR_3DLIGHT))
                           : (soft ? GetSysColor(COLOR_3DLIGHT) : GetSysColor(COLOR_3DHILIGHT));
    COLORREF dark = outer ? GetSysColor(COLOR_3DDKSHADOW) : GetSysColor(COLOR_3DSHADOW);
    return {light, dark};
  }
  if (edge & sunken) {
    COLORREF dark = outer ? (soft ? GetSysColor(COLOR_3DDKSHADOW) : GetSysColor(COLOR_3DSHADOW))
                          : (soft ? GetSysColor(COLOR_3DSHADOW) : GetSysColor(COLOR_3DDKSHADOW));
    COLORREF light = outer ? GetSysColor(COLOR_3DHILIGHT) : GetSysColor(COLOR_3DLIGHT);
    return {dark, light};
  }
  return {CLR_INVALID, CLR_INVALID};
}

// Draws one ring on the sides named in `flags` and moves those sides in.
void DrawRing(Canvas& canvas, RECT* r, BorderColors c, UINT flags) {
  if (c.topLeft == CLR_INVALID) return;
  if (flags & BF_TOP) canvas.FillRect(RECT{r->left, r->top, r->right - 1, r->top + 1}, c.topLeft);
  if (flags & BF_LEFT) canvas.FillRect(RECT{r->left, r->top, r->left + 1, r->bottom - 1}, c.topLeft);
  if (flags & BF_BOTTOM) canvas.FillRect(RECT{r->left, r->bottom - 1, r->right, r->bottom}, c.bottomRight);
  if (flags & BF_RIGHT) canvas.FillRect(RECT{r->right - 1, r->top, r->right, r->bottom}, c.bottomRight);
  if (flags & BF_TOP) ++r->top;
  if (flags & BF_LEFT) ++r->left;
  if (flags & BF_BOTTOM) --r->bottom;
  if (flags & BF_RIGHT) --r->right;
}

}  // namespace

extern "C" {

BOOL WINAPI DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect) return FALSE;
  RECT r = *rect;
  {
    Canvas canvas(dc);
    if (edge & BDR_OUTER) DrawRing(canvas, &r, RingColors(edge, flags, true), flags);
    if (edge & BDR_INNER) DrawRing(canvas, &r, RingColors(edge, flags, false), flags);
    if (flags & BF_MIDDLE)
      canvas.FillRect(r, (flags & BF_MONO) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_3DFACE));
  }
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hdc, const RECT* rect) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect) return FALSE;
  cairo_surface_t* s = TargetSurface(dc);
  if (!s) return FALSE;
  RECT r = ToTarget(dc, *rect);
  if (RectEmpty(r)) return TRUE;
  // Every other pixel of the 1-px frame is inverted, so drawing the same
  // rectangle again takes it away. On a target at a display's resolution
  // the frame is the device cells of that 1-px ring, and the dots are
  // squares of DotSize device pixels, so they stay even at any scale.
  rt::system::PixelScale scale = TargetScale(dc);
  const int dot = scale.DotSize();
  RECT outer = scale.Rect(r);
  RECT inner = scale.Rect(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  std::vector<RECT> clip;
  for (const RECT& c : EffectiveClip(dc)) clip.push_back(scale.Rect(c));
  cairo_surface_flush(s);
  auto invert = [&](int x, int y) {
    if (((x / dot) + (y / dot)) & 1) return;
    for (const RECT& c : clip) {
      if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) {
        PixelRow(s, y)[x] ^= 0x00FFFFFF;
        return;
      }
    }
  };
  // Only the part of the frame the clip can reach is walked: a rectangle
  // as wide as the int range costs no more than one as wide as the target.
  // The dots keep their places, as their parity comes from x and y alone.
  if (clip.empty()) return TRUE;
  RECT reach = clip.front();
  for (const RECT& c : clip) {
    reach.left = std::min(reach.left, c.left);
    reach.top = std::min(reach.top, c.top);
    reach.right = std::max(reach.right, c.right);
    reach.bottom = std::max(reach.bottom, c.bottom);
  }
  auto span = [&](int from, int to, int y) {
    for (int x = std::max(from, reach.left), end = std::min(to, reach.right); x < end; ++x) invert(x, y);
  };
  for (int y = std::max(outer.top, reach.top), end = std::min(outer.bottom, reach.bottom); y < end; ++y) {
    bool side = y >= inner.top && y < inner.bottom && inner.right > inner.left;
    if (!side) {
      span(outer.left, outer.right, y);
      continue;
    }
    span(outer.left, inner.left, y);
    span(inner.right, outer.right, y);
  }
  cairo_surface_mark_dirty(s);
  TargetChanged(dc);
  return TRUE;
}

}  // extern "C"
