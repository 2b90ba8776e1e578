#include "resource/dib_image.h"

#include <cstring>

namespace rt::resource {

int DibRowStride(int width, int bitsPixel) { return ((width * bitsPixel + 31) / 32) * 4; }

bool ReadDib(const uint8_t* data, size_t size, bool iconImage, DibView* view) {
  if (!data || size < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER header;
  std::memcpy(&header, data, sizeof(header));
  const BITMAPINFOHEADER* h = &header;
  if (h->biSize < sizeof(BITMAPINFOHEADER) || h->biSize > size || h->biPlanes != 1 || h->biCompression != BI_RGB)
    return false;
  int bpp = h->biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (h->biWidth <= 0 || h->biWidth > 0x8000 || h->biHeight == 0 || h->biHeight < -0x8000 || h->biHeight > 0x8000)
    return false;
  DibView v;
  v.header = header;
  v.width = h->biWidth;
  v.topDown = h->biHeight < 0;
  int rows = v.topDown ? -h->biHeight : h->biHeight;
  if (iconImage) {
    if (v.topDown || rows % 2) return false;
    rows /= 2;
  }
  v.height = rows;
  v.bitsPixel = bpp;
  v.stride = DibRowStride(v.width, bpp);
  if (bpp <= 8) {
    // Compared as the unsigned count it is: no table holds more entries
    // than the depth can index.
    DWORD count = h->biClrUsed ? h->biClrUsed : (1u << bpp);
    if (count > (1u << bpp)) return false;
    v.colourCount = static_cast<int>(count);
  }
  size_t tableEnd = h->biSize + size_t(v.colourCount) * sizeof(RGBQUAD);
  size_t pixelsEnd = tableEnd + size_t(v.stride) * rows;
  size_t maskEnd = pixelsEnd + (iconImage ? size_t(DibRowStride(v.width, 1)) * rows : 0);
  if (maskEnd > size) return false;
  v.colours = reinterpret_cast<const RGBQUAD*>(data + h->biSize);
  v.bits = data + tableEnd;
  v.maskBits = iconImage ? data + pixelsEnd : nullptr;
  *view = v;
  return true;
}

uint32_t PixelValue(const uint8_t* row, int x, int bitsPixel) {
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

void SetPixelValue(uint8_t* row, int x, int bitsPixel, uint32_t value) {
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

COLORREF PixelColour(const DibView& dib, const uint8_t* row, int x) {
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
