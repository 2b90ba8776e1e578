// Raster operations between DCs: BitBlt, StretchBlt and PatBlt.
//
// Blits work on pixels directly: each destination pixel inside the clip
// gets rop(pattern, source, destination) on its RGB bits. Plain copies
// between surfaces (SRCCOPY, same size and resolution, the double
// buffering of the controls) go through cairo, with the same result. Moving
// pixels between a monochrome bitmap and a colour target uses the DC
// colours as the platform does: mono -> colour maps black to the target's
// text colour and white to its background colour; colour -> mono makes
// pixels of the source's background colour white and all others black.
//
// Targets held at a display's resolution (dc.h) are blitted in device
// pixels: between two of the same scale the pixels are copied as they
// are; a source of logical pixels (a bitmap) covers the same device cells
// a fill would; anything else goes through logical coordinates.
//
// Not handled: stretch modes (StretchBlt samples the nearest pixel),
// brush origins and pattern brushes (patterns are solid colours).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "gdi/clip_rects.h"
#include "gdi/dc.h"
#include "gdi/surface_impl.h"

using namespace rt::gdi;

namespace {

bool IsMono(DeviceContext* dc) {
  if (!dc->isMemory) return false;
  BitmapObject* b = FindBitmap(dc->state.bitmap);
  return b && b->bitsPixel == 1;
}

// The ternary raster operation: bit (P*4 + S*2 + D) of the operation's
// index byte is the result for that combination of input bits.
uint32_t ApplyRop(DWORD rop, uint32_t p, uint32_t s, uint32_t d) {
  uint8_t index = uint8_t((rop >> 16) & 0xFF);
  switch (index) {
    case 0xCC: return s;
    case 0xF0: return p;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x66: return s ^ d;
    case 0x55: return ~d;
    case 0x5A: return p ^ d;
    default: break;
  }
  uint32_t result = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(index & (1 << bit))) continue;
    uint32_t term = ((bit & 4) ? p : ~p) & ((bit & 2) ? s : ~s) & ((bit & 1) ? d : ~d);
    result |= term;
  }
  return result;
}

bool RopUsesSource(DWORD rop) {
  uint8_t i = uint8_t((rop >> 16) & 0xFF);
  return ((i >> 2) & 0x33) != (i & 0x33);
}

struct SourceImage {
  std::vector<uint32_t> pixels;  // RGB of the source's device pixels, already converted for the destination
  int width = 0;                 // device pixels
  int height = 0;
  RECT logical{};  // the source rectangle, in the source's target pixels
  rt::system::PixelScale scale;
};

// Copies the source rectangle (target pixels of `src`) so that blits
// within one surface read the pixels as they were before the call.
bool ReadSource(DeviceContext* src, DeviceContext* dst, const RECT& r, SourceImage* out) {
  cairo_surface_t* s = TargetSurface(src);
  if (!s) return false;
  cairo_surface_flush(s);
  int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
  out->logical = r;
  out->scale = TargetScale(src);
  RECT d = out->scale.Rect(r);
  out->width = d.right - d.left;
  out->height = d.bottom - d.top;
  out->pixels.assign(size_t(out->width) * out->height, 0xFFFFFF);
  bool fromMono = IsMono(src) && !IsMono(dst);
  bool toMono = !IsMono(src) && IsMono(dst);
  uint32_t text = PixelFromColor(dst->state.textColor) & 0xFFFFFF;
  uint32_t bk = PixelFromColor(dst->state.bkColor) & 0xFFFFFF;
  uint32_t srcBk = PixelFromColor(src->state.bkColor) & 0xFFFFFF;
  for (int y = 0; y < out->height; ++y) {
    int yy = d.top + y;
    if (yy < 0 || yy >= sh) continue;
    const uint32_t* row = PixelRow(s, yy);
    for (int x = 0; x < out->width; ++x) {
      int xx = d.left + x;
      if (xx < 0 || xx >= sw) continue;
      uint32_t p = row[xx] & 0xFFFFFF;
      if (fromMono) p = p ? bk : text;
      else if (toMono) p = p == srcBk ? 0xFFFFFF : 0;
      out->pixels[size_t(y) * out->width + x] = p;
    }
  }
  return true;
}

