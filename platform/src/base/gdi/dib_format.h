// Conversion between device-independent bitmap rows (1, 4, 8, 16, 24 and
// 32 bits per pixel, bottom-up or top-down) and opaque 32-bit pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace rt::gdi {

struct DibLayout {
  int width = 0;
  int height = 0;  // always positive
  int bitsPixel = 0;
  bool topDown = false;
  int stride = 0;  // bytes per row, DWORD aligned
  std::vector<RGBQUAD> colorTable;
};

// The widest and tallest DIB a bitmap is made from (cairo's limit).
constexpr int kMaxDibSide = 32767;

// Reads the layout from a BITMAPINFO; false for formats not supported
// (compressed, or an unknown depth) and for sizes beyond kMaxDibSide.
bool ReadDibLayout(const BITMAPINFO* info, DibLayout* layout);
int DibStride(int width, int bitsPixel);

// Pixel x of a paletted (1, 4, 8 bpp) row as an opaque ARGB word.
uint32_t DecodeIndexedPixel(const uint8_t* row, int x, const DibLayout& layout);

// Pixel x of a DIB row as an opaque ARGB word (inline: loops over whole
// rows run once per pixel).
inline uint32_t DecodePixel(const uint8_t* row, int x, const DibLayout& layout) {
  switch (layout.bitsPixel) {
    case 1:
    case 4:
    case 8:
      return DecodeIndexedPixel(row, x, layout);
    case 16: {
      uint16_t v = uint16_t(row[x * 2] | (row[x * 2 + 1] << 8));  // 5-5-5
      uint32_t r = (v >> 10) & 0x1F, g = (v >> 5) & 0x1F, b = v & 0x1F;
      return 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
    }
    case 24: {
      const uint8_t* p = row + x * 3;
      return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    default: {
      const uint8_t* p = row + x * 4;
      return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
  }
}
// Writes an opaque pixel into a DIB row; paletted formats keep the current
// index when it already shows this colour, else take the nearest entry.
void EncodePixel(uint8_t* row, int x, uint32_t pixel, const DibLayout& layout, bool keepAlpha);

// Row `y` counted from the top of the picture.
inline int StorageRow(const DibLayout& layout, int y) { return layout.topDown ? y : layout.height - 1 - y; }

}  // namespace rt::gdi
