// The drawing-object table, stock objects and the generic object calls
// (DeleteObject, GetObjectW, GetObjectType, GetStockObject).
#include "gdi/objects.h"

#include <cairo.h>
#include <pango/pango.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/surface.h"
#include "system/trace_channels.h"

namespace rt::gdi {
namespace {

struct ObjectTable {
  std::map<uintptr_t, std::unique_ptr<GdiObject>> objects;
  uintptr_t nextHandle = 0x10000;  // well above system-colour indexes + 1
};

ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable;  // lives for the process; no exit-order surprises
  return *table;
}

bool CountsAsLive(const GdiObject& o) { return !o.stock && o.kind != ObjectKind::Icon; }

const char* KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Pen: return "pen";
    case ObjectKind::Brush: return "brush";
    case ObjectKind::Font: return "font";
    case ObjectKind::Bitmap: return "bitmap";
    case ObjectKind::DC: return "dc";
    case ObjectKind::Icon: return "icon";
  }
  return "?";
}

// The "gdi" trace channel: object lifetimes and handles that find nothing,
// for hunting leaks and stale handles.
void Trace(const char* what, uintptr_t handle, const char* kind) {
  if (!rt::system::TraceOn(rt::system::TraceChannel::Gdi)) return;
  char line[96];
  std::snprintf(line, sizeof line, "%s %s 0x%lx (live %u)", what, kind, static_cast<unsigned long>(handle),
                static_cast<unsigned>(LiveObjectCount()));
  rt::system::TraceLine(rt::system::TraceChannel::Gdi, line);
}

}  // namespace

FontObject::~FontObject() {
  if (description) pango_font_description_free(description);
}
BitmapObject::~BitmapObject() {
  if (surface) cairo_surface_destroy(surface);
}
IconObject::~IconObject() {
  if (image) cairo_surface_destroy(image);
  if (colorCopy) cairo_surface_destroy(colorCopy);
}

uintptr_t AddObject(std::unique_ptr<GdiObject> object) {
  ObjectTable& t = Table();
  uintptr_t h = t.nextHandle;
  t.nextHandle += 4;
  object->handle = h;
  const char* kind = KindName(object->kind);
  bool stock = object->stock;
  t.objects.emplace(h, std::move(object));
  if (!stock) Trace("create", h, kind);
  return h;
}

GdiObject* FindObject(const void* handle) {
  auto& objects = Table().objects;
  auto it = objects.find(reinterpret_cast<uintptr_t>(handle));
  if (it == objects.end()) {
    auto value = reinterpret_cast<uintptr_t>(handle);
    if (value > 31) Trace("no object for", value, "handle");  // small values are system-colour brushes
    return nullptr;
  }
  return it->second.get();
}

bool RemoveObject(const void* handle) {
  auto& objects = Table().objects;
  auto it = objects.find(reinterpret_cast<uintptr_t>(handle));
  if (it == objects.end() || it->second->stock) return false;
  const char* kind = KindName(it->second->kind);
  objects.erase(it);
  Trace("delete", reinterpret_cast<uintptr_t>(handle), kind);
  return true;
}

bool MarkIconShared(HICON icon) {
  IconObject* object = FindIcon(icon);
  if (object) object->shared = true;
  return object != nullptr;
}

DWORD LiveObjectCount() {
  DWORD n = 0;
  for (auto& [h, o] : Table().objects)
    if (CountsAsLive(*o)) ++n;
  return n;
}

namespace {

template <typename T>
T MakeStock(std::unique_ptr<GdiObject> o) {
  o->stock = true;
  return reinterpret_cast<T>(AddObject(std::move(o)));
}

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

HGDIOBJ StockFont(const char16_t* face, LONG height, BYTE pitch) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = pitch;
  std::char_traits<char16_t>::copy(lf.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return MakeStock<HGDIOBJ>(MakeFont(lf));
}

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
    default: return nullptr;
  }
}

}  // namespace

HBRUSH CreateStockSolidBrush(COLORREF color) { return reinterpret_cast<HBRUSH>(StockBrush(color, BS_SOLID)); }

