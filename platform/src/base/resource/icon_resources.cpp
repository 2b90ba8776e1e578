// Icons from resources: choosing an image of an icon group
// (LookupIconIdFromDirectoryEx), making an icon from one image
// (CreateIconFromResourceEx), LoadIconW, and the system's own icons.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gdi/dib_format.h"
#include "gdi/objects.h"
#include "resource/dib_image.h"
#include "resource/image_loading.h"
#include "resource/resource_table.h"

namespace rt::resource {
namespace {

constexpr int kScreenBitsPixel = 32;

#pragma pack(push, 2)
struct GroupIconHeader {
  WORD reserved;
  WORD type;  // 1 icon, 2 cursor
  WORD count;
};
struct GroupIconEntry {
  BYTE width;   // 0 = 256
  BYTE height;  // 0 = 256
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInRes;
  WORD id;
};
#pragma pack(pop)
static_assert(sizeof(GroupIconEntry) == 14, "group icon entries are 14 bytes");

void DefaultSize(BOOL icon, int* cx, int* cy) {
  if (*cx == 0) *cx = GetSystemMetrics(icon ? SM_CXICON : SM_CXCURSOR);
  if (*cy == 0) *cy = GetSystemMetrics(icon ? SM_CYICON : SM_CYCURSOR);
}

// The icon's colour image: 24 bpp, or 32 bpp keeping the image's alpha.
HBITMAP MakeColourBitmap(const DibView& dib, int cx, int cy) {
  int bpp = dib.bitsPixel == 32 ? 32 : 24;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = cx;
  info.bmiHeader.biHeight = -cy;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bpp);
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  int stride = DibRowStride(cx, bpp);
  for (int y = 0; y < cy; ++y) {
    const uint8_t* src = dib.bits + size_t(StoredRow(dib, y * dib.height / cy)) * dib.stride;
    uint8_t* dst = static_cast<uint8_t*>(bits) + size_t(y) * stride;
    if (bpp == 32) {
      for (int x = 0; x < cx; ++x) SetPixelValue(dst, x, 32, PixelValue(src, x * dib.width / cx, 32));
      continue;
    }
    for (int x = 0; x < cx; ++x) {
      COLORREF c = PixelColour(dib, src, x * dib.width / cx);
      SetPixelValue(dst, x, 24, GetBValue(c) | (GetGValue(c) << 8) | (GetRValue(c) << 16));
    }
  }
  return bitmap;
}

// The AND mask as a monochrome device bitmap (WORD-aligned rows, top-down).
HBITMAP MakeMaskBitmap(const DibView& dib, int cx, int cy) {
  int stride = ((cx + 15) / 16) * 2;
  int maskStride = DibRowStride(dib.width, 1);
  std::vector<uint8_t> bits(size_t(stride) * cy, 0);
  for (int y = 0; y < cy; ++y) {
    const uint8_t* src = dib.maskBits + size_t(StoredRow(dib, y * dib.height / cy)) * maskStride;
    for (int x = 0; x < cx; ++x) SetPixelValue(&bits[size_t(y) * stride], x, 1, PixelValue(src, x * dib.width / cx, 1));
  }
  return CreateBitmap(cx, cy, 1, 1, bits.data());
}

// A 32x32 "application" picture: a window with a blue caption.
HICON MakeApplicationIcon() {
  constexpr int kSize = 32;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kSize;
  info.bmiHeader.biHeight = -kSize;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<uint8_t> maskBits(size_t(4) * kSize, 0xFF);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool inside = x >= 2 && x < 30 && y >= 4 && y < 28;
      if (!inside) continue;
      SetPixelValue(&maskBits[size_t(y) * 4], x, 1, 0);
      bool frame = x == 2 || x == 29 || y == 4 || y == 27;
      bool caption = y >= 5 && y < 10;
      uint32_t bgr = frame ? 0x000000 : caption ? 0x800000 : 0xFFFFFF;  // stored B,G,R
      if (bits) SetPixelValue(static_cast<uint8_t*>(bits) + size_t(y) * DibRowStride(kSize, 24), x, 24, bgr);
    }
  }
  HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, maskBits.data());
  ICONINFO ii{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&ii);
  DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

