// The calls that take a drawing object of any kind: GetObjectType,
// GetObjectW and DeleteObject.
#include <cstring>

#include "gdi/bitmaps.h"
#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"

using namespace rt::gdi;

extern "C" {

// An answer of 0 means either that the handle finds nothing or that it is an icon.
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
    case ObjectKind::Region: return OBJ_REGION;
  }
  return 0;
}

int WINAPI GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  GdiObject* o = FindObject(object);
  if (!o) return 0;
  // A null buffer asks for the size needed, whatever `size` says. A buffer that is too small gets
  // 0 and is left untouched, never a partial copy.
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
        // This points into the object's own storage, so it is valid only while the bitmap exists.
        bm.bmBits = b->rawBits.data();
      } else {
        // Rows are rounded up to whole 16-bit words: 3 pixels of 24 bits are 72 bits, which gives
        // 5 words or 10 bytes.
        bm.bmWidthBytes = ((b->width * b->bitsPixel + 15) / 16) * 2;
      }
      return copy(&bm, sizeof(BITMAP));
    }
    default: return 0;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
  GdiObject* o = FindObject(object);
  // DCs and icons have calls of their own to end them, DeleteDC and DestroyIcon.
  if (!o || o->stock || o->kind == ObjectKind::DC || o->kind == ObjectKind::Icon) return FALSE;
  if (o->kind == ObjectKind::Bitmap) {
    // selectedInto may still hold the handle of a DC that is gone. Looking it up keeps such a
    // leftover from blocking the deletion.
    auto* b = static_cast<BitmapObject*>(o);
    // A bitmap stays alive while a memory DC has it selected.
    if (b->selectedInto && FindDC(b->selectedInto)) return FALSE;
  }
  return RemoveObject(object) ? TRUE : FALSE;
}

}  // extern "C"
