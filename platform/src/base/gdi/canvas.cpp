/*
 * Resolves a device context into a target surface, a clip list, a scale and an offset, and stays
 * inert when the surface is missing or the clip is empty. Solid fills go straight into the image's
 * pixels until a caller asks for the cairo context; after that they go through it, so its clip and
 * state are honoured. The changed_ flag records direct writes, so cairo hears of them before it
 * draws or when the canvas is destroyed. Destruction then reports the change to the device
 * context.
 */
#include "gdi/canvas.h"

#include <algorithm>

#include "gdi/surface_impl.h"

namespace rt::gdi {

void SetSourceColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

Canvas::Canvas(DeviceContext* dc) : dc_(dc) {
  cairo_surface_t* target = TargetSurface(dc);
  if (!target) return;
  std::vector<RECT> clip = EffectiveClip(dc);
  if (clip.empty()) return;  // nothing visible: drawing calls do nothing
  target_ = target;
  scale_ = TargetScale(dc);
  offset_ = TargetOffset(dc);
  clip_.reserve(clip.size());
  bounds_ = clip.front();
  for (const RECT& logical : clip) {
    // clip_ is converted to device pixels for drawing, while bounds_ stays in target pixels
    // because Visible compares offset coordinates with it.
    clip_.push_back(scale_.Rect(logical));
    bounds_ = RECT{std::min(bounds_.left, logical.left), std::min(bounds_.top, logical.top),
                   std::max(bounds_.right, logical.right), std::max(bounds_.bottom, logical.bottom)};
  }
}

cairo_t* Canvas::cr() {
  if (cr_ || !target_) return cr_;
  if (changed_) cairo_surface_mark_dirty(target_);
  changed_ = false;
  cr_ = cairo_create(target_);
  // The clip is set before scaling because it is already in device pixels. Translation comes after
  // scaling, so the offset counts in target pixels: at factor 2 and offset 10, logical x 5 lands
  // at device x 30.
  for (const RECT& r : clip_) cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(cr_);
  if (!scale_.IsOne()) cairo_scale(cr_, scale_.factor, scale_.factor);
  cairo_translate(cr_, offset_.x, offset_.y);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  return cr_;
}

Canvas::~Canvas() {
  if (!target_) return;
  if (cr_) {
    cairo_destroy(cr_);
    cairo_surface_flush(target_);
  } else if (changed_) {
    cairo_surface_mark_dirty(target_);
  } else {
    return;  // nothing drawn
  }
  TargetChanged(dc_);
}

RECT Canvas::Visible(const RECT& r) const {
  // In 64 bits: logical coordinates plus the offset may pass the int range.
  auto cut = [](LONG v, LONG offset, LONG low, LONG high) {
    long long target = static_cast<long long>(v) + offset;
    // Clamped in target pixels, then taken back to logical: with offset 10 and bounds 0 to 100,
    // edges -50 and 500 become -10 and 90.
    return static_cast<LONG>(std::clamp<long long>(target, low, high) - offset);
  };
  RECT out{cut(r.left, offset_.x, bounds_.left, bounds_.right), cut(r.top, offset_.y, bounds_.top, bounds_.bottom),
           cut(r.right, offset_.x, bounds_.left, bounds_.right), cut(r.bottom, offset_.y, bounds_.top, bounds_.bottom)};
  if (out.right < out.left) out.right = out.left;
  if (out.bottom < out.top) out.bottom = out.top;
  return out;
}

void Canvas::AddRectangle(const RECT& logical) {
  cairo_t* context = cr();
  if (!context) return;
  RECT r = Visible(logical);
  cairo_rectangle(context, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Canvas::FillRect(const RECT& logical, COLORREF color) {
  if (!target_ || logical.right <= logical.left || logical.bottom <= logical.top) return;
  RECT r = Visible(logical);
  if (r.right <= r.left || r.bottom <= r.top) return;
  // In device pixels, on the device edges of the rectangle's own edges.
  RECT d = scale_.Rect(RECT{r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y});
  if (!cr_) {
    FillDirect(d, color);
    return;
  }
  SetSourceColor(cr_, color);
  if (scale_.IsOne()) {
    cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr_);
    return;
  }
  cairo_save(cr_);
  // d is already in device pixels, so the scale and offset must not apply to it again; the clip
  // still holds.
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, d.left, d.top, d.right - d.left, d.bottom - d.top);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::FillDirect(const RECT& d, COLORREF color) {
  const uint32_t pixel = PixelFromColor(color);
  const int width = cairo_image_surface_get_width(target_), height = cairo_image_surface_get_height(target_);
  // If changed_ is set, an earlier direct fill has already flushed the surface, and this canvas
  // has made no context since.
  bool flushed = changed_;
  for (const RECT& c : clip_) {
    int left = std::max<int>({int(d.left), int(c.left), 0}), right = std::min<int>({int(d.right), int(c.right), width});
    int top = std::max<int>({int(d.top), int(c.top), 0}), bottom = std::min<int>({int(d.bottom), int(c.bottom), height});
    if (left >= right || top >= bottom) continue;
    if (!flushed) cairo_surface_flush(target_);
    flushed = true;
    unsigned char* data = cairo_image_surface_get_data(target_);
    const int stride = cairo_image_surface_get_stride(target_);
    for (int y = top; y < bottom; ++y) {
      // The stride is in bytes, so the row is located before the cast to 32-bit pixels.
      auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
      std::fill(row + left, row + right, pixel);
    }
    changed_ = true;
  }
}

}  // namespace rt::gdi
