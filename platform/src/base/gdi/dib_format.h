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

// Pixel x of a DIB row as an opaque ARGB word.
uint32_t DecodePixel(const uint8_t* row, int x, const DibLayout& layout);
// Writes an opaque pixel into a DIB row; paletted formats keep the current
// index when it already shows this colour, else take the nearest entry.
void EncodePixel(uint8_t* row, int x, uint32_t pixel, const DibLayout& layout, bool keepAlpha);

// Row `y` counted from the top of the picture.
inline int StorageRow(const DibLayout& layout, int y) { return layout.topDown ? y : layout.height - 1 - y; }

}  // namespace rt::gdi
