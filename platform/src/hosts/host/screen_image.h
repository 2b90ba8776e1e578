// A plain 32-bit image of (part of) the screen, and the one operation the
// hosts need to build it: copying a window's pixels in at its position.
// The headless screen and the snapshot picture are both made this way.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace rt::host {

// Colour of the desktop behind the windows (opaque, 0xAARRGGBB).
constexpr uint32_t kDesktopColor = 0xFF3A6EA5;

struct ScreenImage {
  RECT area{};  // screen coordinates the image covers
  std::vector<uint32_t> pixels;  // row-major, (right-left) per row

  ScreenImage() = default;
  ScreenImage(const RECT& covered, uint32_t fill);
  int Width() const { return area.right - area.left; }
  int Height() const { return area.bottom - area.top; }
  int Stride() const { return Width() * 4; }

  // Copies `width` x `height` pixels (rows of `stride` bytes) so that the
  // source's top-left lands on `screenOrigin`, clipped to the image.
  // Window pixels are opaque; alpha is forced to 255.
  void Blit(POINT screenOrigin, const uint32_t* source, int width, int height, int stride);
  // The pixel at a screen position, or 0 outside the image.
  uint32_t At(int screenX, int screenY) const;
};

}  // namespace rt::host
