/*
 * Paints the wanted part of a loaded picture onto a new surface of just that size and saves it.
 */
#include "screen_crop.h"

#include <cairo.h>

#include <algorithm>

namespace shots {

bool CropPng(const char* screenPath, RECT area, const char* outPath) {
  cairo_surface_t* screen = cairo_image_surface_create_from_png(screenPath);
  if (cairo_surface_status(screen) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports a failed load through an error surface, never null, so it is released here
    // too.
    cairo_surface_destroy(screen);
    return false;
  }
  int width = cairo_image_surface_get_width(screen);
  int height = cairo_image_surface_get_height(screen);
  area.left = std::max<LONG>(area.left, 0);
  area.top = std::max<LONG>(area.top, 0);
  area.right = std::min<LONG>(area.right, width);
  area.bottom = std::min<LONG>(area.bottom, height);
  bool ok = false;
  // An area wholly outside the picture ends up empty or inverted after clamping; nothing is
  // written then and the result stays false.
  if (area.right > area.left && area.bottom > area.top) {
    cairo_surface_t* part =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.right - area.left, area.bottom - area.top);
    cairo_t* cr = cairo_create(part);
    // Moves the area's corner to the origin: with left 96, screen column 100 lands in column 4.
    cairo_set_source_surface(cr, screen, -area.left, -area.top);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    ok = cairo_surface_write_to_png(part, outPath) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(part);
  }
  cairo_surface_destroy(screen);
  return ok;
}

}  // namespace shots
