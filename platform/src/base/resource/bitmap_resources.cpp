// Bitmaps from resources and .bmp files, as DIB sections that keep the
// picture's own depth and (rewritten) colour table.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "resource/dib_image.h"
#include "resource/image_loading.h"
#include "resource/resource_table.h"

namespace rt::resource {
namespace {

// True for a pure grey of the given level, so 128, 128, 128 matches and 128, 128, 129 does not.
bool IsGrey(const RGBQUAD& q, BYTE level) { return q.rgbRed == level && q.rgbGreen == level && q.rgbBlue == level; }

// COLORREF keeps red in its low byte while RGBQUAD stores blue first, so the channels are moved
// one by one.
void SetEntry(RGBQUAD& q, COLORREF c) {
  q.rgbRed = GetRValue(c);
  q.rgbGreen = GetGValue(c);
  q.rgbBlue = GetBValue(c);
  q.rgbReserved = 0;
}

// LR_LOADMAP3DCOLORS: the three greys of 3-D pictures become the current
// 3-D colours, so the picture blends with the face it is drawn on.
// LR_LOADTRANSPARENT: the colour of the first pixel becomes the window
// colour (the face colour with LR_LOADMAP3DCOLORS).
void RewriteColourTable(std::vector<RGBQUAD>& table, const DibView& dib, UINT flags) {
  if (flags & LR_LOADMAP3DCOLORS) {
    // The else-if chain tests each entry against its original value. If the shadow colour is
    // itself 192 grey, a 128 entry becomes 192 and is not then turned into the face colour.
    for (RGBQUAD& q : table) {
      if (IsGrey(q, 128)) SetEntry(q, GetSysColor(COLOR_3DSHADOW));
      else if (IsGrey(q, 192)) SetEntry(q, GetSysColor(COLOR_3DFACE));
      else if (IsGrey(q, 223)) SetEntry(q, GetSysColor(COLOR_3DLIGHT));
    }
  }
  // Runs after the grey mapping so that its colour wins: a first pixel of 128 grey becomes shadow
  // above and face here.
  if (flags & LR_LOADTRANSPARENT) {
    // The first pixel of the stored bits, as the platform takes it.
    uint32_t index = PixelValue(dib.bits, 0, dib.bitsPixel);
    // The table entry changes, not the pixel, so all pixels with this index follow. A short table
    // can lack the index: with 10 colours at 4 bpp, index 12 changes nothing.
    if (index < table.size()) SetEntry(table[index], GetSysColor((flags & LR_LOADMAP3DCOLORS) ? COLOR_3DFACE : COLOR_WINDOW));
  }
}

// `data` starts at the BITMAPINFOHEADER. Table and pixels are copied into the new section, so the
// buffer may go once this returns.
HBITMAP BitmapFromDib(const uint8_t* data, size_t size, int cx, int cy, UINT flags) {
  DibView dib;
  if (!ReadDib(data, size, false, &dib)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  if (cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Each zero falls back by itself, without keeping proportions: a 32x16 picture asked for as 64x0
  // becomes 64x16.
  int width = cx ? cx : dib.width;
  int height = cy ? cy : dib.height;
  std::vector<RGBQUAD> table(dib.colours, dib.colours + dib.colourCount);
  if (dib.bitsPixel <= 8) RewriteColourTable(table, dib, flags);

  // The extra entry keeps the buffer at least as large as BITMAPINFO, which declares one colour:
  // an empty table gives 40 + 4 bytes.
  std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + (table.size() + 1) * sizeof(RGBQUAD), 0);
  auto* info = reinterpret_cast<BITMAPINFO*>(infoBytes.data());
  info->bmiHeader = dib.header;
  // The source header may be longer than 40 bytes, but here the colours follow a plain
  // BITMAPINFOHEADER.
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  // Keeping the source's row direction lets the same-size case below copy the rows in stored
  // order.
  info->bmiHeader.biHeight = dib.topDown ? -height : height;
  info->bmiHeader.biSizeImage = 0;
  info->bmiHeader.biClrUsed = static_cast<DWORD>(table.size());
  if (!table.empty()) std::memcpy(info->bmiColors, table.data(), table.size() * sizeof(RGBQUAD));

  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  int stride = DibRowStride(width, dib.bitsPixel);
  auto* out = static_cast<uint8_t*>(bits);
  if (width == dib.width && height == dib.height) {
    // Depth, width and row order match, so the strides match too, and ReadDib has checked that
    // this many bytes are there.
    std::memcpy(out, dib.bits, size_t(stride) * height);
  } else {
    // Another size: the nearest source pixel, keeping the raw values.
    for (int y = 0; y < height; ++y) {
      // Both sides go from picture row to stored row. Shrinking a bottom-up picture from 4 rows to
      // 2, picture row 1 reads source row 2, stored as row 1, and is written to stored row 0.
      int storedRow = dib.topDown ? y : height - 1 - y;
      const uint8_t* src = dib.bits + size_t(StoredRow(dib, y * dib.height / height)) * dib.stride;
      uint8_t* dst = out + size_t(storedRow) * stride;
      for (int x = 0; x < width; ++x) SetPixelValue(dst, x, dib.bitsPixel, PixelValue(src, x * dib.width / width, dib.bitsPixel));
    }
  }
  return bitmap;
}

}  // namespace

HBITMAP LoadBitmapFromResource(HMODULE module, LPCWSTR name, int cx, int cy, UINT flags) {
  DWORD size = 0;
  const uint8_t* data = ResourceData(module, RT_BITMAP, name, &size);
  return data ? BitmapFromDib(data, size, cx, cy, flags) : nullptr;
}

HBITMAP LoadBitmapFromFile(LPCWSTR path, int cx, int cy, UINT flags) {
  if (!path || IS_INTRESOURCE(path)) return nullptr;
  // The -1 makes the length include the terminating null, so "a.bmp" gives 6.
  int length = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return nullptr;
  std::string narrow(size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path, -1, narrow.data(), length, nullptr, nullptr);
  std::FILE* file = std::fopen(narrow.c_str(), "rb");
  if (!file) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  // The size test comes first: it guards the two byte reads and keeps the subtraction below from
  // wrapping.
  if (bytes.size() < sizeof(BITMAPFILEHEADER) || bytes[0] != 'B' || bytes[1] != 'M') {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return BitmapFromDib(bytes.data() + sizeof(BITMAPFILEHEADER), bytes.size() - sizeof(BITMAPFILEHEADER), cx, cy, flags);
}

}  // namespace rt::resource
