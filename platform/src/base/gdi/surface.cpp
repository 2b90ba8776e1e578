// Window surfaces and PNG output.
#include "gdi/surface_impl.h"

#include <algorithm>
#include <cstring>

namespace rt::gdi {

// Pixels are written directly, so cairo needs the flush before and the dirty mark after. Filling
// goes row by row through PixelRow because the stride, not the width, separates rows.
cairo_surface_t* NewOpaqueSurface(int width, int height, uint32_t fill) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(s);
  for (int y = 0; y < height; ++y) std::fill_n(PixelRow(s, y), width, fill);
  cairo_surface_mark_dirty(s);
  return s;
}

// The inner limit keeps a zero or negative length out of the scaling; the outer one covers a
// scaled result below 1.
int DeviceLength(int logical, system::PixelScale scale) { return std::max(1, scale.Edge(std::max(logical, 1))); }

// The raw sizes can go to DeviceLength because it applies the same lower limit of 1 as width_ and
// height_.
CairoSurface::CairoSurface(int width, int height, system::PixelScale scale)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(scale),
      surface_(NewOpaqueSurface(DeviceLength(width, scale), DeviceLength(height, scale))) {}

int CairoSurface::DeviceWidth() const { return cairo_image_surface_get_width(surface_); }
int CairoSurface::DeviceHeight() const { return cairo_image_surface_get_height(surface_); }

CairoSurface::~CairoSurface() { cairo_surface_destroy(surface_); }

// The pointer refers to the surface's own memory, so it must not be used after a Resize that
// changes the size or after the surface is destroyed. `strideBytes` may be null.
const uint32_t* CairoSurface::Pixels(int* strideBytes) {
  cairo_surface_flush(surface_);
  if (strideBytes) *strideBytes = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

void CairoSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after the limit is applied, so asking for 0x0 on a 1x1 surface changes nothing and
  // earlier Pixels pointers stay valid.
  if (width == width_ && height == height_) return;
  cairo_surface_t* next = NewOpaqueSurface(DeviceLength(width, scale_), DeviceLength(height, scale_));
  cairo_surface_flush(surface_);
  // The overlap is measured in device pixels. With one device pixel per logical pixel, going from
  // 100x50 to 80x60 keeps 80x50, and the ten new rows stay white from NewOpaqueSurface.
  int keepW = std::min(cairo_image_surface_get_width(next), DeviceWidth());
  int keepH = std::min(cairo_image_surface_get_height(next), DeviceHeight());
  for (int y = 0; y < keepH; ++y) std::memcpy(PixelRow(next, y), PixelRow(surface_, y), keepW * 4);
  cairo_surface_mark_dirty(next);
  // The old surface can go only now that its rows have been copied.
  cairo_surface_destroy(surface_);
  surface_ = next;
  width_ = width;
  height_ = height;
}

std::unique_ptr<Surface> CreateSurface(int width, int height, system::PixelScale scale) {
  return std::make_unique<CairoSurface>(width, height, scale);
}

void ResizeSurface(Surface& surface, int width, int height) {
  // A Surface of any other class is left as it is.
  if (auto* s = dynamic_cast<CairoSurface*>(&surface)) s->Resize(width, height);
}

bool WritePng(Surface& surface, const char* path) {
  auto* s = dynamic_cast<CairoSurface*>(&surface);
  if (!s || !path) return false;
  cairo_surface_flush(s->Cairo());
  return cairo_surface_write_to_png(s->Cairo(), path) == CAIRO_STATUS_SUCCESS;
}

bool WritePixelsPng(const uint32_t* pixels, int width, int height, int stride, const char* path) {
  // The stride is in bytes and may exceed the row, but not fall short of it.
  if (!pixels || !path || width <= 0 || height <= 0 || stride < width * 4) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(s);
  const auto* src = reinterpret_cast<const uint8_t*>(pixels);
  // Offsets are counted in bytes, hence the byte pointer. With width 3 and stride 16, each row
  // copies 12 bytes, starting at 0, 16, 32 and so on.
  for (int y = 0; y < height; ++y) std::memcpy(PixelRow(s, y), src + y * stride, width * 4);
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace rt::gdi
