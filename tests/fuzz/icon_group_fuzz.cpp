// Fuzz target: an icon (or cursor) group with its images. After four
// parameter bytes (the size asked for, fuzz::SizeFromByte; the load flags,
// bit 0 LR_DEFAULTSIZE, 1 LR_MONOCHROME, 2 LR_DEFAULTCOLOR; bit 0 of the
// fourth: a cursor group) come the group's bytes: its header and as many
// 14-byte entries as the header's count says, or whatever is left when
// the count runs past the input. The bytes after the group are the
// images, in entry order, each as long as its dwBytesInRes (or what is
// left), each an RT_ICON (RT_CURSOR) resource with its entry's id.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "fuzz_support.h"

namespace {

constexpr size_t kHeader = 6;
constexpr size_t kEntry = 14;

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

UINT FlagsFromByte(uint8_t b) {
  UINT flags = 0;
  if (b & 1) flags |= LR_DEFAULTSIZE;
  if (b & 2) flags |= LR_MONOCHROME;
  return flags;
}

void UseIcon(HICON icon) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP canvas = CreateCompatibleBitmap(dc, 48, 48);
  HGDIOBJ old = SelectObject(dc, canvas);
  DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  DrawIconEx(dc, 8, 8, icon, 16, 16, 0, nullptr, DI_MASK);
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  ICONINFO info{};
  if (GetIconInfo(icon, &info)) {
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int cx = fuzz::SizeFromByte(data[0]);
  int cy = fuzz::SizeFromByte(data[1]);
  UINT flags = FlagsFromByte(data[2]);
  bool cursor = (data[3] & 1) != 0;
  const uint8_t* group = data + 4;
  size_t rest = size - 4;
  size_t count = rest >= kHeader ? U16(group + 4) : 0;
  size_t groupSize = std::min(rest, kHeader + count * kEntry);
  bool whole = rest >= kHeader + count * kEntry;

  restest::ResImage image;
  image.Entry(restest::ResImage::Ord(cursor ? 12 : 14), restest::ResImage::Ord(1), 0,
              std::vector<uint8_t>(group, group + groupSize));
  // The images, split by the sizes the entries give.
  const uint8_t* next = group + groupSize;
  size_t left = rest - groupSize;
  std::vector<std::vector<uint8_t>> images;
  for (size_t i = 0; whole && i < count && left > 0; ++i) {
    const uint8_t* entry = group + kHeader + i * kEntry;
    size_t length = std::min<size_t>(U32(entry + 8), left);
    image.Entry(restest::ResImage::Ord(cursor ? 1 : 3), restest::ResImage::Ord(U16(entry + 12)), 0,
                std::vector<uint8_t>(next, next + length));
    images.emplace_back(next, next + length);
    next += length;
    left -= length;
  }
  fuzz::UseResources(image.bytes);

  HANDLE loaded = LoadImageW(fuzz::Module(), MAKEINTRESOURCEW(1), cursor ? IMAGE_CURSOR : IMAGE_ICON, cx, cy, flags);
  if (loaded) {
    UseIcon(static_cast<HICON>(loaded));
    DestroyIcon(static_cast<HICON>(loaded));
  }
  // The directory look-up trusts its caller for the size: only whole groups.
  if (whole && groupSize >= kHeader)
    LookupIconIdFromDirectoryEx(const_cast<PBYTE>(group), !cursor, cx, cy, flags);
  for (std::vector<uint8_t>& bits : images) {
    HICON icon = CreateIconFromResourceEx(bits.data(), static_cast<DWORD>(bits.size()), !cursor, 0x00030000, cx, cy, flags);
    if (icon) DestroyIcon(icon);
  }
  fuzz::UseResources(nullptr, 0);
  return 0;
}