// Gives `made` (an icon of the group `dir`) the group's images of the
// other sizes, each at its own size and in the colours the group would
// give for that size, so that it can be drawn sharp at a display's
// resolution (gdi/icons.cpp).
void AddSharperImages(HMODULE module, const uint8_t* dir, HICON made, int madeWidth, int madeHeight, UINT flags) {
  auto* header = reinterpret_cast<const GroupIconHeader*>(dir);
  auto* entries = reinterpret_cast<const GroupIconEntry*>(dir + sizeof(GroupIconHeader));
  std::vector<int> sizesDone;
  for (int i = 0; i < header->count; ++i) {
    int width = entries[i].width ? entries[i].width : 256;
    int height = entries[i].height ? entries[i].height : 256;
    if ((width == madeWidth && height == madeHeight) || width != height) continue;
    bool done = false;
    for (int size : sizesDone) done = done || size == width;
    if (done) continue;
    sizesDone.push_back(width);
    int id = LookupIconIdFromDirectoryEx(const_cast<PBYTE>(dir), TRUE, width, height, flags);
    DWORD imageSize = 0;
    const uint8_t* image = id ? ResourceData(module, RT_ICON, MAKEINTRESOURCEW(id), &imageSize) : nullptr;
    if (!image) continue;
    HICON other = CreateIconFromResourceEx(const_cast<PBYTE>(image), imageSize, TRUE, 0x00030000, width, height, 0);
    if (!other) continue;
    gdi::AddSharperIconImage(made, other);
    DestroyIcon(other);
  }
}

}  // namespace

int BestImageOfGroup(const uint8_t* dir, size_t size, BOOL icon, int cx, int cy, UINT flags) {
  if (!dir || size < sizeof(GroupIconHeader)) return 0;
  GroupIconHeader header;
  std::memcpy(&header, dir, sizeof(header));
  if (header.reserved != 0 || header.type != (icon ? 1 : 2) || header.count == 0) return 0;
  // Every entry the count promises must be there.
  if ((size - sizeof(GroupIconHeader)) / sizeof(GroupIconEntry) < header.count) return 0;
  DefaultSize(icon, &cx, &cy);
  int wantedBits = (flags & LR_MONOCHROME) ? 1 : kScreenBitsPixel;
  // Closest size first (a larger image wins a tie, as shrinking looks
  // better); then the deepest colour the screen shows (the shallowest
  // above it when none fits).
  int best = -1;
  long long bestDistance = 0;
  int bestWidth = 0, bestBits = 0;
  WORD bestId = 0;
  for (int i = 0; i < header.count; ++i) {
    GroupIconEntry e;
    std::memcpy(&e, dir + sizeof(GroupIconHeader) + size_t(i) * sizeof(GroupIconEntry), sizeof(e));
    int width = e.width ? e.width : 256;
    int height = e.height ? e.height : 256;
    int bits = icon ? e.bitCount : 1;
    if (bits == 0) bits = e.colourCount >= 16 ? 4 : e.colourCount ? 1 : 8;
    // In 64 bits: the wanted size may be any int.
    long long distance = std::llabs(static_cast<long long>(width) - cx) + std::llabs(static_cast<long long>(height) - cy);
    bool better;
    if (best < 0 || distance != bestDistance) {
      better = best < 0 || distance < bestDistance;
    } else if (width != bestWidth) {
      better = width > bestWidth;
    } else if ((bits <= wantedBits) != (bestBits <= wantedBits)) {
      better = bits <= wantedBits;
    } else {
      better = bits <= wantedBits ? bits > bestBits : bits < bestBits;
    }
    if (better) {
      best = i;
      bestDistance = distance;
      bestWidth = width;
      bestBits = bits;
      bestId = e.id;
    }
  }
  return best < 0 ? 0 : bestId;
}

