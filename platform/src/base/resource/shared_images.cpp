// The table of shared images (LR_SHARED), declared in image_loading.h.
#include <vector>

#include "resource/image_loading.h"

#include "gdi/objects.h"

namespace rt::resource {
namespace {

// `module` is null for the system's own images.
struct SharedImage {
  HMODULE module;
  UINT type;
  ResourceId name;
  HANDLE image;
};

// Built at the first call, so a look-up made during static initialisation still finds a
// constructed table.
std::vector<SharedImage>& SharedImages() {
  static std::vector<SharedImage> images;
  return images;
}

}  // namespace

// Scans in the order of adding, so when two entries share module, type and name the earlier image
// wins.
HANDLE FindSharedImage(HMODULE module, UINT type, const ResourceId& name) {
  for (const SharedImage& s : SharedImages()) {
    if (s.module == module && s.type == type && SameId(s.name, name)) return s.image;
  }
  return nullptr;
}

// Makes no check for an existing entry: a second one with the same key is hidden from
// FindSharedImage, but FindSharedImageSource still finds it by its handle.
void AddSharedImage(HMODULE module, UINT type, const ResourceId& name, HANDLE image) {
  SharedImages().push_back(SharedImage{module, type, name, image});
  if (type != IMAGE_BITMAP) gdi::MarkIconShared(static_cast<HICON>(image));
}

// Leaves both outputs untouched when the handle is not in the table.
bool FindSharedImageSource(HANDLE image, HMODULE* module, ResourceId* name) {
  for (const SharedImage& s : SharedImages()) {
    if (s.image != image) continue;
    *module = s.module;
    *name = s.name;
    return true;
  }
  return false;
}

}  // namespace rt::resource
