// The drawing-object table, and pens and brushes. The stock objects and
// the calls that take any kind of object are above the kinds, in
// stock_objects.cpp and object_calls.cpp.
#include "gdi/objects.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "gdi/surface.h"
#include "system/trace_channels.h"

namespace rt::gdi {
namespace {

// The map owns the objects: erasing an entry runs the destructor of its kind, which releases the
// cairo surfaces it holds.
struct ObjectTable {
  std::map<uintptr_t, std::unique_ptr<GdiObject>> objects;
  uintptr_t nextHandle = 0x10000;  // well above system-colour indexes + 1
};

ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable;  // lives for the process; no exit-order surprises
  return *table;
}

// Icons stay out of the live count just as stock objects do, though their creation and deletion
// are traced.
bool CountsAsLive(const GdiObject& o) { return !o.stock && o.kind != ObjectKind::Icon; }

const char* KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Pen: return "pen";
    case ObjectKind::Brush: return "brush";
    case ObjectKind::Font: return "font";
    case ObjectKind::Bitmap: return "bitmap";
    case ObjectKind::DC: return "dc";
    case ObjectKind::Icon: return "icon";
    case ObjectKind::Region: return "region";
  }
  return "?";
}

// The "gdi" trace channel: object lifetimes and handles that find nothing,
// for hunting leaks and stale handles.
void Trace(const char* what, uintptr_t handle, const char* kind) {
  // Tested first because the count below walks the whole table, which should cost nothing while
  // tracing is off.
  if (!rt::system::TraceOn(rt::system::TraceChannel::Gdi)) return;
  char line[96];
  std::snprintf(line, sizeof line, "%s %s 0x%lx (live %u)", what, kind, static_cast<unsigned long>(handle),
                static_cast<unsigned>(LiveObjectCount()));
  rt::system::TraceLine(rt::system::TraceChannel::Gdi, line);
}

}  // namespace

BitmapObject::~BitmapObject() {
  if (surface) cairo_surface_destroy(surface);
}
IconObject::~IconObject() {
  if (image) cairo_surface_destroy(image);
  if (colorCopy) cairo_surface_destroy(colorCopy);
  // These were taken over from other icons by AddSharperIconImage, so this icon has to release
  // them.
  for (SharperImage& s : sharper) cairo_surface_destroy(s.image);
}

uintptr_t AddObject(std::unique_ptr<GdiObject> object) {
  ObjectTable& t = Table();
  uintptr_t h = t.nextHandle;
  // The counter only moves forward, giving 0x10000, 0x10004, 0x10008 and so on; RemoveObject does
  // not give values back.
  t.nextHandle += 4;
  object->handle = h;
  // The kind and the stock flag are read before the move, which leaves `object` null. The trace
  // comes after the insertion, so its live count includes the new object.
  const char* kind = KindName(object->kind);
  bool stock = object->stock;
  t.objects.emplace(h, std::move(object));
  if (!stock) Trace("create", h, kind);
  return h;
}

// The pointer is borrowed from the table and dangles once RemoveObject has erased the handle.
// Adding or removing other objects leaves it valid, as map nodes do not move.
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
  // The name is fetched while the object still exists; the trace runs after the erase, so the
  // count no longer includes it.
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

// Moves the surface from one icon to the other instead of copying it. The source's pointer is
// cleared so that only the target destroys it. A source already emptied this way is refused, and
// so is an icon given as its own source, which would lose its picture.
bool AddSharperIconImage(HICON icon, HICON other) {
  IconObject* target = FindIcon(icon);
  IconObject* source = FindIcon(other);
  if (!target || !source || target == source || !source->image) return false;
  target->sharper.push_back(IconObject::SharperImage{source->width, source->height, source->image});
  source->image = nullptr;
  return true;
}

const std::vector<IconObject::SharperImage>& SharperImages(IconObject* icon) {
  // The loader is taken out and cleared before it runs, so a nested call does not start it again
  // and a load that adds nothing is not repeated.
  if (icon->loadSharper) {
    std::function<void()> load = std::move(icon->loadSharper);
    icon->loadSharper = nullptr;
    load();
  }
  return icon->sharper;
}

DWORD LiveObjectCount() {
  DWORD n = 0;
  for (auto& [h, o] : Table().objects)
    if (CountsAsLive(*o)) ++n;
  return n;
}

BrushObject* ResolveBrush(HBRUSH brush) {
  auto value = reinterpret_cast<uintptr_t>(brush);
  // COLOR_WINDOW is 5, so a caller passing COLOR_WINDOW + 1 sends 6 and gets GetSysColorBrush(5).
  // Zero is no index and finds no brush.
  if (value >= 1 && value <= 31) return FindBrush(GetSysColorBrush(int(value) - 1));
  return FindBrush(brush);
}

}  // namespace rt::gdi

using namespace rt::gdi;

extern "C" {

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
  // Only solid and null brushes can be made; hatched and pattern styles fail with a null handle.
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
  // A negative width is stored as 0, and the stroking code draws width 0 as one pixel.
  p->pen.lopnWidth.x = width < 0 ? 0 : width;
  p->pen.lopnColor = color & 0x00FFFFFF;
  return reinterpret_cast<HPEN>(AddObject(std::move(p)));
}

}  // extern "C"
