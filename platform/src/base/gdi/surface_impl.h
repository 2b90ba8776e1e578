// The one Surface implementation: a cairo image surface at device size.
#pragma once

#include <cairo.h>

#include "gdi/surface.h"

namespace rt::gdi {

// A window's surface. A window larger than the limits allow draws into the
// largest surface that can be made, its top-left part; what lies beyond
// it stays unpainted. Width() and Height() are the surface's own
// (logical) size, which is then smaller than the window's.
class CairoSurface : public Surface {
 public:
  CairoSurface(int width, int height, system::PixelScale scale);
  ~CairoSurface() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  system::PixelScale Scale() const override { return scale_; }
  int DeviceWidth() const override;
  int DeviceHeight() const override;
  const uint32_t* Pixels(int* strideBytes) override;
  cairo_surface_t* Cairo() const { return surface_; }
  void Resize(int width, int height);

 private:
  // Makes the surface for a window of that (logical) size, shrinking the
  // size until one can be made; sets width_ and height_ to what was made.
  cairo_surface_t* MakeFitting(int width, int height);

  int width_ = 1;
  int height_ = 1;
  system::PixelScale scale_;
  cairo_surface_t* surface_ = nullptr;
};

// cairo makes image surfaces of at most this many pixels a side.
constexpr int kMaxSurfaceSide = 32767;
// The most pixels one surface or bitmap may hold (128 MiB): more than an
// 8K screen shows, so a window that large keeps every pixel a screen
// could present, while a hostile size cannot exhaust the memory.
constexpr long long kMaxSurfacePixels = 1LL << 25;

// Whether a surface of this size (both sides >= 1) is within the limits.
bool SurfaceSizeFits(int width, int height);

// A new opaque image surface filled with `fill` (at least 1x1); null when
// the size is beyond the limits or the memory cannot be had.
cairo_surface_t* NewOpaqueSurface(int width, int height, uint32_t fill = 0xFFFFFFFF);
// Device size of `logical` pixels at `scale` (at least 1).
int DeviceLength(int logical, system::PixelScale scale);

// Direct pixel access: premultiplied ARGB words, row by row.
inline uint32_t* PixelRow(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// COLORREF <-> opaque pixel.
inline uint32_t PixelFromColor(COLORREF c) {
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ColorFromPixel(uint32_t p) {
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

}  // namespace rt::gdi