uint32_t PatternColor(DeviceContext* dc) {
  BrushObject* b = FindBrush(dc->state.brush);
  if (!b || b->brush.lbStyle == BS_NULL) return 0;
  return PixelFromColor(BrushColor(dc, b)) & 0xFFFFFF;
}

// One axis of a blit: for each device pixel of the destination rectangle,
// the index of the source device pixel it takes.
struct AxisMap {
  int dstLeft;       // destination rectangle, target pixels
  int dstDevice;     // its first device pixel
  int dstExtent;     // signed logical extents
  int srcExtent;
  int srcLeft;       // source rectangle, target pixels
  int srcDevice;     // its first device pixel
  int srcCount;      // device pixels of the source image on this axis
};

std::vector<int> SourceIndices(const AxisMap& a, int deviceCount, rt::system::PixelScale dstScale,
                               rt::system::PixelScale srcScale) {
  int absDst = std::abs(a.dstExtent), absSrc = std::abs(a.srcExtent);
  bool mirror = (a.dstExtent < 0) != (a.srcExtent < 0);
  std::vector<int> index(size_t(std::max(0, deviceCount)));
  for (int i = 0; i < deviceCount; ++i) {
    int device = a.dstDevice + i;
    int s;
    if (absSrc == absDst && srcScale.factor == dstScale.factor) {
      // The same resolution on both sides: device pixels move as they are.
      s = mirror ? a.srcCount - 1 - i : i;
    } else if (srcScale.IsOne()) {
      // A source of logical pixels: each destination device pixel takes
      // the source pixel of the logical pixel it belongs to, so a source
      // pixel covers exactly the cell a fill of it would.
      int offset = dstScale.PixelOf(device) - a.dstLeft;
      s = int((long long)offset * absSrc / absDst);
      if (mirror) s = absSrc - 1 - s;
    } else {
      // Otherwise through logical coordinates: the destination pixel's
      // centre, its place in the source, the source device pixel there.
      double offset = ((device + 0.5) / dstScale.factor - a.dstLeft) * absSrc / absDst;
      if (mirror) offset = absSrc - offset;
      s = int(std::floor((a.srcLeft + offset) * srcScale.factor)) - a.srcDevice;
    }
    index[size_t(i)] = std::clamp(s, 0, std::max(0, a.srcCount - 1));
  }
  return index;
}

// Runs `rop` over the destination rectangle (target pixels). `source`
// covers `sourceRect` of the source DC and is sampled nearest-neighbour
// when the sizes differ; negative extents mirror.
BOOL Blit(DeviceContext* dst, RECT dstRect, int dstW, int dstH, const SourceImage* source, int srcW, int srcH,
          DWORD rop) {
  cairo_surface_t* t = TargetSurface(dst);
  if (!t) return FALSE;
  std::vector<RECT> clip = IntersectAll(EffectiveClip(dst), dstRect);
  if (clip.empty()) return TRUE;
  cairo_surface_flush(t);
  rt::system::PixelScale scale = TargetScale(dst);
  RECT device = scale.Rect(dstRect);
  std::vector<int> columns, rows;
  if (source) {
    rt::system::PixelScale srcScale = source->scale;
    RECT srcDevice = srcScale.Rect(source->logical);
    columns = SourceIndices(AxisMap{int(dstRect.left), int(device.left), dstW, srcW, int(source->logical.left),
                                    int(srcDevice.left), source->width},
                            device.right - device.left, scale, srcScale);
    rows = SourceIndices(AxisMap{int(dstRect.top), int(device.top), dstH, srcH, int(source->logical.top),
                                 int(srcDevice.top), source->height},
                         device.bottom - device.top, scale, srcScale);
  }
  uint32_t pattern = PatternColor(dst);
  for (const RECT& logical : clip) {
    RECT c = scale.Rect(logical);
    for (int y = c.top; y < c.bottom; ++y) {
      uint32_t* row = PixelRow(t, y);
      const uint32_t* sourceRow =
          source && source->width > 0 && source->height > 0
              ? &source->pixels[size_t(rows[size_t(y - device.top)]) * source->width]
              : nullptr;
      for (int x = c.left; x < c.right; ++x) {
        uint32_t s = sourceRow ? sourceRow[columns[size_t(x - device.left)]] : 0;
        uint32_t d = row[x] & 0xFFFFFF;
        row[x] = 0xFF000000u | (ApplyRop(rop, pattern, s, d) & 0xFFFFFF);
      }
    }
  }
  cairo_surface_mark_dirty(t);
  TargetChanged(dst);
  return TRUE;
}