BrushObject* ResolveBrush(HBRUSH brush) {
  auto value = reinterpret_cast<uintptr_t>(brush);
  if (value >= 1 && value <= 31) return FindBrush(GetSysColorBrush(int(value) - 1));
  return FindBrush(brush);
}

HBITMAP DefaultMemoryBitmap() {
  static HBITMAP bitmap = [] {
    auto b = std::make_unique<BitmapObject>();
    b->width = b->height = 1;
    b->bitsPixel = 1;
    b->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    b->colorTable = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(b->surface)) = 0xFF000000u;
    cairo_surface_mark_dirty(b->surface);
    return MakeStock<HBITMAP>(std::move(b));
  }();
  return bitmap;
}

}  // namespace rt::gdi

using namespace rt::gdi;

extern "C" {

HGDIOBJ WINAPI GetStockObject(int index) {
  static HGDIOBJ stock[kStockCount] = {};
  if (index < 0 || index >= kStockCount) return nullptr;
  if (!stock[index]) stock[index] = MakeStockObject(index);
  return stock[index];
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL)) return nullptr;
  auto b = std::make_unique<BrushObject>();
  b->brush = *brush;
  b->brush.lbColor &= 0x00FFFFFF;
  return reinterpret_cast<HBRUSH>(AddObject(std::move(b)));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb{BS_SOLID, color, 0};
  return CreateBrushIndirect(&lb);
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  auto p = std::make_unique<PenObject>();
  p->pen.lopnStyle = UINT(style);
  p->pen.lopnWidth.x = width < 0 ? 0 : width;
  p->pen.lopnColor = color & 0x00FFFFFF;
  return reinterpret_cast<HPEN>(AddObject(std::move(p)));
}

DWORD WINAPI GetObjectType(HGDIOBJ object) {
  GdiObject* o = FindObject(object);
  if (!o) return 0;
  switch (o->kind) {
    case ObjectKind::Pen: return OBJ_PEN;
    case ObjectKind::Brush: return OBJ_BRUSH;
    case ObjectKind::Font: return OBJ_FONT;
    case ObjectKind::Bitmap: return OBJ_BITMAP;
    case ObjectKind::DC: return static_cast<DeviceContext*>(o)->isMemory ? OBJ_MEMDC : OBJ_DC;
    case ObjectKind::Icon: return 0;  // icons are user objects, not drawing objects
  }
  return 0;
}

int WINAPI GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  GdiObject* o = FindObject(object);
  if (!o) return 0;
  auto copy = [&](const void* data, int bytes) {
    if (!buffer) return bytes;
    if (size < bytes) return 0;
    std::memcpy(buffer, data, bytes);
    return bytes;
  };
  switch (o->kind) {
    case ObjectKind::Pen: return copy(&static_cast<PenObject*>(o)->pen, sizeof(LOGPEN));
    case ObjectKind::Brush: return copy(&static_cast<BrushObject*>(o)->brush, sizeof(LOGBRUSH));
    case ObjectKind::Font: return copy(&static_cast<FontObject*>(o)->logFont, sizeof(LOGFONTW));
    case ObjectKind::Bitmap: {
      auto* b = static_cast<BitmapObject*>(o);
      BITMAP bm{};
      bm.bmWidth = b->width;
      bm.bmHeight = b->height;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = WORD(b->bitsPixel);
      if (b->isSection) {
        bm.bmWidthBytes = b->rawStride;
        bm.bmBits = b->rawBits.data();
      } else {
        bm.bmWidthBytes = ((b->width * b->bitsPixel + 15) / 16) * 2;
      }
      return copy(&bm, sizeof(BITMAP));
    }
    default: return 0;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
  GdiObject* o = FindObject(object);
  if (!o || o->stock || o->kind == ObjectKind::DC || o->kind == ObjectKind::Icon) return FALSE;
  if (o->kind == ObjectKind::Bitmap) {
    auto* b = static_cast<BitmapObject*>(o);
    // A bitmap stays alive while a memory DC has it selected.
    if (b->selectedInto && FindDC(b->selectedInto)) return FALSE;
  }
  return RemoveObject(object) ? TRUE : FALSE;
}

}  // extern "C"
