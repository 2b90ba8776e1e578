// A read-only view of a device-independent bitmap in resource data
// (RT_BITMAP, RT_ICON images, .bmp file contents after the file header),
// and access to single pixel values in DIB rows.
//
// Not handled: compressed DIBs (RLE, bit fields, PNG) and the old
// BITMAPCOREHEADER form; such data is refused.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace rt::resource {

struct DibView {
  BITMAPINFOHEADER header{};  // a copy: the data need not be aligned
  int width = 0;
  int height = 0;  // picture height (an icon image's colour part only)
  int bitsPixel = 0;
  bool topDown = false;
  int stride = 0;              // bytes per row, DWORD aligned
  int colourCount = 0;         // entries of the colour table
  const RGBQUAD* colours = nullptr;
  const uint8_t* bits = nullptr;      // the (colour) pixel rows
  const uint8_t* maskBits = nullptr;  // icon images: the 1-bpp AND mask rows
};

// `iconImage`: the header's height counts the colour rows and the AND mask.
bool ReadDib(const uint8_t* data, size_t size, bool iconImage, DibView* view);

int DibRowStride(int width, int bitsPixel);
// Storage row of picture row `y` (0 = top).
inline int StoredRow(const DibView& dib, int y) { return dib.topDown ? y : dib.height - 1 - y; }

// The raw value of pixel x of a row: a colour-table index at <= 8 bpp, the
// packed colour otherwise. Inline, so that loops over the pixels of one
// depth lose the switch.
inline uint32_t PixelValue(const uint8_t* row, int x, int bitsPixel) {
  switch (bitsPixel) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    case 8: return row[x];
    case 16: return row[x * 2] | (row[x * 2 + 1] << 8);
    case 24: return row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16);
    case 32:
      return row[x * 4] | (row[x * 4 + 1] << 8) | (row[x * 4 + 2] << 16) | (static_cast<uint32_t>(row[x * 4 + 3]) << 24);
  }
  return 0;
}

inline void SetPixelValue(uint8_t* row, int x, int bitsPixel, uint32_t value) {
  switch (bitsPixel) {
    case 1: {
      uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      row[x / 8] = static_cast<uint8_t>(value ? (row[x / 8] | bit) : (row[x / 8] & ~bit));
      break;
    }
    case 4: {
      int shift = x % 2 ? 0 : 4;
      row[x / 2] = static_cast<uint8_t>((row[x / 2] & ~(0xF << shift)) | ((value & 0xF) << shift));
      break;
    }
    case 8: row[x] = static_cast<uint8_t>(value); break;
    default:
      for (int i = 0; i < bitsPixel / 8; ++i) row[x * (bitsPixel / 8) + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

// The colour of a pixel as RGB (COLORREF order).
inline COLORREF PixelColour(const DibView& dib, const uint8_t* row, int x) {
  uint32_t v = PixelValue(row, x, dib.bitsPixel);
  if (dib.bitsPixel <= 8) {
    if (static_cast<int>(v) >= dib.colourCount) return RGB(0, 0, 0);
    const RGBQUAD& q = dib.colours[v];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  if (dib.bitsPixel == 16) {  // 5-5-5
    int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    return RGB((r << 3) | (r >> 2), (g << 3) | (g >> 2), (b << 3) | (b >> 2));
  }
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}


}  // namespace rt::resource
