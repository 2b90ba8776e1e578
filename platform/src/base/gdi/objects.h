// The drawing-object table: every HDC, HPEN, HBRUSH, HFONT, HBITMAP, HRGN
// and HICON is an opaque handle into this one table, owned by the gdi module.
//
// Handle values are never reused, so a stale handle finds nothing and the
// call gives the platform's failure answer. Stock objects (GetStockObject,
// the system-colour brushes) are flagged `stock`: DeleteObject leaves them
// alone and LiveObjectCount does not count them. TOVRELL_TRACE=gdi prints
// each creation and deletion and every handle that finds no object.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "system/pixel_scale.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt::gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap, DC, Icon, Region };

struct GdiObject {
  explicit GdiObject(ObjectKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  ObjectKind kind;
  bool stock = false;  // never freed, not counted
  uintptr_t handle = 0;
};

struct PenObject : GdiObject {
  PenObject() : GdiObject(ObjectKind::Pen) {}
  LOGPEN pen{};
  bool followsDcColor = false;  // DC_PEN: colour comes from SetDCPenColor
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(ObjectKind::Brush) {}
  LOGBRUSH brush{};
  bool followsDcColor = false;  // DC_BRUSH: colour comes from SetDCBrushColor
};

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int emHeight = 0;     // character height in pixels (the -lfHeight form)
  int aveCharWidth = 0;
};

class FontFace;

struct FontObject : GdiObject {
  FontObject() : GdiObject(ObjectKind::Font) {}
  LOGFONTW logFont{};
  FontFace* face = nullptr;  // the mapped host font, shared (font_faces.h)
};

// A bitmap keeps its pixels as a 32-bit opaque cairo surface. DIB sections
// (and 32-bit bitmaps made from bits) also keep the caller's bits in their
// original layout: `rawBits` is what the application reads and writes
// through the pointer CreateDIBSection returned. The surface is refreshed
// from the bits before each use and written back after drawing on it.
//
// A colour bitmap made compatible with a window's DC (an off-screen buffer
// for painting) holds its pixels at the window's device resolution, so that
// what is drawn on it stays as sharp as on the window: `scale` is then the
// window's, and `surface` is the device-sized picture of its `width` x
// `height` logical pixels. All other bitmaps are at scale 1.
struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(ObjectKind::Bitmap) {}
  ~BitmapObject() override;
  int width = 0;   // logical pixels, as GetObjectW reports
  int height = 0;
  int bitsPixel = 32;  // as reported by GetObjectW (bmBitsPixel)
  system::PixelScale scale;
  cairo_surface_t* surface = nullptr;
  bool isDib = false;         // pixels live in rawBits (DIB sections, 32-bit bitmaps from bits)
  bool isSection = false;     // made by CreateDIBSection: GetObjectW reports bmBits
  bool topDown = false;      // DIB rows are stored top row first
  int rawStride = 0;         // bytes per row of rawBits
  std::vector<uint8_t> rawBits;
  std::vector<RGBQUAD> colorTable;  // <= 8 bpp DIBs, and {black, white} for 1 bpp
  HDC selectedInto = nullptr;       // the memory DC it is selected into
};

// An icon: the caller's colour bitmap and AND mask, composited into one
// premultiplied ARGB surface (mask bit 1 = transparent, or the colour
// bitmap's own alpha when it has one).
struct IconObject : GdiObject {
  IconObject() : GdiObject(ObjectKind::Icon) {}
  ~IconObject() override;
  int width = 0;
  int height = 0;
  BOOL isIcon = TRUE;
  DWORD hotspotX = 0;
  DWORD hotspotY = 0;
  cairo_surface_t* image = nullptr;      // composited ARGB
  cairo_surface_t* colorCopy = nullptr;  // opaque colour pixels, for GetIconInfo
  std::vector<uint8_t> mask;             // one byte per pixel, 1 = transparent
  bool hadColorBitmap = true;
  // Handed out shared (LoadIconW, LR_SHARED): it belongs to the system for
  // the whole run, and DestroyIcon refuses it.
  bool shared = false;
  // The other images of the icon's group, each at its own size, for
  // drawing on targets at a display's resolution (composited ARGB, owned).
  // Read from the group when first needed (SharperImages): at scale 1 they
  // are never drawn.
  struct SharperImage {
    int width = 0;
    int height = 0;
    cairo_surface_t* image = nullptr;
  };
  std::vector<SharperImage> sharper;
  std::function<void()> loadSharper;  // adds them (AddSharperIconImage); run once
};

// Adds an object to the table and returns its new handle value.
uintptr_t AddObject(std::unique_ptr<GdiObject> object);
GdiObject* FindObject(const void* handle);
template <typename T>
T* FindAs(const void* handle, ObjectKind kind) {
  GdiObject* o = FindObject(handle);
  return (o && o->kind == kind) ? static_cast<T*>(o) : nullptr;
}
// Removes and frees a non-stock object. False when absent or stock.
bool RemoveObject(const void* handle);

inline PenObject* FindPen(const void* h) { return FindAs<PenObject>(h, ObjectKind::Pen); }
inline BrushObject* FindBrush(const void* h) { return FindAs<BrushObject>(h, ObjectKind::Brush); }
inline FontObject* FindFont(const void* h) { return FindAs<FontObject>(h, ObjectKind::Font); }
inline BitmapObject* FindBitmap(const void* h) { return FindAs<BitmapObject>(h, ObjectKind::Bitmap); }
inline IconObject* FindIcon(const void* h) { return FindAs<IconObject>(h, ObjectKind::Icon); }

// A brush that is never freed (system-colour brushes).
HBRUSH CreateStockSolidBrush(COLORREF color);

// Marks an icon (or cursor) as shared; false when the handle is no icon.
bool MarkIconShared(HICON icon);
// Gives `icon` the picture of `other` (another image of its group) to draw
// with at a display's resolution; `other` keeps nothing to draw and is
// destroyed by the caller. False when either handle is no icon.
bool AddSharperIconImage(HICON icon, HICON other);
// The icon's other images, read from its group on first use.
const std::vector<IconObject::SharperImage>& SharperImages(IconObject* icon);

// The brush a FillRect-style call means: a real brush handle, or a
// system-colour index + 1 passed in its place (as window classes do).
BrushObject* ResolveBrush(HBRUSH brush);

// The stock 1x1 monochrome bitmap a new memory DC starts with.
HBITMAP DefaultMemoryBitmap();

}  // namespace rt::gdi
