// Reading an image back out of an .ico file, as the icon loaders see it:
// the colour pixels and the AND mask decoded into a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace resgen {

// Decodes the image of `size` x `size` pixels with the most bits per pixel
// (the one a loader picks for that size) from the bytes of an .ico file.
// Images of 1, 4 and 8 bits per pixel (through their colour table) and of
// 24 bits are read; pixels whose mask bit is 1 are not covered.
bool DecodeIcoImage(const std::vector<uint8_t>& ico, int size, Picture* picture, std::string* error);

}  // namespace resgen
