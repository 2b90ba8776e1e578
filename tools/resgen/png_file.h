// A PNG file of a picture: 8-bit RGBA, uncovered pixels fully transparent.
#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace resgen {

// The pixels are stored exactly (no filtering); the image data is a zlib
// stream of uncompressed blocks, which keeps the writer to the standard
// library. Icons are small, so the files stay small too.
std::vector<uint8_t> PngFile(const Picture& picture);

}  // namespace resgen
