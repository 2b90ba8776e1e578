// LoadImageW: bitmaps and icons from a module's resources (or, for
// bitmaps, from a file), with the shared-image table for LR_SHARED.
//
// Not handled: icons and cursors from files, and LR_MONOCHROME/LR_VGACOLOR
// conversions (the picture keeps its colours).
#include <windows.h>

#include "module/builtin_modules.h"
#include "resource/image_loading.h"

using namespace rt::resource;

extern "C" {

HANDLE WINAPI LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  if (!name) return nullptr;
  if (flags & LR_LOADFROMFILE) return type == IMAGE_BITMAP ? LoadBitmapFromFile(name, cx, cy, flags) : nullptr;
  if (type == IMAGE_CURSOR && !instance) return LoadCursorW(nullptr, name);
  if (type == IMAGE_ICON && !instance) return SystemIcon(name);

  // Shared images are looked up by module and name only: the first load
  // decides the size, as on the platform.
  HMODULE module = instance ? instance : rt::module::ExecutableModule();
  ResourceId id = IdFromArgument(name);
  if (flags & LR_SHARED) {
    if (HANDLE shared = FindSharedImage(module, type, id)) return shared;
  }
  HANDLE image = nullptr;
  switch (type) {
    case IMAGE_BITMAP: image = LoadBitmapFromResource(module, name, cx, cy, flags); break;
    case IMAGE_ICON: image = LoadIconFromGroup(module, name, TRUE, cx, cy, flags); break;
    case IMAGE_CURSOR: image = LoadIconFromGroup(module, name, FALSE, cx, cy, flags); break;
    default: return nullptr;
  }
  if (image && (flags & LR_SHARED)) AddSharedImage(module, type, id, image);
  return image;
}

}  // extern "C"
