// How logical pixels (the 96-per-inch pixels the program and the runtime
// work in) become device pixels (the display's own).
//
// Every logical edge lands on one device edge, rounded to the nearest:
// logical pixel p covers device pixels [Edge(p), Edge(p + 1)). Shapes that
// share an edge in logical pixels therefore share it in device pixels, with
// no gap and no overlap. At 2 each logical pixel is a 2x2 block; at 1.25
// four logical pixels take five device pixels, so a 1-pixel line is one or
// two device pixels wide depending on where it lies. At 1 both are the same.
#pragma once

#include <windows.h>

namespace rt::system {

struct PixelScale {
  constexpr PixelScale() = default;
  // Explicit: a dpi or a size must never become a scale by accident.
  explicit constexpr PixelScale(double deviceForLogical) : factor(deviceForLogical) {}

  double factor = 1.0;  // device pixels per logical pixel, at least 1

  // The scale of a display with `dpi` dots per inch (96 is 1). Displays
  // below 96 dpi are taken at 1: the program's pixels are never shrunk.
  static PixelScale ForDpi(int dpi);
  bool IsOne() const { return factor == 1.0; }
  // The display's dots per inch at this scale.
  int Dpi() const;

  // Device edge of a logical edge.
  int Edge(int logical) const;
  RECT Rect(const RECT& logical) const;
  POINT Point(POINT logical) const;
  // The logical pixel a device pixel belongs to: the p with
  // Edge(p) <= device < Edge(p + 1).
  int PixelOf(int device) const;
  POINT PointOf(POINT device) const;
  // The device pixel at the centre of logical pixel p: where a logical
  // pixel is read from (always inside its cell).
  int CentreOf(int logicalPixel) const;
  // Side of the device squares that a pattern of single logical pixels
  // (dotted focus frames) is drawn with: the scale rounded, at least 1,
  // so that dots stay even at fractional scales.
  int DotSize() const;
};

}  // namespace rt::system
