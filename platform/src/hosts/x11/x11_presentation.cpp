// Presenting: the window's copy of its pixels, and sending it to the X
// server (for Present and to answer Expose).
#include "x11/x11_host.h"

#include <algorithm>

namespace rt::host::x11 {

void X11Host::Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
                      const RECT& dirty) {
  HostWindow* w = Find(window);
  if (!w || !pixels || width <= 0 || height <= 0) return;
  RECT area = dirty;
  if (w->width != width || w->height != height) {
    w->width = width;
    w->height = height;
    w->pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    area = RECT{0, 0, width, height};
  }
  int left = std::max<int>(0, area.left), top = std::max<int>(0, area.top);
  int right = std::min<int>(width, area.right), bottom = std::min<int>(height, area.bottom);
  if (right <= left || bottom <= top) return;
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * stride);
    std::copy(row + left, row + right, &w->pixels[static_cast<size_t>(y) * width + left]);
  }
  PutPixels(*w, left, top, right, bottom);
  XFlush(display_);
}

// Sends part of the window's copy to the X server. The copy's 0xAARRGGBB
// words are what a 24/32-bit TrueColor visual takes in a 32-bit ZPixmap.
void X11Host::PutPixels(HostWindow& w, int left, int top, int right, int bottom) {
  if (w.pixels.empty()) return;
  right = std::min(right, w.width);
  bottom = std::min(bottom, w.height);
  if (right <= left || bottom <= top) return;
  XImage* image = XCreateImage(display_, visual_, depth_, ZPixmap, 0, reinterpret_cast<char*>(w.pixels.data()),
                               w.width, w.height, 32, w.width * 4);
  if (!image) return;
  image->byte_order = LSBFirst;  // the words are in this machine's (little-endian) order
  XPutImage(display_, w.xid, gc_, image, left, top, left, top, right - left, bottom - top);
  image->data = nullptr;  // the buffer belongs to the copy
  XDestroyImage(image);
}

}  // namespace rt::host::x11
