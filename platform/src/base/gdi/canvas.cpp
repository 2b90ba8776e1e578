#include "gdi/canvas.h"

namespace rt::gdi {

void SetSourceColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

Canvas::Canvas(DeviceContext* dc) : dc_(dc) {
  cairo_surface_t* target = TargetSurface(dc);
  if (!target) return;
  std::vector<RECT> clip = EffectiveClip(dc);
  if (clip.empty()) return;  // nothing visible: drawing calls do nothing
  cr_ = cairo_create(target);
  for (const RECT& r : clip) cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(cr_);
  POINT o = TargetOffset(dc);
  cairo_translate(cr_, o.x, o.y);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

Canvas::~Canvas() {
  if (!cr_) return;
  cairo_surface_t* target = cairo_get_target(cr_);
  cairo_destroy(cr_);
  cairo_surface_flush(target);
  TargetChanged(dc_);
}

void Canvas::FillRect(const RECT& r, COLORREF color) {
  if (!cr_ || r.right <= r.left || r.bottom <= r.top) return;
  SetSourceColor(cr_, color);
  cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr_);
}

}  // namespace rt::gdi
