// Device contexts: creation, saved states, selected objects, colours,
// origins and clipping.
#include "gdi/dc.h"

#include <algorithm>
#include <utility>

#include "gdi/bitmaps.h"
#include "gdi/clip_rects.h"
#include "gdi/fonts.h"
#include "gdi/surface_impl.h"
#include "system/display.h"

namespace rt::gdi {

// The functions below that take an HDC resolve it here and test for null, which is how an unknown
// handle becomes a failure return.
DeviceContext* FindDC(const void* hdc) { return FindAs<DeviceContext>(hdc, ObjectKind::DC); }

namespace {

// The bitmap stays null here; CreateCompatibleDC adds one, and window DCs do without.
DcState DefaultState() {
  DcState s;
  s.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  s.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  s.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  return s;
}

HDC AddDC(std::unique_ptr<DeviceContext> dc) { return reinterpret_cast<HDC>(AddObject(std::move(dc))); }

// The clip before any IntersectClipRect/ExcludeClipRect: the whole target,
// limited by a window DC's painting rectangles.
std::vector<RECT> BaseClip(DeviceContext* dc) {
  RECT bounds = TargetBounds(dc);
  // Empty bounds give an empty list, not a list with one empty rectangle, because callers use
  // empty() to mean that nothing is visible.
  if (dc->isMemory) return RectEmpty(bounds) ? std::vector<RECT>{} : std::vector<RECT>{bounds};
  return IntersectAll(dc->baseClip, bounds);
}

}  // namespace

cairo_surface_t* TargetSurface(DeviceContext* dc) {
  if (!dc) return nullptr;
  if (!dc->isMemory) {
    // A missing surface, or one that is not a CairoSurface, makes the cast give null, and the DC
    // then has nothing to draw on.
    auto* s = dynamic_cast<CairoSurface*>(dc->surface);
    return s ? s->Cairo() : nullptr;
  }
  BitmapObject* b = FindBitmap(dc->state.bitmap);
  if (!b) return nullptr;
  // The bits are pulled before the surface is handed out, so drawing starts from the DIB's current
  // contents. TargetChanged does the reverse and has to follow the drawing.
  PullDibBits(b);
  return b->surface;
}

RECT TargetBounds(DeviceContext* dc) {
  if (!dc) return RECT{0, 0, 0, 0};
  if (!dc->isMemory) return dc->surface ? RECT{0, 0, dc->surface->Width(), dc->surface->Height()} : RECT{0, 0, 0, 0};
  BitmapObject* b = FindBitmap(dc->state.bitmap);
  return b && b->surface ? RECT{0, 0, b->width, b->height} : RECT{0, 0, 0, 0};
}

system::PixelScale TargetScale(DeviceContext* dc) {
  if (!dc) return {};
  if (!dc->isMemory) return dc->surface ? dc->surface->Scale() : system::PixelScale{};
  BitmapObject* b = FindBitmap(dc->state.bitmap);
  return b ? b->scale : system::PixelScale{};
}

void TargetChanged(DeviceContext* dc) {
  // Only a memory DC's bitmap can have DIB bits to write back, so window DCs need nothing here.
  if (!dc || !dc->isMemory) return;
  if (BitmapObject* b = FindBitmap(dc->state.bitmap)) PushDibBits(b);
}

// The three origins are combined per axis: with a surface origin of 100, a viewport origin of 10
// and a window origin of 3 the offset is 107, so logical 5 lands on target pixel 112.
POINT TargetOffset(const DeviceContext* dc) {
  return POINT{dc->surfaceOrigin.x + dc->state.viewportOrg.x - dc->state.windowOrg.x,
               dc->surfaceOrigin.y + dc->state.viewportOrg.y - dc->state.windowOrg.y};
}

POINT ToTarget(const DeviceContext* dc, int x, int y) {
  POINT o = TargetOffset(dc);
  return POINT{x + o.x, y + o.y};
}

RECT ToTarget(const DeviceContext* dc, const RECT& r) {
  POINT o = TargetOffset(dc);
  return RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

std::vector<RECT> EffectiveClip(DeviceContext* dc) {
  if (!dc) return {};
  // A stored clip replaces the base clip instead of being combined with it. That holds the
  // painting limits because IntersectClipRect and ExcludeClipRect build the stored clip from this
  // function's own result, which already includes them. A stored but empty list means nothing is
  // visible, unlike no stored clip.
  std::vector<RECT> rects = dc->state.clip ? *dc->state.clip : BaseClip(dc);
  return IntersectAll(rects, TargetBounds(dc));
}

// Pens that follow the DC colour are resolved at the time of the call, so a later SetDCPenColor
// changes the result without a new selection. A null pen counts as black.
COLORREF PenColor(const DeviceContext* dc, const PenObject* pen) {
  if (!pen) return RGB(0, 0, 0);
  return pen->followsDcColor ? dc->state.dcPenColor : pen->pen.lopnColor;
}

COLORREF BrushColor(const DeviceContext* dc, const BrushObject* brush) {
  if (!brush) return RGB(255, 255, 255);
  return brush->followsDcColor ? dc->state.dcBrushColor : brush->brush.lbColor;
}

FontObject* SelectedFont(DeviceContext* dc) {
  FontObject* f = dc ? FindFont(dc->state.font) : nullptr;
  // A font handle that no longer resolves falls back to the default font, as does a null DC.
  return f ? f : DefaultFont();
}

HDC CreateSurfaceDC(Surface* surface, POINT origin, const std::vector<RECT>& clip) {
  if (!surface) return nullptr;
  auto dc = std::make_unique<DeviceContext>();
  // Only the pointer is kept, so the surface must outlive the DC. The clip list is copied, and an
  // empty one means that nothing can be drawn, not that drawing is unlimited.
  dc->surface = surface;
  dc->surfaceOrigin = origin;
  dc->baseClip = clip;
  dc->state = DefaultState();
  return AddDC(std::move(dc));
}

void ReleaseSurfaceDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  // Memory DCs are ignored here, just as DeleteDC refuses window DCs, so each kind has a single
  // way out.
  if (dc && !dc->isMemory) RemoveObject(hdc);
}

bool IsSurfaceDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc && !dc->isMemory;
}

}  // namespace rt::gdi

