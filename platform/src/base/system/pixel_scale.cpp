#include "system/pixel_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rt::system {

PixelScale PixelScale::ForDpi(int dpi) { return PixelScale{std::max(1.0, dpi / 96.0)}; }

int PixelScale::Dpi() const { return static_cast<int>(std::lround(96.0 * factor)); }

namespace {

// A scaled coordinate back to an int: one beyond the int range stops at
// its end (converting it as it is would be undefined).
int ToInt(double value) { return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX))); }

}  // namespace

int PixelScale::Edge(int logical) const {
  if (IsOne()) return logical;
  return ToInt(std::floor(logical * factor + 0.5));
}

RECT PixelScale::Rect(const RECT& r) const { return RECT{Edge(r.left), Edge(r.top), Edge(r.right), Edge(r.bottom)}; }

POINT PixelScale::Point(POINT p) const { return POINT{Edge(p.x), Edge(p.y)}; }

int PixelScale::PixelOf(int device) const {
  if (IsOne()) return device;
  // A first guess from the division, then corrected against Edge itself so
  // that the two always agree whatever the floating-point rounding did.
  int p = ToInt(std::floor((device + 0.5) / factor));
  while (p > INT_MIN && Edge(p) > device) --p;
  while (p < INT_MAX && Edge(p + 1) <= device) ++p;
  return p;
}

POINT PixelScale::PointOf(POINT device) const { return POINT{PixelOf(device.x), PixelOf(device.y)}; }

int PixelScale::CentreOf(int p) const {
  if (IsOne()) return p;
  return ToInt(std::floor((p + 0.5) * factor));
}

int PixelScale::DotSize() const { return std::max(1, static_cast<int>(std::lround(factor))); }

}  // namespace rt::system
