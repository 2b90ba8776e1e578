// Values of the display's X resource database (what xrdb loaded).
#include "x11/x11_host.h"

#include <X11/Xresource.h>

#include <cstdlib>
#include <cstring>

namespace rt::host::x11 {

int DpiFromResources(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (!resources) return 96;
  const char* found = std::strstr(resources, "Xft.dpi:");
  if (!found) return 96;
  double dpi = std::atof(found + std::strlen("Xft.dpi:"));
  return dpi >= 48 && dpi <= 480 ? static_cast<int>(dpi + 0.5) : 96;
}

}  // namespace rt::host::x11
