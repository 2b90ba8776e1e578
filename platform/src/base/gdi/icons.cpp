// Icons: made from a colour bitmap and an AND mask, drawn with alpha.
//
// On a target at a display's resolution (scale above 1) an icon that
// carries other images of its group (icons loaded from resources do) is
// drawn with the one that best fits the device pixels it covers: a 16-pixel
// icon at scale 2 shows the group's 32x32 image. At scale 1 it is drawn
// with its own image, as the program chose it.
#include <algorithm>
#include <cstring>

#include "gdi/bitmaps.h"
#include "gdi/canvas.h"
#include "gdi/dib_format.h"
#include "gdi/surface_impl.h"

using namespace rt::gdi;

namespace {

bool IsWhite(uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

// Alpha of each pixel when the colour bitmap carries its own (32-bit bits
// with at least one non-zero alpha byte); empty otherwise.
std::vector<uint8_t> OwnAlpha(BitmapObject* color) {
  std::vector<uint8_t> alpha;
  if (color->bitsPixel != 32 || !color->isDib || color->rawBits.empty()) return alpha;
  alpha.resize(size_t(color->width) * color->height);
  bool any = false;
  for (int y = 0; y < color->height; ++y) {
    int storage = color->topDown ? y : color->height - 1 - y;
    const uint8_t* row = color->rawBits.data() + size_t(storage) * color->rawStride;
    for (int x = 0; x < color->width; ++x) {
      uint8_t a = row[x * 4 + 3];
      alpha[size_t(y) * color->width + x] = a;
      any = any || a != 0;
    }
  }
  if (!any) alpha.clear();
  return alpha;
}

HBITMAP BitmapFromSurface(cairo_surface_t* s, int width, int height, int rowOffset, int bitsPixel) {
  auto b = MakeBitmap(width, height, bitsPixel);
  if (!b) return nullptr;
  cairo_surface_flush(s);
  cairo_surface_flush(b->surface);
  for (int y = 0; y < height; ++y) std::memcpy(PixelRow(b->surface, y), PixelRow(s, y + rowOffset), size_t(width) * 4);
  cairo_surface_mark_dirty(b->surface);
  return reinterpret_cast<HBITMAP>(AddObject(std::move(b)));
}

// The image of the icon's group to draw `deviceWidth` x `deviceHeight`
// device pixels with, when the icon has a sharper one than its own: the
// one of exactly that size, else the smallest larger one (shrinking loses
// less than enlarging), else the largest. Null: the icon's own image.
const IconObject::SharperImage* SharperImageFor(IconObject* icon, int deviceWidth, int deviceHeight) {
  auto fits = [&](int w, int h) { return w >= deviceWidth && h >= deviceHeight; };
  const IconObject::SharperImage* best = nullptr;
  int bestWidth = icon->width, bestHeight = icon->height;  // the icon's own image to beat
  for (const IconObject::SharperImage& s : SharperImages(icon)) {
    bool better;
    if (bestWidth == deviceWidth && bestHeight == deviceHeight) {
      better = false;
    } else if (s.width == deviceWidth && s.height == deviceHeight) {
      better = true;
    } else if (fits(s.width, s.height) != fits(bestWidth, bestHeight)) {
      better = fits(s.width, s.height);
    } else {
      better = fits(s.width, s.height) ? s.width < bestWidth : s.width > bestWidth;
    }
    if (better) {
      best = &s;
      bestWidth = s.width;
      bestHeight = s.height;
    }
  }
  return best;
}

}  // namespace

extern "C" {

HICON WINAPI CreateIconIndirect(PICONINFO info) {
  if (!info) return nullptr;
  BitmapObject* mask = FindBitmap(info->hbmMask);
  BitmapObject* color = info->hbmColor ? FindBitmap(info->hbmColor) : nullptr;
  if (!mask || (info->hbmColor && !color)) return nullptr;
  PullDibBits(mask);
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = info->fIcon;
  icon->hotspotX = info->xHotspot;
  icon->hotspotY = info->yHotspot;
  icon->hadColorBitmap = color != nullptr;
  // Without a colour bitmap the mask is twice as tall: AND half on top,
  // XOR half (the white pixels) below.
  icon->width = color ? color->width : mask->width;
  icon->height = color ? color->height : mask->height / 2;
  if (icon->width <= 0 || icon->height <= 0) return nullptr;
  if (color) PullDibBits(color);
  std::vector<uint8_t> alpha = color ? OwnAlpha(color) : std::vector<uint8_t>{};

  icon->colorCopy = NewOpaqueSurface(icon->width, icon->height, 0xFF000000u);
  if (!icon->colorCopy) return nullptr;
  icon->image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon->width, icon->height);
  if (cairo_surface_status(icon->image) != CAIRO_STATUS_SUCCESS) return nullptr;
  icon->mask.assign(size_t(icon->width) * icon->height, 0);
  cairo_surface_flush(mask->surface);
  cairo_surface_flush(icon->image);
  cairo_surface_flush(icon->colorCopy);
  if (color) cairo_surface_flush(color->surface);
  // Bitmaps of logical pixels (those CreateBitmap and CreateDIBSection
  // make) are read row by row; others through BitmapPixel.
  auto rowOf = [](const BitmapObject* b, int y) -> const uint32_t* {
    return b->scale.IsOne() ? PixelRow(b->surface, y) : nullptr;
  };
  auto pixel = [](const BitmapObject* b, const uint32_t* row, int x, int y) {
    return row ? row[x] : BitmapPixel(b, x, y);
  };
  for (int y = 0; y < icon->height; ++y) {
    uint32_t* out = PixelRow(icon->image, y);
    uint32_t* copy = PixelRow(icon->colorCopy, y);
    const uint32_t* maskRow = y < mask->height ? rowOf(mask, y) : nullptr;
    int xorY = y + icon->height;
    const uint32_t* xorRow = !color && xorY < mask->height ? rowOf(mask, xorY) : nullptr;
    const uint32_t* colorRow = color && y < color->height ? rowOf(color, y) : nullptr;
    for (int x = 0; x < icon->width; ++x) {
      bool transparent = y < mask->height && x < mask->width && IsWhite(pixel(mask, maskRow, x, y));
      icon->mask[size_t(y) * icon->width + x] = transparent ? 1 : 0;
      uint32_t rgb;
      if (color) {
        rgb = (y < color->height && x < color->width) ? pixel(color, colorRow, x, y) & 0xFFFFFF : 0;
      } else {
        rgb = (xorY < mask->height && x < mask->width && IsWhite(pixel(mask, xorRow, x, xorY))) ? 0xFFFFFF : 0;
      }
      copy[x] = 0xFF000000u | rgb;
      uint32_t a = alpha.empty() ? (transparent ? 0 : 255) : alpha[size_t(y) * icon->width + x];
      if (a == 255) {
        out[x] = 0xFF000000u | rgb;
      } else if (a == 0) {
        out[x] = 0;
      } else {
        uint32_t r = ((rgb >> 16) & 0xFF) * a / 255, g = ((rgb >> 8) & 0xFF) * a / 255, b = (rgb & 0xFF) * a / 255;
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
  }
  cairo_surface_mark_dirty(icon->image);
  cairo_surface_mark_dirty(icon->colorCopy);
  return reinterpret_cast<HICON>(AddObject(std::move(icon)));
}

BOOL WINAPI GetIconInfo(HICON handle, PICONINFO info) {
  IconObject* icon = FindIcon(handle);
  if (!icon || !info) return FALSE;
  info->fIcon = icon->isIcon;
  info->xHotspot = icon->isIcon ? DWORD(icon->width / 2) : icon->hotspotX;
  info->yHotspot = icon->isIcon ? DWORD(icon->height / 2) : icon->hotspotY;
  // Fresh bitmaps that the caller deletes, as on the platform.
  int maskHeight = icon->hadColorBitmap ? icon->height : icon->height * 2;
  auto mask = MakeBitmap(icon->width, maskHeight, 1);
  if (!mask) return FALSE;
  cairo_surface_flush(mask->surface);
  cairo_surface_flush(icon->colorCopy);
  for (int y = 0; y < maskHeight; ++y) {
    uint32_t* row = PixelRow(mask->surface, y);
    for (int x = 0; x < icon->width; ++x) {
      bool white = y < icon->height ? icon->mask[size_t(y) * icon->width + x] != 0
                                    : IsWhite(PixelRow(icon->colorCopy, y - icon->height)[x]);
      row[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
    }
  }
  cairo_surface_mark_dirty(mask->surface);
  info->hbmMask = reinterpret_cast<HBITMAP>(AddObject(std::move(mask)));
  info->hbmColor = icon->hadColorBitmap ? BitmapFromSurface(icon->colorCopy, icon->width, icon->height, 0, 32) : nullptr;
  return TRUE;
}

BOOL WINAPI DestroyIcon(HICON icon) {
  IconObject* object = FindIcon(icon);
  if (!object) return FALSE;
  // Shared icons (LoadIconW, LR_SHARED) belong to the system for the whole
  // run; destroying one is refused, so every other holder stays valid.
  if (object->shared) return FALSE;
  return RemoveObject(icon) ? TRUE : FALSE;
}

BOOL WINAPI DrawIconEx(HDC hdc, int x, int y, HICON handle, int cx, int cy, UINT step, HBRUSH flicker, UINT flags) {
  DeviceContext* dc = FindDC(hdc);
  IconObject* icon = FindIcon(handle);
  if (!dc || !icon) return FALSE;
  if (cx == 0) cx = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : icon->width;
  if (cy == 0) cy = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : icon->height;
  if (cx <= 0 || cy <= 0) return FALSE;
  if ((flags & DI_NORMAL) == 0) flags |= DI_NORMAL;
  if (flicker) {
    RECT area{x, y, x + cx, y + cy};
    FillRect(hdc, &area, flicker);
  }
  Canvas canvas(dc);
  if (!canvas.ok()) return TRUE;
  cairo_t* cr = canvas.cr();
  cairo_surface_t* source = icon->image;
  cairo_surface_t* maskImage = nullptr;
  if ((flags & DI_NORMAL) == DI_IMAGE) {
    source = icon->colorCopy;  // the colour pixels without the mask
  } else if ((flags & DI_NORMAL) == DI_MASK) {
    maskImage = NewOpaqueSurface(icon->width, icon->height);
    cairo_surface_flush(maskImage);
    for (int yy = 0; yy < icon->height; ++yy) {
      uint32_t* row = PixelRow(maskImage, yy);
      for (int xx = 0; xx < icon->width; ++xx) row[xx] = icon->mask[size_t(yy) * icon->width + xx] ? 0xFFFFFFFFu : 0xFF000000u;
    }
    cairo_surface_mark_dirty(maskImage);
    source = maskImage;
  }
  int imageWidth = icon->width, imageHeight = icon->height;
  // The device pixels the icon covers; at scale 1 the logical size.
  int deviceWidth = canvas.Scale().Edge(cx), deviceHeight = canvas.Scale().Edge(cy);
  if (source == icon->image && !canvas.Scale().IsOne()) {
    const IconObject::SharperImage* best = SharperImageFor(icon, deviceWidth, deviceHeight);
    if (best) {
      source = best->image;
      imageWidth = best->width;
      imageHeight = best->height;
    }
  }
  cairo_save(cr);
  cairo_rectangle(cr, x, y, cx, cy);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, double(cx) / imageWidth, double(cy) / imageHeight);
  cairo_set_source_surface(cr, source, 0, 0);
  // An image drawn at its own size is copied as it is; at a display's
  // resolution one enlarged by a whole factor too (pixel art stays crisp).
  // Anything else is resampled smoothly.
  bool crisp = deviceWidth == imageWidth && deviceHeight == imageHeight;
  if (!canvas.Scale().IsOne())
    crisp = deviceWidth % imageWidth == 0 && deviceHeight % imageHeight == 0 && deviceWidth >= imageWidth &&
            deviceHeight >= imageHeight;
  cairo_pattern_set_filter(cairo_get_source(cr), crisp ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BEST);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
  if (maskImage) cairo_surface_destroy(maskImage);
  return TRUE;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon) {
  return DrawIconEx(hdc, x, y, icon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0, nullptr, DI_NORMAL);
}

}  // extern "C"
