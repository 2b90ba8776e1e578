// Reads a drawing description and renders it at any size.
//
//   # comment
//   canvas 48                         the drawing's own square size, in units
//   rect LEFT TOP RIGHT BOTTOM R G B  filled rectangle, right/bottom excluded
//   ellipse LEFT TOP RIGHT BOTTOM R G B  filled ellipse inside that box
//
// Later shapes cover earlier ones. A pixel takes the colour that most of its
// 4x4 samples see, and stays uncovered (transparent) when most samples miss
// every shape.
#pragma once

#include <string>
#include <vector>

#include "picture.h"

namespace resgen {

struct Shape {
  enum Kind { Rect, Ellipse } kind;
  double left, top, right, bottom;
  Rgb colour;
};

struct Drawing {
  double canvas = 0;
  std::vector<Shape> shapes;
};

bool ParseDrawing(const std::string& text, Drawing* drawing, std::string* error);
Picture RenderDrawing(const Drawing& drawing, int size);

}  // namespace resgen
