// A cairo context on a DC's target with the DC's clip and origin applied;
// one per drawing call. Rectangles and lines are drawn without
// antialiasing so integer coordinates give exact pixels.
//
// On a target held at a display's resolution the context maps target
// pixels to device pixels (the target's scale), so text, curves and
// images drawn through it come out at device resolution. The clip and
// FillRect snap to the device edges of their logical edges
// (system/pixel_scale.h), as the blits do, so fills, lines and copies meet
// without seams.
#pragma once

#include <cairo.h>

#include "gdi/dc.h"

namespace rt::gdi {

class Canvas {
 public:
  explicit Canvas(DeviceContext* dc);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return cr_ != nullptr; }
  cairo_t* cr() const { return cr_; }
  // Fills a logical rectangle with a colour, pixel-exact.
  void FillRect(const RECT& logical, COLORREF color);
  system::PixelScale Scale() const { return scale_; }

 private:
  DeviceContext* dc_;
  cairo_t* cr_ = nullptr;
  system::PixelScale scale_;
  POINT offset_{};  // logical -> target pixels
};

void SetSourceColor(cairo_t* cr, COLORREF color);

}  // namespace rt::gdi
