// Pen strokes shared by LineTo, Polyline and the shape outlines.
#pragma once

#include "gdi/canvas.h"

namespace rt::gdi {

// The pen selected into the DC (black pen if it was deleted), or null for PS_NULL.
const PenObject* ActivePen(DeviceContext* dc);

// A line from `from` to `to` (logical), the end point excluded, as the
// platform draws it: horizontal and vertical cosmetic lines are exact
// pixel runs; PS_DOT alternates one pixel on, one off.
void StrokeLine(Canvas& canvas, DeviceContext* dc, const PenObject* pen, POINT from, POINT to);

}  // namespace rt::gdi
