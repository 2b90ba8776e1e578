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
//
// The cairo context is made when it is first asked for. Until then
// FillRect writes the pixels itself: a solid rectangle on whole device
// pixels inside clip rectangles is exactly what cairo would fill, at a
// fraction of the cost (fills are most of what the controls draw).
#pragma once

#include <cairo.h>

#include <vector>

#include "gdi/dc.h"

namespace rt::gdi {

class Canvas {
 public:
  explicit Canvas(DeviceContext* dc);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Whether anything can be drawn (a target, and a clip that is not empty).
  bool ok() const { return target_ != nullptr; }
  // The context; drawing through it may change its clip and state, so
  // from then on FillRect draws through it too.
  cairo_t* cr();
  // Fills a logical rectangle with a colour, pixel-exact.
  void FillRect(const RECT& logical, COLORREF color);
  // The part of a logical rectangle that can show: inside the clip's
  // bounds. cairo keeps coordinates in 24.8 fixed point, so a rectangle
  // is cut down to this before it reaches cairo; any int rectangle works.
  RECT Visible(const RECT& logical) const;
  // Adds the visible part of a logical rectangle to the path.
  void AddRectangle(const RECT& logical);
  system::PixelScale Scale() const { return scale_; }

 private:
  void FillDirect(const RECT& device, COLORREF color);

  DeviceContext* dc_;
  cairo_surface_t* target_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::vector<RECT> clip_;  // device pixels
  system::PixelScale scale_;
  RECT bounds_{};   // the clip's bounding box, target pixels
  POINT offset_{};  // logical -> target pixels
  bool changed_ = false;  // pixels written directly
};

void SetSourceColor(cairo_t* cr, COLORREF color);

}  // namespace rt::gdi
