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
// packed colour otherwise.
uint32_t PixelValue(const uint8_t* row, int x, int bitsPixel);
void SetPixelValue(uint8_t* row, int x, int bitsPixel, uint32_t value);
// The colour of a pixel as RGB (COLORREF order).
COLORREF PixelColour(const DibView& dib, const uint8_t* row, int x);

}  // namespace rt::resource
