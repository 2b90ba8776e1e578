#include "gdi/canvas.h"

#include <algorithm>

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
  bounds_ = clip.front();
  for (const RECT& logical : clip) {
    RECT r = scale_.Rect(logical);
    cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    bounds_ = RECT{std::min(bounds_.left, logical.left), std::min(bounds_.top, logical.top),
                   std::max(bounds_.right, logical.right), std::max(bounds_.bottom, logical.bottom)};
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

RECT Canvas::Visible(const RECT& r) const {
  // In 64 bits: logical coordinates plus the offset may pass the int range.
  auto cut = [](LONG v, LONG offset, LONG low, LONG high) {
    long long target = static_cast<long long>(v) + offset;
    return static_cast<LONG>(std::clamp<long long>(target, low, high) - offset);
  };
  RECT out{cut(r.left, offset_.x, bounds_.left, bounds_.right), cut(r.top, offset_.y, bounds_.top, bounds_.bottom),
           cut(r.right, offset_.x, bounds_.left, bounds_.right), cut(r.bottom, offset_.y, bounds_.top, bounds_.bottom)};
  if (out.right < out.left) out.right = out.left;
  if (out.bottom < out.top) out.bottom = out.top;
  return out;
}

void Canvas::AddRectangle(const RECT& logical) {
  if (!cr_) return;
  RECT r = Visible(logical);
  cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Canvas::FillRect(const RECT& logical, COLORREF color) {
  if (!cr_ || logical.right <= logical.left || logical.bottom <= logical.top) return;
  RECT r = Visible(logical);
  if (r.right <= r.left || r.bottom <= r.top) return;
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
