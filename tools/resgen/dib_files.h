// Device-independent bitmaps as .bmp files and as icon images (.ico).
#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace resgen {

// A .bmp file (file header, info header, colour table, bottom-up rows) of
// an indexed picture at 1, 4 or 8 bits per pixel.
std::vector<uint8_t> BmpFile(const IndexedPicture& picture, const std::vector<Rgb>& table, int bitsPerPixel);

struct IconImage {
  Picture picture;
  int bitsPerPixel;  // 4 (VGA colours), 8 (256 colours) or 24
};

// An .ico file holding the images in the given order; each image is a DIB
// of twice its height: colour pixels, then a 1-bpp AND mask (1 = transparent).
std::vector<uint8_t> IcoFile(const std::vector<IconImage>& images);

}  // namespace resgen