HICON LoadIconFromGroup(HMODULE module, LPCWSTR name, BOOL icon, int cx, int cy, UINT flags) {
  DWORD dirSize = 0;
  const uint8_t* dir = ResourceData(module, icon ? RT_GROUP_ICON : RT_GROUP_CURSOR, name, &dirSize);
  if (!dir) return nullptr;
  int lookupCx = cx, lookupCy = cy;
  DefaultSize(icon, &lookupCx, &lookupCy);
  int id = BestImageOfGroup(dir, dirSize, icon, lookupCx, lookupCy, flags);
  if (id == 0) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  DWORD imageSize = 0;
  const uint8_t* image = ResourceData(module, icon ? RT_ICON : RT_CURSOR, MAKEINTRESOURCEW(id), &imageSize);
  if (!image) return nullptr;
  if (flags & LR_DEFAULTSIZE) DefaultSize(icon, &cx, &cy);
  HICON made = CreateIconFromResourceEx(const_cast<PBYTE>(image), imageSize, icon, 0x00030000, cx, cy, flags);
  if (gdi::IconObject* object = icon ? gdi::FindIcon(made) : nullptr) {
    int width = object->width, height = object->height;
    object->loadSharper = [=] { AddSharperImages(module, dir, made, width, height, flags); };
  }
  return made;
}

HICON SystemIcon(LPCWSTR name) {
  // IDI_APPLICATION and the other standard icons (32512-32518) share one
  // picture here.
  if (!IS_INTRESOURCE(name)) return nullptr;
  WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  if (id < 32512 || id > 32518) return nullptr;
  static HICON application = [] {
    HICON made = MakeApplicationIcon();
    // Shared like every icon LoadIconW hands out (module null: the system's).
    if (made) AddSharedImage(nullptr, IMAGE_ICON, IdFromArgument(MAKEINTRESOURCEW(32512)), made);
    return made;
  }();
  return application;
}

}  // namespace rt::resource

using namespace rt::resource;

extern "C" {

// The caller of the platform's function vouches for the directory; its
// size is what its own count says.
int WINAPI LookupIconIdFromDirectoryEx(PBYTE dir, BOOL icon, int cx, int cy, UINT flags) {
  if (!dir) return 0;
  GroupIconHeader header;
  std::memcpy(&header, dir, sizeof(header));
  return BestImageOfGroup(dir, sizeof(GroupIconHeader) + size_t(header.count) * sizeof(GroupIconEntry), icon, cx, cy,
                          flags);
}

HICON WINAPI CreateIconFromResourceEx(PBYTE bits, DWORD size, BOOL icon, DWORD version, int cx, int cy, UINT flags) {
  if (!bits || (version != 0x00030000 && version != 0x00020000)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  DWORD hotspotX = 0, hotspotY = 0;
  if (!icon) {
    // Cursor images start with the hot spot.
    if (size < 4) {
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
    hotspotX = bits[0] | (bits[1] << 8);
    hotspotY = bits[2] | (bits[3] << 8);
    bits += 4;
    size -= 4;
  }
  DibView dib;
  if (!ReadDib(bits, size, true, &dib)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  if (cx == 0) cx = (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(icon ? SM_CXICON : SM_CXCURSOR) : dib.width;
  if (cy == 0) cy = (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(icon ? SM_CYICON : SM_CYCURSOR) : dib.height;
  if (cx <= 0 || cy <= 0 || cx > rt::gdi::kMaxDibSide || cy > rt::gdi::kMaxDibSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The colour bitmap first: it fails for a size no bitmap can have, before
  // the mask's bits are gathered.
  HBITMAP colour = MakeColourBitmap(dib, cx, cy);
  HBITMAP mask = colour ? MakeMaskBitmap(dib, cx, cy) : nullptr;
  HICON result = nullptr;
  if (colour && mask) {
    ICONINFO ii{icon, hotspotX, hotspotY, mask, colour};
    result = CreateIconIndirect(&ii);
  }
  if (colour) DeleteObject(colour);
  if (mask) DeleteObject(mask);
  if (!result) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return result;
}

// Icons loaded by LoadIconW are shared: the same handle on every call, owned
// by the system for the whole run.
HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name) {
  return static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE));
}

}  // extern "C"
