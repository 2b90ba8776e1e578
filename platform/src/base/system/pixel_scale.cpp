#include "system/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace rt::system {

PixelScale PixelScale::ForDpi(int dpi) { return PixelScale{std::max(1.0, dpi / 96.0)}; }

int PixelScale::Dpi() const { return static_cast<int>(std::lround(96.0 * factor)); }

int PixelScale::Edge(int logical) const {
  if (IsOne()) return logical;
  return static_cast<int>(std::floor(logical * factor + 0.5));
}

RECT PixelScale::Rect(const RECT& r) const { return RECT{Edge(r.left), Edge(r.top), Edge(r.right), Edge(r.bottom)}; }

POINT PixelScale::Point(POINT p) const { return POINT{Edge(p.x), Edge(p.y)}; }

int PixelScale::PixelOf(int device) const {
  if (IsOne()) return device;
  // A first guess from the division, then corrected against Edge itself so
  // that the two always agree whatever the floating-point rounding did.
  int p = static_cast<int>(std::floor((device + 0.5) / factor));
  while (Edge(p) > device) --p;
  while (Edge(p + 1) <= device) ++p;
  return p;
}

POINT PixelScale::PointOf(POINT device) const { return POINT{PixelOf(device.x), PixelOf(device.y)}; }

int PixelScale::CentreOf(int p) const {
  if (IsOne()) return p;
  return static_cast<int>(std::floor((p + 0.5) * factor));
}

int PixelScale::DotSize() const { return std::max(1, static_cast<int>(std::lround(factor))); }

}  // namespace rt::system
