/*
 * Checks that the header, colour table and pixel rows of an uncompressed DIB fit in the bytes
 * given, and describes them in a view that points into the caller's buffer.
 */
#include "resource/dib_image.h"

#include <cstring>

namespace rt::resource {

// Rounds up to whole 32-bit words: 10 pixels at 24 bpp are 240 bits, so 8 words or 32 bytes.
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
  // These limits come before the arithmetic, so that negating the height and multiplying width by
  // depth cannot overflow an int.
  if (h->biWidth <= 0 || h->biWidth > 0x8000 || h->biHeight == 0 || h->biHeight < -0x8000 || h->biHeight > 0x8000)
    return false;
  DibView v;
  v.header = header;
  v.width = h->biWidth;
  v.topDown = h->biHeight < 0;
  int rows = v.topDown ? -h->biHeight : h->biHeight;
  if (iconImage) {
    // A 32x32 icon image states a height of 64; an odd count cannot be halved.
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
  // `*view` is assigned after this last check, so a refused image leaves it untouched.
  if (maskEnd > size) return false;
  v.colours = reinterpret_cast<const RGBQUAD*>(data + h->biSize);
  v.bits = data + tableEnd;
  v.maskBits = iconImage ? data + pixelsEnd : nullptr;
  *view = v;
  return true;
}

}  // namespace rt::resource
