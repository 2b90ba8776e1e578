// Device positions (the X server's) and logical ones (the runtime's): the
// screen's logical size, event positions, and where a part of a window is
// shown.
#include "x11/x11_host.h"

#include "host/device_mapping.h"

namespace rt::host::x11 {

SIZE X11Host::ScreenSize() const {
  return LogicalScreenOf(SIZE{DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)}, scale_);
}

POINT X11Host::ToLogical(POINT device, ::Window xid) const {
  auto inside = [&](const HostWindow& w) {
    return device.x >= w.shown.left && device.x < w.shown.right && device.y >= w.shown.top &&
           device.y < w.shown.bottom;
  };
  auto through = [&](const HostWindow& w) {
    return LogicalPointIn(w.rect, POINT{w.shown.left, w.shown.top}, device, scale_);
  };
  auto own = windows_.find(xid);
  if (own != windows_.end() && inside(own->second)) return through(own->second);
  for (const auto& entry : windows_)
    if (entry.second.mapped && inside(entry.second)) return through(entry.second);
  return scale_.PointOf(device);
}

RECT X11Host::DeviceRectOnScreen(uint64_t window, const RECT& logical) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) return scale_.Rect(logical);
  const HostWindow& w = it->second;
  return DeviceRectIn(w.rect, POINT{w.shown.left, w.shown.top}, logical, scale_);
}

}  // namespace rt::host::x11
