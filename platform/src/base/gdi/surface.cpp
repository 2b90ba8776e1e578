// Window surfaces and PNG output.
#include "gdi/surface_impl.h"

#include <algorithm>
#include <cstring>

namespace rt::gdi {

bool SurfaceSizeFits(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide &&
         static_cast<long long>(width) * height <= kMaxSurfacePixels;
}

cairo_surface_t* NewOpaqueSurface(int width, int height, uint32_t fill) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!SurfaceSizeFits(width, height)) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Out of memory, cairo hands back an error surface without pixels.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || !cairo_image_surface_get_data(s)) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  for (int y = 0; y < height; ++y) std::fill_n(PixelRow(s, y), width, fill);
  cairo_surface_mark_dirty(s);
  return s;
}

int DeviceLength(int logical, system::PixelScale scale) { return std::max(1, scale.Edge(std::max(logical, 1))); }

CairoSurface::CairoSurface(int width, int height, system::PixelScale scale)
    : scale_(scale), surface_(MakeFitting(width, height)) {}

cairo_surface_t* CairoSurface::MakeFitting(int width, int height) {
  width = std::clamp(width, 1, kMaxSurfaceSide);
  height = std::clamp(height, 1, kMaxSurfaceSide);
  for (;;) {
    int deviceWidth = DeviceLength(width, scale_), deviceHeight = DeviceLength(height, scale_);
    if (SurfaceSizeFits(deviceWidth, deviceHeight)) {
      if (cairo_surface_t* s = NewOpaqueSurface(deviceWidth, deviceHeight)) {
        width_ = width;
        height_ = height;
        return s;
      }
      // No memory for this size: fall through and try a smaller one.
      if (width == 1 && height == 1) break;
    }
    // Halve the longer side, so that the top-left part stays as square as
    // the screen that might show it.
    if (width >= height)
      width = std::max(1, width / 2);
    else
      height = std::max(1, height / 2);
  }
  // Not even one pixel: a surface in the error state, which cairo accepts
  // everywhere and draws nothing on.
  width_ = height_ = 0;
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
}

int CairoSurface::DeviceWidth() const { return cairo_image_surface_get_width(surface_); }
int CairoSurface::DeviceHeight() const { return cairo_image_surface_get_height(surface_); }

CairoSurface::~CairoSurface() { cairo_surface_destroy(surface_); }

const uint32_t* CairoSurface::Pixels(int* strideBytes) {
  cairo_surface_flush(surface_);
  if (strideBytes) *strideBytes = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

void CairoSurface::Resize(int width, int height) {
  int oldWidth = width_, oldHeight = height_;
  int oldDeviceWidth = DeviceWidth(), oldDeviceHeight = DeviceHeight();
  cairo_surface_t* old = surface_;
  if (std::clamp(width, 1, kMaxSurfaceSide) == oldWidth && std::clamp(height, 1, kMaxSurfaceSide) == oldHeight) return;
  cairo_surface_t* next = MakeFitting(width, height);
  if (width_ == oldWidth && height_ == oldHeight) {
    // Shrunk to the size it already has: keep the old pixels.
    cairo_surface_destroy(next);
    return;
  }
  if (cairo_image_surface_get_data(next) && cairo_image_surface_get_data(old)) {
    cairo_surface_flush(old);
    int keepW = std::min(cairo_image_surface_get_width(next), oldDeviceWidth);
    int keepH = std::min(cairo_image_surface_get_height(next), oldDeviceHeight);
    for (int y = 0; y < keepH; ++y) std::memcpy(PixelRow(next, y), PixelRow(old, y), size_t(keepW) * 4);
    cairo_surface_mark_dirty(next);
  }
  cairo_surface_destroy(old);
  surface_ = next;
}

std::unique_ptr<Surface> CreateSurface(int width, int height, system::PixelScale scale) {
  return std::make_unique<CairoSurface>(width, height, scale);
}

void ResizeSurface(Surface& surface, int width, int height) {
  if (auto* s = dynamic_cast<CairoSurface*>(&surface)) s->Resize(width, height);
}

bool WritePng(Surface& surface, const char* path) {
  auto* s = dynamic_cast<CairoSurface*>(&surface);
  if (!s || !path) return false;
  cairo_surface_flush(s->Cairo());
  return cairo_surface_write_to_png(s->Cairo(), path) == CAIRO_STATUS_SUCCESS;
}

bool WritePixelsPng(const uint32_t* pixels, int width, int height, int stride, const char* path) {
  if (!pixels || !path || width <= 0 || height <= 0 || stride / 4 < width) return false;
  cairo_surface_t* s = NewOpaqueSurface(width, height);
  if (!s) return false;
  cairo_surface_flush(s);
  const auto* src = reinterpret_cast<const uint8_t*>(pixels);
  for (int y = 0; y < height; ++y) std::memcpy(PixelRow(s, y), src + size_t(y) * stride, size_t(width) * 4);
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace rt::gdi
