// xshot: a screenshot of an X display as a PNG file.
//
//   xshot [--window ID | --title TEXT] OUT.png
//
// Without an option the whole root window of $DISPLAY is taken. --window
// takes the screen area of the window with that id (decimal or 0x hex),
// --title the area of the first mapped window whose WM_NAME or
// _NET_WM_NAME equals TEXT. The pixels come from the root window, so what
// lies on top of the window (a popup menu) is in the picture too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: xshot [--window ID | --title TEXT] OUT.png\n");
  return 2;
}

std::string WindowTitle(Display* display, Window window) {
  Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!title.empty()) return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    std::string title = name;
    XFree(name);
    return title;
  }
  return "";
}

// Depth-first search below `parent` for a viewable window titled `title`.
Window FindByTitle(Display* display, Window parent, const std::string& title) {
  Window rootReturn, parentReturn, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &rootReturn, &parentReturn, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = count; i-- > 0 && !found;) {  // topmost first
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowTitle(display, children[i]) == title)
      found = children[i];
    else
      found = FindByTitle(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = nullptr;
  const char* windowId = nullptr;
  const char* title = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--window") && i + 1 < argc)
      windowId = argv[++i];
    else if (!std::strcmp(argv[i], "--title") && i + 1 < argc)
      title = argv[++i];
    else if (argv[i][0] == '-' && argv[i][1])
      return Usage();
    else if (!out)
      out = argv[i];
    else
      return Usage();
  }
  if (!out) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xshot: cannot open display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 1;
  }
  int screen = DefaultScreen(display);
  Window root = RootWindow(display, screen);
  int screenWidth = DisplayWidth(display, screen), screenHeight = DisplayHeight(display, screen);

  int x = 0, y = 0, width = screenWidth, height = screenHeight;
  Window target = 0;
  if (windowId) target = static_cast<Window>(std::strtoul(windowId, nullptr, 0));
  if (title) {
    target = FindByTitle(display, root, title);
    if (!target) {
      std::fprintf(stderr, "xshot: no window titled \"%s\"\n", title);
      return 1;
    }
  }
  if (target) {
    XWindowAttributes attributes;
    Window child;
    if (!XGetWindowAttributes(display, target, &attributes) ||
        !XTranslateCoordinates(display, target, root, 0, 0, &x, &y, &child)) {
      std::fprintf(stderr, "xshot: no window %s\n", windowId ? windowId : title);
      return 1;
    }
    width = attributes.width;
    height = attributes.height;
    // Clip to the screen: XGetImage fails on areas outside the root.
    if (x < 0) width += x, x = 0;
    if (y < 0) height += y, y = 0;
    if (x + width > screenWidth) width = screenWidth - x;
    if (y + height > screenHeight) height = screenHeight - y;
    if (width <= 0 || height <= 0) {
      std::fprintf(stderr, "xshot: the window is off the screen\n");
      return 1;
    }
  }

  XImage* image = XGetImage(display, root, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "xshot: cannot read the screen\n");
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  cairo_surface_flush(surface);
  // XGetPixel copes with every visual and byte order; the red/green/blue
  // masks say where each channel lives in the pixel value.
  unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
  int shifts[3], bits[3];
  for (int c = 0; c < 3; ++c) {
    shifts[c] = 0;
    bits[c] = 0;
    unsigned long m = masks[c];
    while (m && !(m & 1)) m >>= 1, ++shifts[c];
    while (m & 1) m >>= 1, ++bits[c];
  }
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<uint32_t*>(data + row * stride);
    for (int col = 0; col < width; ++col) {
      unsigned long pixel = XGetPixel(image, col, row);
      uint32_t rgb = 0;
      for (int c = 0; c < 3; ++c) {
        unsigned long value = (pixel & masks[c]) >> shifts[c];
        unsigned long max = bits[c] ? (1ul << bits[c]) - 1 : 1;
        rgb = (rgb << 8) | static_cast<uint32_t>(value * 255 / max);
      }
      line[col] = 0xFF000000u | rgb;
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, out);
  cairo_surface_destroy(surface);
  XDestroyImage(image);
  XCloseDisplay(display);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "xshot: cannot write %s: %s\n", out, cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
