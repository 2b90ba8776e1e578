/*
 * Converts an icon's cairo image, whose colours are premultiplied by alpha, into tightly packed
 * straight pixels in the caller's vector. All checks come before the first write, so on failure
 * the outputs keep their old values.
 */
#include "gdi/icon_pixels.h"

#include "gdi/objects.h"

#include <cairo.h>

namespace rt::gdi {

bool IconPixels(HICON handle, int* width, int* height, std::vector<uint32_t>* pixels) {
  IconObject* icon = FindIcon(handle);
  if (!icon || !icon->image || icon->width <= 0 || icon->height <= 0) return false;
  // Drawing still pending in cairo must reach memory before the pixels are read directly.
  cairo_surface_flush(icon->image);
  const unsigned char* data = cairo_image_surface_get_data(icon->image);
  int stride = cairo_image_surface_get_stride(icon->image);
  if (!data) return false;
  *width = icon->width;
  *height = icon->height;
  pixels->resize(static_cast<size_t>(icon->width) * icon->height);
  for (int y = 0; y < icon->height; ++y) {
    // The stride counts bytes and may exceed width * 4, so rows are stepped in bytes before the
    // cast.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < icon->width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0xFF || a == 0) {  // opaque or clear: nothing to divide
        (*pixels)[static_cast<size_t>(y) * icon->width + x] = a ? p : 0;
        continue;
      }
      auto channel = [&](int shift) -> uint32_t {
        uint32_t c = (p >> shift) & 0xFF;
        // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return a ? (c * 255 + a / 2) / a : 0;
      };
      (*pixels)[static_cast<size_t>(y) * icon->width + x] =
          a ? (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0) : 0;
    }
  }
  return true;
}

}  // namespace rt::gdi
