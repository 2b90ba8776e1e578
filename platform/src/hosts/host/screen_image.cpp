/*
 * Holds pixels relative to the corner of `area`, so writing and reading both subtract area.left
 * and area.top from screen coordinates. A later Blit overwrites an earlier one, so overlapping
 * windows appear in the order they are copied.
 */
#include "host/screen_image.h"

#include <algorithm>

namespace rt::host {

ScreenImage::ScreenImage(const RECT& covered, uint32_t fill) : area(covered) {
  // An inverted rectangle collapses to empty here, because a negative width cast to size_t would
  // request an enormous buffer.
  if (area.right < area.left) area.right = area.left;
  if (area.bottom < area.top) area.bottom = area.top;
  pixels.assign(static_cast<size_t>(Width()) * Height(), fill);
}

void ScreenImage::Blit(POINT screenOrigin, const uint32_t* source, int width, int height, int stride) {
  if (!source || width <= 0 || height <= 0) return;
  int left = std::max<int>(screenOrigin.x, area.left);
  int top = std::max<int>(screenOrigin.y, area.top);
  int right = std::min<int>(screenOrigin.x + width, area.right);
  int bottom = std::min<int>(screenOrigin.y + height, area.bottom);
  // For an image starting at x 0, a window 100 wide at x -10 fills columns 0 to 89 from source
  // column 10 on.
  for (int y = top; y < bottom; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source) +
                                                            static_cast<size_t>(y - screenOrigin.y) * stride);
    uint32_t* out = &pixels[static_cast<size_t>(y - area.top) * Width()];
    for (int x = left; x < right; ++x) out[x - area.left] = row[x - screenOrigin.x] | 0xFF000000u;
  }
}

uint32_t ScreenImage::At(int screenX, int screenY) const {
  if (screenX < area.left || screenX >= area.right || screenY < area.top || screenY >= area.bottom) return 0;
  return pixels[static_cast<size_t>(screenY - area.top) * Width() + (screenX - area.left)];
}

}  // namespace rt::host
