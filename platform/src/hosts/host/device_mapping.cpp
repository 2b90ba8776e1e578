/*
 * Scaling happens on offsets from a window's corner in the two mappings that take `shownAt`, so
 * their rounding does not depend on where the window stands.
 */
#include "host/device_mapping.h"

#include <algorithm>

namespace rt::host {

RECT DeviceRectOf(const RECT& logical, system::PixelScale scale) {
  POINT origin = scale.Point(POINT{logical.left, logical.top});
  // A side of zero or negative length counts as 1 before scaling, and the result is at least 1, so
  // left 5 and right 5 still give a visible column.
  int width = std::max(1, scale.Edge(std::max<int>(1, logical.right - logical.left)));
  int height = std::max(1, scale.Edge(std::max<int>(1, logical.bottom - logical.top)));
  return RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}

POINT LogicalPointIn(const RECT& logical, POINT shownAt, POINT device, system::PixelScale scale) {
  POINT inside = scale.PointOf(POINT{device.x - shownAt.x, device.y - shownAt.y});
  return POINT{logical.left + inside.x, logical.top + inside.y};
}

RECT DeviceRectIn(const RECT& logical, POINT shownAt, const RECT& inside, system::PixelScale scale) {
  RECT local = scale.Rect(RECT{inside.left - logical.left, inside.top - logical.top, inside.right - logical.left,
                               inside.bottom - logical.top});
  return RECT{shownAt.x + local.left, shownAt.y + local.top, shownAt.x + local.right, shownAt.y + local.bottom};
}

SIZE LogicalScreenOf(SIZE device, system::PixelScale scale) {
  // Maps the last pixel's index, then adds 1 to get a count: where 1919 maps to 959, a width of
  // 1920 gives 960.
  return SIZE{scale.PixelOf(device.cx - 1) + 1, scale.PixelOf(device.cy - 1) + 1};
}

}  // namespace rt::host
