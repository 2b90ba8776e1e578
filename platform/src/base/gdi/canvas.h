// A cairo context on a DC's target with the DC's clip and origin applied;
// one per drawing call. Rectangles and lines are drawn without
// antialiasing so integer coordinates give exact pixels.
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

 private:
  DeviceContext* dc_;
  cairo_t* cr_ = nullptr;
};

void SetSourceColor(cairo_t* cr, COLORREF color);

}  // namespace rt::gdi
