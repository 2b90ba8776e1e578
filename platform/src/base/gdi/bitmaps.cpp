// Bitmaps: device-dependent bitmaps (CreateBitmap, CreateCompatibleBitmap)
// and DIB sections, and the DIB calls (SetDIBits, GetDIBits,
// GetDIBColorTable).
//
// Not handled: compressed (RLE) DIBs, DIB_PAL_COLORS, file-mapped sections,
// 16-bpp masks other than 5-5-5; GetDIBits to 4/8 bpp only from a bitmap of
// that depth.
#include "gdi/bitmaps.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "gdi/dc.h"
#include "gdi/dib_format.h"
#include "gdi/surface_impl.h"

namespace rt::gdi {
namespace {

DibLayout LayoutOf(const BitmapObject& b) {
  DibLayout l;
  l.width = b.width;
  l.height = b.height;
  l.bitsPixel = b.bitsPixel;
  l.topDown = b.topDown;
  l.stride = b.rawStride;
  l.colorTable = b.colorTable;
  return l;
}

const std::vector<RGBQUAD>& MonoTable() {
  static const std::vector<RGBQUAD> table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  return table;
}

// Monochrome bitmaps hold only black and white: other colours drawn on
// them become the nearer of the two.
void ThresholdToMono(cairo_surface_t* s) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = PixelRow(s, y);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      int luminance = (((p >> 16) & 0xFF) * 30 + ((p >> 8) & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
      row[x] = luminance >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

std::unique_ptr<BitmapObject> MakeBitmap(int width, int height, int bitsPixel, system::PixelScale scale) {
  auto b = std::make_unique<BitmapObject>();
  b->width = width;
  b->height = height;
  b->bitsPixel = bitsPixel;
  b->scale = scale;
  // Device bitmaps start black, as the platform's do.
  b->surface = NewOpaqueSurface(DeviceLength(width, scale), DeviceLength(height, scale), 0xFF000000u);
  if (bitsPixel == 1) b->colorTable = MonoTable();
  return b;
}

uint32_t BitmapPixel(const BitmapObject* b, int x, int y) {
  if (b->scale.IsOne()) return PixelRow(b->surface, y)[x];
  int w = cairo_image_surface_get_width(b->surface), h = cairo_image_surface_get_height(b->surface);
  return PixelRow(b->surface, std::min(b->scale.CentreOf(y), h - 1))[std::min(b->scale.CentreOf(x), w - 1)];
}

void SetBitmapPixel(BitmapObject* b, int x, int y, uint32_t pixel) {
  if (b->scale.IsOne()) {
    PixelRow(b->surface, y)[x] = pixel;
    return;
  }
  int w = cairo_image_surface_get_width(b->surface), h = cairo_image_surface_get_height(b->surface);
  int right = std::min(b->scale.Edge(x + 1), w), bottom = std::min(b->scale.Edge(y + 1), h);
  for (int yy = b->scale.Edge(y); yy < bottom; ++yy) std::fill(PixelRow(b->surface, yy) + b->scale.Edge(x), PixelRow(b->surface, yy) + right, pixel);
}

void PullDibBits(BitmapObject* b) {
  if (!b || !b->isDib || b->rawBits.empty()) return;
  DibLayout layout = LayoutOf(*b);
  cairo_surface_flush(b->surface);
  for (int y = 0; y < b->height; ++y) {
    const uint8_t* raw = b->rawBits.data() + size_t(StorageRow(layout, y)) * layout.stride;
    uint32_t* row = PixelRow(b->surface, y);
    for (int x = 0; x < b->width; ++x) row[x] = DecodePixel(raw, x, layout);
  }
  cairo_surface_mark_dirty(b->surface);
}

void PushDibBits(BitmapObject* b) {
  if (!b) return;
  if (b->bitsPixel == 1) ThresholdToMono(b->surface);
  if (!b->isDib || b->rawBits.empty()) return;
  DibLayout layout = LayoutOf(*b);
  cairo_surface_flush(b->surface);
  for (int y = 0; y < b->height; ++y) {
    uint8_t* raw = b->rawBits.data() + size_t(StorageRow(layout, y)) * layout.stride;
    const uint32_t* row = PixelRow(b->surface, y);
    for (int x = 0; x < b->width; ++x) {
      if (DecodePixel(raw, x, layout) != row[x]) EncodePixel(raw, x, row[x], layout, true);
    }
  }
}

}  // namespace rt::gdi

using namespace rt::gdi;

namespace {

HBITMAP AddBitmap(std::unique_ptr<BitmapObject> b) { return reinterpret_cast<HBITMAP>(AddObject(std::move(b))); }

// Copies DIB rows [start, start + lines) (DIB row numbering: row 0 is the
// first row in memory order of a bottom-up DIB, i.e. the bottom) into the
// bitmap's surface.
int DecodeInto(BitmapObject* b, UINT start, UINT lines, const void* bits, const DibLayout& layout) {
  if (layout.width != b->width) return 0;
  const auto* src = static_cast<const uint8_t*>(bits);
  int done = 0;
  cairo_surface_flush(b->surface);
  for (UINT i = 0; i < lines; ++i) {
    int memoryRow = int(start + i);
    if (memoryRow >= layout.height) break;
    // Memory row -> picture row (from the top).
    int y = layout.topDown ? memoryRow : layout.height - 1 - memoryRow;
    if (y < 0 || y >= b->height) continue;
    const uint8_t* raw = src + size_t(i) * layout.stride;
    for (int x = 0; x < b->width; ++x) SetBitmapPixel(b, x, y, DecodePixel(raw, x, layout));
    ++done;
  }
  cairo_surface_mark_dirty(b->surface);
  return done;
}

}  // namespace

extern "C" {

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits) {
  if (width < 0 || height < 0 || planes != 1) return nullptr;
  if (width == 0 || height == 0) {
    width = height = 1;
    bitsPixel = 1;
  }
  if (bitsPixel != 1 && bitsPixel != 32 && bitsPixel != 24 && bitsPixel != 16 && bitsPixel != 8) return nullptr;
  auto b = MakeBitmap(width, height, int(bitsPixel));
  if (bits && bitsPixel == 1) {
    // Rows of device bitmaps are WORD aligned and top-down.
    int stride = ((width + 15) / 16) * 2;
    const auto* src = static_cast<const uint8_t*>(bits);
    cairo_surface_flush(b->surface);
    for (int y = 0; y < height; ++y) {
      uint32_t* row = PixelRow(b->surface, y);
      for (int x = 0; x < width; ++x) row[x] = ((src[y * stride + x / 8] >> (7 - x % 8)) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
    }
    cairo_surface_mark_dirty(b->surface);
  } else if (bits && bitsPixel == 32) {
    // Kept as top-down bits so that the alpha channel stays readable (icons).
    b->isDib = true;
    b->topDown = true;
    b->rawStride = width * 4;
    b->rawBits.assign(static_cast<const uint8_t*>(bits), static_cast<const uint8_t*>(bits) + size_t(width) * height * 4);
    PullDibBits(b.get());
  }
  return AddBitmap(std::move(b));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int width, int height) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) return CreateBitmap(1, 1, 1, 1, nullptr);
  int bpp = 32;
  // Compatible with a memory DC means: the format of its current bitmap
  // (a fresh memory DC holds a 1x1 monochrome one). A colour bitmap takes
  // the resolution of what the DC draws on, so that a buffer painted off
  // screen and copied to a window is as sharp as painting on the window.
  rt::system::PixelScale scale = TargetScale(dc);
  if (dc->isMemory) {
    if (BitmapObject* current = FindBitmap(dc->state.bitmap)) bpp = current->bitsPixel == 1 ? 1 : 32;
  }
  if (bpp == 1) scale = rt::system::PixelScale{};
  return AddBitmap(MakeBitmap(width, height, bpp, scale));
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                DWORD offset) {
  if (bits) *bits = nullptr;
  DibLayout layout;
  if (!ReadDibLayout(info, &layout) || section) return nullptr;
  auto b = MakeBitmap(layout.width, layout.height, layout.bitsPixel);
  b->isDib = true;
  b->isSection = true;
  b->topDown = layout.topDown;
  b->rawStride = layout.stride;
  b->colorTable = layout.colorTable;
  b->rawBits.assign(size_t(layout.stride) * layout.height, 0);
  PullDibBits(b.get());
  if (bits) *bits = b->rawBits.data();
  return AddBitmap(std::move(b));
}

int WINAPI SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                     UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  DibLayout layout;
  if (!b || !bits || !ReadDibLayout(info, &layout)) return 0;
  PullDibBits(b);
  int done = DecodeInto(b, start, lines, bits, layout);
  PushDibBits(b);
  return done;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (!bits && h.biBitCount == 0) {
    // Describe the bitmap.
    h.biWidth = b->width;
    h.biHeight = b->height;
    h.biPlanes = 1;
    h.biBitCount = WORD(b->bitsPixel);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(DibStride(b->width, b->bitsPixel) * b->height);
    h.biClrUsed = 0;
    return b->height;
  }
  if (h.biWidth <= 0) h.biWidth = b->width;
  if (h.biHeight == 0) h.biHeight = b->height;
  if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return 0;
  DibLayout out;
  out.width = h.biWidth;
  out.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  out.bitsPixel = h.biBitCount;
  out.topDown = h.biHeight < 0;
  out.stride = DibStride(out.width, out.bitsPixel);
  if (out.width != b->width || out.height != b->height) return 0;
  switch (out.bitsPixel) {
    case 1: out.colorTable = b->bitsPixel == 1 ? b->colorTable : MonoTable(); break;
    case 4:
    case 8:
      if (b->bitsPixel != out.bitsPixel || b->colorTable.empty()) return 0;
      out.colorTable = b->colorTable;
      break;
    case 16: case 24: case 32: break;
    default: return 0;
  }
  if (!out.colorTable.empty()) {
    std::memcpy(info->bmiColors, out.colorTable.data(), out.colorTable.size() * sizeof(RGBQUAD));
    h.biClrUsed = 0;
  }
  h.biSizeImage = DWORD(out.stride * out.height);
  if (!bits) return out.height;
  PullDibBits(b);
  auto* dst = static_cast<uint8_t*>(bits);
  // Same paletted format as the DIB's own bits: hand out the indices as stored.
  bool copyRaw = b->isDib && b->bitsPixel == out.bitsPixel && out.bitsPixel <= 8 && b->rawStride == out.stride;
  int done = 0;
  cairo_surface_flush(b->surface);
  for (UINT i = 0; i < lines; ++i) {
    int memoryRow = int(start + i);
    if (memoryRow >= out.height) break;
    int y = out.topDown ? memoryRow : out.height - 1 - memoryRow;
    uint8_t* raw = dst + size_t(i) * out.stride;
    if (copyRaw) {
      int srcRow = b->topDown ? y : b->height - 1 - y;
      std::memcpy(raw, b->rawBits.data() + size_t(srcRow) * b->rawStride, out.stride);
    } else {
      std::memset(raw, 0, out.stride);
      for (int x = 0; x < out.width; ++x) EncodePixel(raw, x, BitmapPixel(b, x, y), out, false);
      if (out.bitsPixel == 32 && b->isDib && b->bitsPixel == 32) {
        // Keep the alpha channel the caller stored.
        int srcRow = b->topDown ? y : b->height - 1 - y;
        const uint8_t* srcBits = b->rawBits.data() + size_t(srcRow) * b->rawStride;
        for (int x = 0; x < out.width; ++x) raw[x * 4 + 3] = srcBits[x * 4 + 3];
      }
    }
    ++done;
  }
  return done;
}

UINT WINAPI GetDIBColorTable(HDC hdc, UINT start, UINT entries, RGBQUAD* colors) {
  DeviceContext* dc = FindDC(hdc);
  BitmapObject* b = dc && dc->isMemory ? FindBitmap(dc->state.bitmap) : nullptr;
  if (!b || !b->isSection || b->colorTable.empty() || !colors || start >= b->colorTable.size()) return 0;
  UINT n = std::min<UINT>(entries, UINT(b->colorTable.size()) - start);
  std::memcpy(colors, b->colorTable.data() + start, n * sizeof(RGBQUAD));
  return n;
}

}  // extern "C"
