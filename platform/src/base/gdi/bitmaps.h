// Bitmap storage shared by the DC, blit and icon code.
#pragma once

#include "gdi/objects.h"

namespace rt::gdi {

// A DIB's surface from its bits (before the pixels are read or drawn on).
void PullDibBits(BitmapObject* bitmap);
// The surface back into the DIB's bits (after drawing on it).
void PushDibBits(BitmapObject* bitmap);

// A new bitmap object of the given size; `bitsPixel` is what it reports.
std::unique_ptr<BitmapObject> MakeBitmap(int width, int height, int bitsPixel, system::PixelScale scale = {});

// Logical pixel (x, y) of a bitmap of any scale: the device pixel at its
// centre. The surface must be flushed.
uint32_t BitmapPixel(const BitmapObject* bitmap, int x, int y);
// Sets every device pixel of logical pixel (x, y)'s cell; the caller marks
// the surface dirty.
void SetBitmapPixel(BitmapObject* bitmap, int x, int y, uint32_t pixel);

}  // namespace rt::gdi
