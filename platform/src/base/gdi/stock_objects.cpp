// The stock objects (GetStockObject, the system-colour brushes, the
// bitmap a new memory DC holds): made on first use, never freed, and not
// counted as live objects.
#include <cairo.h>

#include <string>

#include "gdi/bitmaps.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"

namespace rt::gdi {
namespace {

// The flag has to be set before the move, because AddObject takes the pointer and leaves `o`
// empty. The handle it gives back is cast to whichever handle type the caller names.
template <typename T>
T MakeStock(std::unique_ptr<GdiObject> o) {
  o->stock = true;
  return reinterpret_cast<T>(AddObject(std::move(o)));
}

// `dc` is true only for DC_BRUSH; the colour passed in is then just the one stored in the brush
// itself.
HGDIOBJ StockBrush(COLORREF color, UINT style, bool dc = false) {
  auto b = std::make_unique<BrushObject>();
  b->brush.lbStyle = style;
  b->brush.lbColor = color;
  b->followsDcColor = dc;
  return MakeStock<HGDIOBJ>(std::move(b));
}

HGDIOBJ StockPen(COLORREF color, UINT style, bool dc = false) {
  auto p = std::make_unique<PenObject>();
  p->pen.lopnStyle = style;
  p->pen.lopnWidth.x = 1;
  p->pen.lopnColor = color;
  p->followsDcColor = dc;
  return MakeStock<HGDIOBJ>(std::move(p));
}

// A negative height asks for a character height rather than a cell height, as usual in LOGFONTW.
HGDIOBJ StockFont(const char16_t* face, LONG height, BYTE pitch) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = pitch;
  // Copies the name without its terminator; the zero-initialised `lf` supplies it, so `face` must
  // be shorter than lfFaceName.
  std::char_traits<char16_t>::copy(lf.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return MakeStock<HGDIOBJ>(MakeFont(lf));
}

// DC_PEN is the highest index with a case below, so the cache in GetStockObject needs one slot
// more than its value.
constexpr int kStockCount = DC_PEN + 1;

HGDIOBJ MakeStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: return StockBrush(RGB(255, 255, 255), BS_SOLID);
    case LTGRAY_BRUSH: return StockBrush(RGB(192, 192, 192), BS_SOLID);
    case GRAY_BRUSH: return StockBrush(RGB(128, 128, 128), BS_SOLID);
    case DKGRAY_BRUSH: return StockBrush(RGB(64, 64, 64), BS_SOLID);
    case BLACK_BRUSH: return StockBrush(RGB(0, 0, 0), BS_SOLID);
    case NULL_BRUSH: return StockBrush(0, BS_NULL);
    case WHITE_PEN: return StockPen(RGB(255, 255, 255), PS_SOLID);
    case BLACK_PEN: return StockPen(RGB(0, 0, 0), PS_SOLID);
    case NULL_PEN: return StockPen(0, PS_NULL);
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
    case ANSI_VAR_FONT:
    case DEVICE_DEFAULT_FONT: return StockFont(u"MS Shell Dlg", -11, DEFAULT_PITCH);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return StockFont(u"Courier New", -13, 1 /* FIXED_PITCH */);
    case DC_BRUSH: return StockBrush(RGB(255, 255, 255), BS_SOLID, true);
    case DC_PEN: return StockPen(RGB(0, 0, 0), PS_SOLID, true);
    // An index in range but without a case ends here. GetStockObject then keeps a null in its slot
    // and asks again on the next call.
    default: return nullptr;
  }
}

}  // namespace

// Makes a new brush on every call and keeps no record of it. As stock brushes are never freed,
// callers should cache the result, as GetSysColorBrush does per index and colour.
HBRUSH CreateStockSolidBrush(COLORREF color) { return reinterpret_cast<HBRUSH>(StockBrush(color, BS_SOLID)); }

HBITMAP DefaultMemoryBitmap() {
  // The initialiser runs once, so all callers share this one bitmap handle.
  static HBITMAP bitmap = [] {
    auto b = std::make_unique<BitmapObject>();
    b->width = b->height = 1;
    // The bitmap reports one bit per pixel, although its cairo surface holds 32-bit pixels like
    // the others.
    b->bitsPixel = 1;
    b->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    b->colorTable = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(b->surface)) = 0xFF000000u;
    // Cairo must be told that the pixel was written behind its back. The write turned the new
    // surface's transparent pixel into opaque black, the first colour table entry.
    cairo_surface_mark_dirty(b->surface);
    return MakeStock<HBITMAP>(std::move(b));
  }();
  return bitmap;
}

}  // namespace rt::gdi

using namespace rt::gdi;

extern "C" HGDIOBJ WINAPI GetStockObject(int index) {
  static HGDIOBJ stock[kStockCount] = {};
  if (index < 0 || index >= kStockCount) return nullptr;
  if (!stock[index]) stock[index] = MakeStockObject(index);
  return stock[index];
}