// SRCCOPY from another surface at the same resolution, unstretched and
// unmirrored, from inside the source: cairo copies the pixels. The source
// is read as RGB24 (its alpha ignored, as the raster operations work on
// the RGB bits and make the result opaque). False when the copy is not of
// that kind; the caller then runs the operation pixel by pixel.
bool CopyThroughCairo(DeviceContext* dst, const RECT& dstRect, DeviceContext* src, const RECT& srcRect, DWORD rop) {
  if (rop != SRCCOPY || IsMono(src) != IsMono(dst)) return false;
  rt::system::PixelScale scale = TargetScale(dst);
  if (TargetScale(src).factor != scale.factor) return false;
  cairo_surface_t* t = TargetSurface(dst);
  cairo_surface_t* s = TargetSurface(src);
  if (!t || !s || s == t) return false;
  RECT device = scale.Rect(dstRect), from = scale.Rect(srcRect);
  int width = device.right - device.left, height = device.bottom - device.top;
  if (from.right - from.left != width || from.bottom - from.top != height || width <= 0 || height <= 0) return false;
  int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
  if (from.left < 0 || from.top < 0 || from.right > sw || from.bottom > sh) return false;

  std::vector<RECT> clip = IntersectAll(EffectiveClip(dst), dstRect);
  if (clip.empty()) return true;
  cairo_surface_flush(s);
  cairo_surface_t* opaque = cairo_image_surface_create_for_data(cairo_image_surface_get_data(s), CAIRO_FORMAT_RGB24, sw,
                                                                sh, cairo_image_surface_get_stride(s));
  cairo_t* cr = cairo_create(t);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, opaque, device.left - from.left, device.top - from.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  for (const RECT& logical : clip) {
    RECT c = scale.Rect(logical);
    cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
  }
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(opaque);
  cairo_surface_flush(t);
  TargetChanged(dst);
  return true;
}

RECT TargetRect(DeviceContext* dc, int x, int y, int w, int h) {
  RECT logical{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
  return ToTarget(dc, logical);
}

}  // namespace

extern "C" {

BOOL WINAPI StretchBlt(HDC hdcDst, int x, int y, int width, int height, HDC hdcSrc, int srcX, int srcY, int srcWidth,
                       int srcHeight, DWORD rop) {
  DeviceContext* dst = FindDC(hdcDst);
  if (!dst) return FALSE;
  if (width == 0 || height == 0) return TRUE;
  RECT dstRect = TargetRect(dst, x, y, width, height);
  if (!RopUsesSource(rop)) return Blit(dst, dstRect, width, height, nullptr, 0, 0, rop);
  DeviceContext* src = FindDC(hdcSrc);
  if (!src || srcWidth == 0 || srcHeight == 0) return FALSE;
  RECT srcRect = TargetRect(src, srcX, srcY, srcWidth, srcHeight);
  if (width == srcWidth && height == srcHeight && width > 0 && height > 0 &&
      CopyThroughCairo(dst, dstRect, src, srcRect, rop))
    return TRUE;
  SourceImage image;
  if (!ReadSource(src, dst, srcRect, &image)) return FALSE;
  return Blit(dst, dstRect, width, height, &image, srcWidth, srcHeight, rop);
}

BOOL WINAPI BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (width < 0 || height < 0) return FALSE;
  return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || RopUsesSource(rop)) return FALSE;
  if (width == 0 || height == 0) return TRUE;
  return Blit(dc, TargetRect(dc, x, y, width, height), width, height, nullptr, 0, 0, rop);
}

}  // extern "C"
