// What the desktop learns about each top-level window besides its pixels:
// its role (dialog, menu), its owner, whether it is modal (its owner is
// disabled while it is up), and its icons, each image of the icons' groups
// at the sizes desktops show (16, 32 and 48 pixels).
#include "window/window_manager.h"

#include "gdi/icon_pixels.h"
#include "host/host.h"
#include "resource/image_loading.h"

#include <algorithm>
#include <map>

using namespace rt;

namespace rt {
namespace {

constexpr int kDesktopIconSizes[] = {16, 32, 48};

host::WindowRole RoleOf(const Window* w) {
  // Captionless popups are menus (and the like); a frame with the modal
  // dialog look is a dialog's.
  if ((w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION) return host::WindowRole::PopupMenu;
  if (w->exStyle & WS_EX_DLGMODALFRAME) return host::WindowRole::Dialog;
  return host::WindowRole::Normal;
}

bool IsModal(const Window* w) {
  return w->owner && (w->owner->style & WS_DISABLED) && !(w->style & WS_DISABLED) &&
         (w->style & WS_CAPTION) == WS_CAPTION;
}

// Adds `image` unless there is one of its size already.
void AddImage(const host::IconImage& image, std::vector<host::IconImage>* images) {
  for (const host::IconImage& have : *images)
    if (have.width == image.width && have.height == image.height) return;
  images->push_back(image);
}

void AddImage(HICON icon, std::vector<host::IconImage>* images) {
  host::IconImage image;
  if (gdi::IconPixels(icon, &image.width, &image.height, &image.pixels)) AddImage(image, images);
}

// The sizes the icon group has, from its directory (GRPICONDIR).
std::vector<int> GroupSizes(HMODULE module, LPCWSTR name) {
  std::vector<int> sizes;
  HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (!found) return sizes;
  DWORD size = SizeofResource(module, found);
  const auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  if (!dir || size < 6) return sizes;
  int count = dir[4] | (dir[5] << 8);
  for (int i = 0; i < count && 6u + (i + 1) * 14u <= size; ++i) {
    int width = dir[6 + i * 14];
    sizes.push_back(width == 0 ? 256 : width);
  }
  return sizes;
}

// Every image of the icon's group at the desktop sizes when the icon came
// from a resource, else the icon's own image. A shared icon (the only kind
// with a resource behind it) never changes or goes away, so its images are
// read from the group once.
void AddIconFamily(HICON icon, std::vector<host::IconImage>* images) {
  if (!icon) return;
  HMODULE module = nullptr;
  resource::ResourceId id;
  static std::map<HICON, std::vector<host::IconImage>> sharedFamilies;
  auto known = sharedFamilies.find(icon);
  if (known != sharedFamilies.end()) {
    for (const host::IconImage& image : known->second) AddImage(image, images);
    return;
  }
  if (resource::FindSharedImageSource(icon, &module, &id) && module) {
    LPCWSTR name = id.IsOrdinal() ? MAKEINTRESOURCEW(id.ordinal) : reinterpret_cast<LPCWSTR>(id.text.c_str());
    std::vector<int> sizes = GroupSizes(module, name);
    // The icon is one of the group's images already: it is read only
    // for the other sizes.
    std::vector<host::IconImage> family;
    AddImage(icon, &family);
    for (int size : kDesktopIconSizes) {
      if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) continue;
      bool have = false;
      for (const host::IconImage& image : family) have = have || (image.width == size && image.height == size);
      if (have) continue;
      HICON image = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, 0));
      if (!image) continue;
      AddImage(image, &family);
      DestroyIcon(image);
    }
    for (const host::IconImage& image : family) AddImage(image, images);
    sharedFamilies.emplace(icon, std::move(family));
    return;
  }
  AddImage(icon, images);
}

}  // namespace

void DescribeToHost(Window* top) {
  if (!top || !top->hostWindow) return;
  host::Host& h = host::CurrentHost();
  h.SetHostWindowRole(top->hostWindow, RoleOf(top));
  if (top->owner && top->owner->hostWindow) h.SetHostWindowOwner(top->hostWindow, top->owner->hostWindow);
  if (IsModal(top)) h.SetHostWindowModal(top->hostWindow, true);
}

void UpdateHostModality(Window* owner) {
  if (!owner || owner->parent) return;
  host::Host& h = host::CurrentHost();
  for (Window* t : Manager().topLevels)
    if (t->owner == owner && t->hostWindow) h.SetHostWindowModal(t->hostWindow, IsModal(t));
}

void UpdateHostIcons(Window* top) {
  if (!top || top->parent || !top->hostWindow) return;
  std::vector<host::IconImage> images;
  AddIconFamily(top->iconBig, &images);
  if (top->iconSmall != top->iconBig) AddIconFamily(top->iconSmall, &images);  // the same images again
  std::sort(images.begin(), images.end(),
            [](const host::IconImage& a, const host::IconImage& b) { return a.width < b.width; });
  host::CurrentHost().SetHostWindowIcons(top->hostWindow, images);
}

}  // namespace rt
