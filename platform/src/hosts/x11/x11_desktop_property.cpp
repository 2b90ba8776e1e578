// String properties of the root window, which desktop services publish
// for every program on the display (the accessibility bus's address in
// AT_SPI_BUS, say).
#include "x11/x11_host.h"

namespace rt::host::x11 {

std::string X11Host::DesktopProperty(const char* name) {
  // An atom nobody interned names no property: one round trip, and the
  // server is left without a new atom.
  Atom atom = XInternAtom(display_, name, True);
  if (atom == 0) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(display_, root_, atom, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    value.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return value;
}

}  // namespace rt::host::x11
