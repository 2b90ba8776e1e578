// A white drawing surface of a logical size held at a scale (device pixels
// per logical pixel), as a window's surface is at a display of 96 * scale
// dpi, with a DC on all of it. For the test areas that link the base tier.
#pragma once

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gdi/surface.h"
#include "system/pixel_scale.h"

namespace test_support {

class ScaledCanvas {
 public:
  ScaledCanvas(int width, int height, double scale)
      : surface_(rt::gdi::CreateSurface(width, height, rt::system::PixelScale{scale})),
        dc_(rt::gdi::CreateSurfaceDC(surface_.get(), POINT{0, 0}, {RECT{0, 0, width, height}})) {}
  ~ScaledCanvas() { rt::gdi::ReleaseSurfaceDC(dc_); }
  HDC dc() const { return dc_; }
  int DeviceWidth() const { return surface_->DeviceWidth(); }
  int DeviceHeight() const { return surface_->DeviceHeight(); }
  COLORREF Pixel(int x, int y) const {
    int stride = 0;
    const uint32_t* p = surface_->Pixels(&stride);
    uint32_t v = p[y * (stride / 4) + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  std::vector<COLORREF> All() const {
    std::vector<COLORREF> all;
    for (int y = 0; y < DeviceHeight(); ++y)
      for (int x = 0; x < DeviceWidth(); ++x) all.push_back(Pixel(x, y));
    return all;
  }
  // Device bounding box of the pixels that are not white.
  RECT InkBox() const {
    RECT box{DeviceWidth(), DeviceHeight(), 0, 0};
    for (int y = 0; y < DeviceHeight(); ++y)
      for (int x = 0; x < DeviceWidth(); ++x)
        if (Pixel(x, y) != RGB(255, 255, 255)) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }

 private:
  std::unique_ptr<rt::gdi::Surface> surface_;
  HDC dc_;
};

}  // namespace test_support
