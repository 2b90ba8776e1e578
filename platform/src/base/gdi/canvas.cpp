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
  scale_ = TargetScale(dc);
  offset_ = TargetOffset(dc);
  cr_ = cairo_create(target);
  for (const RECT& logical : clip) {
    RECT r = scale_.Rect(logical);
    cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  cairo_clip(cr_);
  if (!scale_.IsOne()) cairo_scale(cr_, scale_.factor, scale_.factor);
  cairo_translate(cr_, offset_.x, offset_.y);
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
  if (scale_.IsOne()) {
    cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr_);
    return;
  }
  // In device pixels, on the device edges of the rectangle's own edges.
  RECT d = scale_.Rect(RECT{r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y});
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, d.left, d.top, d.right - d.left, d.bottom - d.top);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

}  // namespace rt::gdi
