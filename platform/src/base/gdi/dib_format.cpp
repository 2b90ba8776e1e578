/*
 * Checks a BITMAPINFO once and reduces it to a DibLayout, which the pixel functions then rely on
 * without checking it again. A caller reads the layout first, then passes the start of a row and
 * an x within the layout's width. Paletted pixels go through the layout's colour table in both
 * directions, while deeper formats are packed straight from the colour channels.
 */
#include "gdi/dib_format.h"

#include <cstdlib>

namespace rt::gdi {

// Rounds the row up to whole 32-bit words: 3 pixels at 24 bpp are 72 bits, (72 + 31) / 32 gives 3
// words, so 12 bytes.
int DibStride(int width, int bitsPixel) { return ((width * bitsPixel + 31) / 32) * 4; }

bool ReadDibLayout(const BITMAPINFO* info, DibLayout* layout) {
  if (!info || !layout) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0) return false;
  // Beyond what a bitmap can hold here; also keeps the row arithmetic
  // (width x bits per pixel) far from overflowing.
  if (h.biWidth > kMaxDibSide || h.biHeight > kMaxDibSide || h.biHeight < -kMaxDibSide) return false;
  if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
  switch (h.biBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  layout->width = h.biWidth;
  layout->height = std::abs(h.biHeight);
  layout->bitsPixel = h.biBitCount;
  // The sign of biHeight survives only here, since height holds the absolute value.
  layout->topDown = h.biHeight < 0;
  layout->stride = DibStride(h.biWidth, h.biBitCount);
  layout->colorTable.clear();
  if (h.biBitCount <= 8) {
    // Zero biClrUsed means a full table, and larger counts are capped: at 4 bpp both 0 and 300
    // give 16.
    DWORD count = h.biClrUsed ? h.biClrUsed : (1u << h.biBitCount);
    if (count > (1u << h.biBitCount)) count = 1u << h.biBitCount;
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
    layout->colorTable.assign(table, table + count);
    // Short tables are padded with black, so every index a pixel can hold has an entry.
    layout->colorTable.resize(1u << h.biBitCount, RGBQUAD{0, 0, 0, 0});
  }
  return true;
}

namespace {

uint32_t FromQuad(const RGBQUAD& q) {
  return 0xFF000000u | (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

int IndexAt(const uint8_t* row, int x, int bpp) {
  switch (bpp) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (x % 2) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
    default: return row[x];
  }
}

void SetIndex(uint8_t* row, int x, int bpp, int index) {
  switch (bpp) {
    case 1: {
      uint8_t bit = uint8_t(0x80 >> (x % 8));
      row[x / 8] = index ? (row[x / 8] | bit) : (row[x / 8] & ~bit);
      break;
    }
    case 4:
      row[x / 2] = (x % 2) ? uint8_t((row[x / 2] & 0xF0) | (index & 0x0F))
                           : uint8_t((row[x / 2] & 0x0F) | ((index & 0x0F) << 4));
      break;
    default: row[x] = uint8_t(index);
  }
}

int Nearest(const std::vector<RGBQUAD>& table, uint32_t pixel) {
  int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < table.size(); ++i) {
    long dr = r - table[i].rgbRed, dg = g - table[i].rgbGreen, db = b - table[i].rgbBlue;
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index when distances tie.
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = int(i);
    }
  }
  return best;
}

}  // namespace

uint32_t DecodeIndexedPixel(const uint8_t* row, int x, const DibLayout& layout) {
  size_t i = size_t(IndexAt(row, x, layout.bitsPixel));
  return i < layout.colorTable.size() ? FromQuad(layout.colorTable[i]) : 0xFF000000u;
}

void EncodePixel(uint8_t* row, int x, uint32_t pixel, const DibLayout& layout, bool keepAlpha) {
  uint8_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  switch (layout.bitsPixel) {
    case 1:
    case 4:
    case 8: {
      if (layout.colorTable.empty()) return;
      size_t current = size_t(IndexAt(row, x, layout.bitsPixel));
      // A table may hold one colour twice; without this test a pixel using the later entry would
      // move to the earlier one.
      if (current < layout.colorTable.size() && (FromQuad(layout.colorTable[current]) & 0xFFFFFF) == (pixel & 0xFFFFFF))
        return;
      SetIndex(row, x, layout.bitsPixel, Nearest(layout.colorTable, pixel));
      break;
    }
    case 16: {
      // Keeps the top five bits of each channel: pure red becomes 0x7C00, stored as bytes 00 7C.
      uint16_t v = uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      row[x * 2] = uint8_t(v & 0xFF);
      row[x * 2 + 1] = uint8_t(v >> 8);
      break;
    }
    case 24:
      row[x * 3] = b;
      row[x * 3 + 1] = g;
      row[x * 3 + 2] = r;
      break;
    default:
      row[x * 4] = b;
      row[x * 4 + 1] = g;
      row[x * 4 + 2] = r;
      if (!keepAlpha) row[x * 4 + 3] = 0;
  }
}

}  // namespace rt::gdi
