// A white surface with a device context on it, for drawing tests that
// need no windows.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gdi/surface.h"

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(64, 48); }
  void TearDown() override { Close(); }

  // A DC on a new surface; by default logical (0,0) is the surface's
  // top-left and the whole surface may be painted.
  void Open(int width, int height) { Open(width, height, POINT{0, 0}, {RECT{0, 0, width, height}}); }
  void Open(int width, int height, POINT origin, const std::vector<RECT>& clip) {
    Close();
    surface_ = rt::gdi::CreateSurface(width, height);
    hdc_ = rt::gdi::CreateSurfaceDC(surface_.get(), origin, clip);
  }
  void Close() {
    if (hdc_) rt::gdi::ReleaseSurfaceDC(hdc_);
    hdc_ = nullptr;
  }

  // The surface pixel as a COLORREF.
  COLORREF Pixel(int x, int y) {
    int stride = 0;
    const uint32_t* p = surface_->Pixels(&stride);
    uint32_t v = p[y * (stride / 4) + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  // Pixels of row y (or column x) that differ from white, as a string of
  // '#' and '.', for readable failure messages.
  std::string Row(int y, int from, int to) {
    std::string s;
    for (int x = from; x < to; ++x) s += Pixel(x, y) == RGB(255, 255, 255) ? '.' : '#';
    return s;
  }
  std::string Column(int x, int from, int to) {
    std::string s;
    for (int y = from; y < to; ++y) s += Pixel(x, y) == RGB(255, 255, 255) ? '.' : '#';
    return s;
  }
  // Bounding box of the non-white pixels (empty when none).
  RECT InkBox() {
    RECT box{surface_->Width(), surface_->Height(), 0, 0};
    for (int y = 0; y < surface_->Height(); ++y)
      for (int x = 0; x < surface_->Width(); ++x)
        if (Pixel(x, y) != RGB(255, 255, 255)) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    if (box.right == 0) box = RECT{0, 0, 0, 0};
    return box;
  }

  std::unique_ptr<rt::gdi::Surface> surface_;
  HDC hdc_ = nullptr;
};

// A solid brush that is deleted at the end of the scope.
class ScopedBrush {
 public:
  explicit ScopedBrush(COLORREF c) : brush_(CreateSolidBrush(c)) {}
  ~ScopedBrush() { DeleteObject(brush_); }
  operator HBRUSH() const { return brush_; }

 private:
  HBRUSH brush_;
};
