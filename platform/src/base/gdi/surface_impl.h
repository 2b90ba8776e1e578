// The one Surface implementation: a cairo image surface at device size.
#pragma once

#include <cairo.h>

#include "gdi/surface.h"

namespace rt::gdi {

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
  int width_;
  int height_;
  system::PixelScale scale_;
  cairo_surface_t* surface_;
};

// A new opaque white image surface (at least 1x1).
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
