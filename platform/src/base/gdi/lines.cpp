/*
 * Draws straight pen strokes onto a Canvas. ActivePen turns the DC's selected handle into a pen or
 * null, and StrokeLine draws nothing for null, so a caller can pass the result straight on.
 * One-pixel horizontal and vertical lines become filled rectangles; other lines are stroked by
 * cairo.
 */
#include "gdi/lines.h"

#include <algorithm>
#include <cstdlib>

namespace rt::gdi {

const PenObject* ActivePen(DeviceContext* dc) {
  const PenObject* pen = FindPen(dc->state.pen);
  if (!pen) pen = FindPen(GetStockObject(BLACK_PEN));
  return (pen && pen->pen.lopnStyle == PS_NULL) ? nullptr : pen;
}

namespace {

// On/off run lengths of the styled pens, in pixels.
bool DashPattern(UINT style, int* on, int* off) {
  switch (style) {
    case PS_DOT: *on = 1; *off = 1; return true;
    case PS_DASH: *on = 6; *off = 2; return true;
    default: return false;
  }
}

}  // namespace

void StrokeLine(Canvas& canvas, DeviceContext* dc, const PenObject* pen, POINT from, POINT to) {
  if (!canvas.ok() || !pen || (from.x == to.x && from.y == to.y)) return;
  COLORREF color = PenColor(dc, pen);
  int width = std::max<int>(1, pen->pen.lopnWidth.x);
  int on = 0, off = 0;
  // Only one-pixel pens are dashed; a wider PS_DOT or PS_DASH pen draws a solid line.
  bool dashed = DashPattern(pen->pen.lopnStyle, &on, &off) && width == 1;
  if (width == 1 && (from.x == to.x || from.y == to.y)) {
    // Pixel runs; the direction decides which end is left out.
    int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i < length;) {
      // PS_DASH from x = 10 to 20: the first run covers 10 to 15, the next starts at 18 and is cut
      // to 2 pixels, 18 and 19.
      int run = dashed ? std::min(on, length - i) : length;
      int x = from.x + dx * i, y = from.y + dy * i;
      int x2 = x + dx * (run - 1), y2 = y + dy * (run - 1);
      canvas.FillRect(RECT{std::min(x, x2), std::min(y, y2), std::max(x, x2) + 1, std::max(y, y2) + 1}, color);
      i += run + (dashed ? off : 0);
    }
    return;
  }
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  SetSourceColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  if (dashed) {
    double dashes[2] = {double(on), double(off)};
    cairo_set_dash(cr, dashes, 2, 0);
  }
  // A stroke of odd width is centred on pixel centres, so that it covers whole pixels.
  double shift = (width % 2) ? 0.5 : 0.0;
  cairo_move_to(cr, from.x + shift, from.y + shift);
  cairo_line_to(cr, to.x + shift, to.y + shift);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace rt::gdi
