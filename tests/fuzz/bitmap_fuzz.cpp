// Fuzz target: an RT_BITMAP resource (a DIB without the file header),
// after four parameter bytes: the width and height asked for (0 = the
// picture's own; fuzz::SizeFromByte), the load flags (bit 0
// LR_LOADMAP3DCOLORS, 1 LR_LOADTRANSPARENT, 2 LR_CREATEDIBSECTION,
// 3 LR_MONOCHROME, 4 LR_DEFAULTSIZE), and a byte left for later use. The
// bitmap that loads is described, drawn and read back.
#include <windows.h>

#include <vector>

#include "fuzz_support.h"

namespace {

UINT FlagsFromByte(uint8_t b) {
  UINT flags = 0;
  if (b & 1) flags |= LR_LOADMAP3DCOLORS;
  if (b & 2) flags |= LR_LOADTRANSPARENT;
  if (b & 4) flags |= LR_CREATEDIBSECTION;
  if (b & 8) flags |= LR_MONOCHROME;
  if (b & 16) flags |= LR_DEFAULTSIZE;
  return flags;
}

void UseBitmap(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  HDC source = CreateCompatibleDC(nullptr);
  HDC target = CreateCompatibleDC(nullptr);
  HBITMAP canvas = CreateCompatibleBitmap(source, 32, 32);
  HGDIOBJ oldSource = SelectObject(source, bitmap);
  HGDIOBJ oldTarget = SelectObject(target, canvas);
  BitBlt(target, 0, 0, 32, 32, source, 0, 0, SRCCOPY);
  StretchBlt(target, 0, 0, 32, 32, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  SelectObject(source, oldSource);
  SelectObject(target, oldTarget);
  // Read back as 32-bit rows, when the picture is small enough to bother.
  if (info.bmWidth > 0 && info.bmHeight > 0 && static_cast<long long>(info.bmWidth) * info.bmHeight <= (1 << 20)) {
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = info.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<uint8_t> rows(static_cast<size_t>(info.bmWidth) * info.bmHeight * 4);
    GetDIBits(source, bitmap, 0, static_cast<UINT>(info.bmHeight), rows.data(), &request, DIB_RGB_COLORS);
  }
  DeleteObject(canvas);
  DeleteDC(source);
  DeleteDC(target);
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
  restest::ResImage image;
  image.Entry(restest::ResImage::Ord(2), restest::ResImage::Ord(1), 0, std::vector<uint8_t>(data + 4, data + size));
  fuzz::UseResources(image.bytes);
  HANDLE bitmap = LoadImageW(fuzz::Module(), MAKEINTRESOURCEW(1), IMAGE_BITMAP, cx, cy, flags);
  if (bitmap) {
    UseBitmap(static_cast<HBITMAP>(bitmap));
    DeleteObject(bitmap);
  }
  fuzz::UseResources(nullptr, 0);
  return 0;
}