using namespace rt::gdi;

namespace {

// Replaces the clip with `rects` (target pixels) and reports its kind.
int SetClip(DeviceContext* dc, std::vector<RECT> rects) {
  // An empty list is stored too, which keeps "nothing visible" distinct from "no clip set".
  dc->state.clip = std::move(rects);
  if (dc->state.clip->empty()) return NULLREGION;
  return dc->state.clip->size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Corners may come in any order: (50,40,10,20) becomes (10,20,50,40). Without this, swapped
// corners would count as an empty rectangle.
RECT LogicalRect(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  // Null is accepted, but a handle that is not a DC fails. The given DC is only checked; none of
  // its state is copied.
  if (hdc && !FindDC(hdc)) return nullptr;
  auto dc = std::make_unique<DeviceContext>();
  dc->isMemory = true;
  dc->state = DefaultState();
  dc->state.bitmap = DefaultMemoryBitmap();
  return reinterpret_cast<HDC>(AddObject(std::move(dc)));
}

BOOL WINAPI DeleteDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  // Window DCs belong to the window manager and go back with ReleaseDC/EndPaint.
  if (!dc || !dc->isMemory) return FALSE;
  if (BitmapObject* b = FindBitmap(dc->state.bitmap)) {
    // The mark is cleared only if it names this DC, which leaves the bitmap free to be selected
    // elsewhere.
    if (b->selectedInto == hdc) b->selectedInto = nullptr;
  }
  RemoveObject(hdc);
  return TRUE;
}

int WINAPI SaveDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // The new depth doubles as the level to pass to RestoreDC, counting from 1, so 0 is free to mean
  // failure.
  return int(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int saved) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || saved == 0) return FALSE;
  // Negative values count back from the newest state: with three saved, -1 gives level 3 and -3
  // gives level 1, while -4 gives 0 and is rejected below.
  int level = saved > 0 ? saved : int(dc->saved.size()) + saved + 1;
  if (level < 1 || level > int(dc->saved.size())) return FALSE;
  // Copied out first, because the resize destroys this entry along with the newer ones. Restoring
  // level 2 of 3 leaves one saved state.
  DcState restored = dc->saved[level - 1];
  dc->saved.resize(level - 1);
  if (dc->isMemory && restored.bitmap != dc->state.bitmap) {
    // The bitmap selection moves with the state.
    if (BitmapObject* old = FindBitmap(dc->state.bitmap)) old->selectedInto = nullptr;
    BitmapObject* next = FindBitmap(restored.bitmap);
    // Since the save, the bitmap may have been deleted or selected into another DC. It is taken
    // back only if it is unclaimed, already ours, or claimed by a DC that no longer exists;
    // otherwise the default bitmap stands in.
    if (next && (!next->selectedInto || next->selectedInto == hdc || !FindDC(next->selectedInto))) {
      next->selectedInto = hdc;
    } else {
      restored.bitmap = DefaultMemoryBitmap();
    }
  }
  dc->state = restored;
  return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  if (!FindDC(hdc)) return 0;
  switch (index) {
    // The program is not DPI aware: it is told 96 whatever the display,
    // and the host scales what it draws (system/display.h).
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return rt::system::CurrentDisplay().screen.cx;
    case VERTRES: return rt::system::CurrentDisplay().screen.cy;
    case BITSPIXEL: return 32;
    default: return 0;
  }
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = FindDC(hdc);
  GdiObject* o = FindObject(object);
  if (!dc || !o) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (o->kind) {
    case ObjectKind::Pen:
      previous = dc->state.pen;
      dc->state.pen = static_cast<HPEN>(object);
      break;
    case ObjectKind::Brush:
      previous = dc->state.brush;
      dc->state.brush = static_cast<HBRUSH>(object);
      break;
    case ObjectKind::Font:
      previous = dc->state.font;
      dc->state.font = static_cast<HFONT>(object);
      break;
    case ObjectKind::Bitmap: {
      if (!dc->isMemory) return nullptr;
      auto* b = static_cast<BitmapObject*>(o);
      // A bitmap belongs to one memory DC at a time, since that DC's drawing goes to it. A claim
      // by a DC that no longer exists does not block selection, and stock bitmaps are exempt
      // because they are shared.
      if (b->selectedInto && b->selectedInto != hdc && FindDC(b->selectedInto) && !b->stock) return nullptr;
      previous = dc->state.bitmap;
      if (BitmapObject* old = FindBitmap(previous)) {
        // The old claim is dropped before the new one is made, so selecting the same bitmap again
        // still leaves it marked as ours.
        if (old->selectedInto == hdc) old->selectedInto = nullptr;
      }
      if (!b->stock) b->selectedInto = hdc;
      dc->state.bitmap = static_cast<HBITMAP>(object);
      dc->state.clip.reset();  // the visible area is now the new bitmap
      break;
    }
    default: return nullptr;
  }
  return previous;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->isMemory ? dc->state.bitmap : nullptr;
    default: return nullptr;
  }
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  // The mask keeps the 24 colour bits, so 0x01123456 is stored as 0x00123456. It also means that a
  // stored colour can never equal CLR_INVALID, which is reserved for failure.
  return std::exchange(dc->state.textColor, color & 0x00FFFFFF);
}
COLORREF WINAPI GetTextColor(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.textColor : CLR_INVALID;
}
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->state.bkColor, color & 0x00FFFFFF);
}
COLORREF WINAPI GetBkColor(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.bkColor : CLR_INVALID;
}
int WINAPI SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = FindDC(hdc);
  // An unknown mode leaves the current one in place. Neither valid mode is 0, so 0 always means
  // failure.
  if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  return std::exchange(dc->state.bkMode, mode);
}
int WINAPI GetBkMode(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.bkMode : 0;
}
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->state.dcBrushColor, color & 0x00FFFFFF);
}
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  return std::exchange(dc->state.dcPenColor, color & 0x00FFFFFF);
}
UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return 0xFFFFFFFF;  // GDI_ERROR
  return std::exchange(dc->state.textAlign, align);
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.viewportOrg;
  // Only the mapping of later coordinates moves. A stored clip is in target pixels and stays where
  // it is.
  dc->state.viewportOrg = POINT{x, y};
  return TRUE;
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT origin) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !origin) return FALSE;
  *origin = dc->state.viewportOrg;
  return TRUE;
}
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.viewportOrg;
  dc->state.viewportOrg.x += dx;
  dc->state.viewportOrg.y += dy;
  return TRUE;
}
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.windowOrg;
  // This origin is subtracted, so raising x by 10 moves later drawing 10 pixels to the left.
  dc->state.windowOrg = POINT{x, y};
  return TRUE;
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return RGN_ERROR;
  // Starting from the effective clip means that repeated calls can only shrink the visible area.
  // RestoreDC or selecting a bitmap can widen it again.
  return SetClip(dc, IntersectAll(EffectiveClip(dc), ToTarget(dc, LogicalRect(left, top, right, bottom))));
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return RGN_ERROR;
  // A hole inside one rectangle leaves four, which is reported as COMPLEXREGION; excluding
  // everything gives NULLREGION.
  return SetClip(dc, SubtractAll(EffectiveClip(dc), ToTarget(dc, LogicalRect(left, top, right, bottom))));
}

int WINAPI GetClipBox(HDC hdc, LPRECT rect) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect) return RGN_ERROR;
  std::vector<RECT> clip = EffectiveClip(dc);
  RECT box = BoundingBox(clip);
  // The clip is held in target pixels, so the offset is taken off to answer in logical ones: with
  // offset 107, a left edge of 110 is reported as 3. An empty clip skips this and gives zeros.
  POINT o = TargetOffset(dc);
  *rect = clip.empty() ? RECT{0, 0, 0, 0} : RECT{box.left - o.x, box.top - o.y, box.right - o.x, box.bottom - o.y};
  if (clip.empty()) return NULLREGION;
  return clip.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* rect) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect) return FALSE;
  // Tested against each clip rectangle, not their bounding box, so a rectangle wholly inside an
  // excluded hole is reported as not visible.
  return IntersectAll(EffectiveClip(dc), ToTarget(dc, *rect)).empty() ? FALSE : TRUE;
}

}  // extern "C"
