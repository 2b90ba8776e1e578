// Presenting: sending a window's pixels to the X server. They are sent
// from the caller's buffer (the window's surface) as they are: the 0xAARRGGBB
// words are what a 24/32-bit TrueColor visual takes in a 32-bit ZPixmap.
// No copy is kept; Expose is answered by presenting the surface again.
#include "x11/x11_host.h"

#include <algorithm>

namespace rt::host::x11 {

void X11Host::Present(uint64_t window, const uint32_t* pixels, int width, int height, int stride,
                      const RECT& dirty) {
  HostWindow* w = Find(window);
  if (!w || !pixels || width <= 0 || height <= 0) return;
  int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
  int right = std::min<int>(width, dirty.right), bottom = std::min<int>(height, dirty.bottom);
  if (right <= left || bottom <= top) return;
  XImage* image = XCreateImage(display_, visual_, depth_, ZPixmap, 0,
                               const_cast<char*>(reinterpret_cast<const char*>(pixels)), width, height, 32, stride);
  if (!image) return;
  image->byte_order = LSBFirst;  // the words are in this machine's (little-endian) order
  XPutImage(display_, w->xid, gc_, image, left, top, left, top, right - left, bottom - top);
  image->data = nullptr;  // the pixels are the caller's
  XDestroyImage(image);
  XFlush(display_);
}

}  // namespace rt::host::x11
