// Surfaces and the device contexts that draw on them: the bridge between
// the window manager (which owns one surface per top-level window) and the
// drawing module (the only code that touches cairo and pango).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "system/pixel_scale.h"

namespace rt::gdi {

// A pixel buffer of 32-bit premultiplied ARGB, `Width()` x `Height()`
// logical pixels held at device resolution: each logical pixel covers the
// device pixels its scale gives it (system/pixel_scale.h), so that drawing
// in logical coordinates comes out at the display's own resolution.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual int Width() const = 0;   // logical pixels
  virtual int Height() const = 0;
  virtual system::PixelScale Scale() const = 0;
  virtual int DeviceWidth() const = 0;  // device pixels
  virtual int DeviceHeight() const = 0;
  // Device pixels after all drawing so far has been flushed.
  virtual const uint32_t* Pixels(int* strideBytes) = 0;
};

std::unique_ptr<Surface> CreateSurface(int width, int height, system::PixelScale scale = {});
// Changes the (logical) size; the pixels that still fit are kept, new ones
// are white.
void ResizeSurface(Surface& surface, int width, int height);

// A device context for painting a window: logical (0,0) lands at `origin`
// (surface pixels) and drawing is limited to the union of `clip` (surface
// pixels; an empty list shows nothing). Released with ReleaseSurfaceDC
// (ReleaseDC/EndPaint call it).
HDC CreateSurfaceDC(Surface* surface, POINT origin, const std::vector<RECT>& clip);
void ReleaseSurfaceDC(HDC hdc);
bool IsSurfaceDC(HDC hdc);

// Writes a surface (or part of it) as a PNG file. False on failure.
bool WritePng(Surface& surface, const char* path);
bool WritePixelsPng(const uint32_t* pixels, int width, int height, int stride, const char* path);

// Number of live drawing objects (pens, brushes, fonts, bitmaps, DCs)
// created by the application, as GetGuiResources(GR_GDIOBJECTS) reports.
DWORD LiveObjectCount();

}  // namespace rt::gdi
