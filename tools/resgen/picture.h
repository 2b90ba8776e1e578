// Pictures in memory, rows top-down.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"

namespace resgen {

// A picture by colour-table index (bitmaps).
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indexes;  // width * height
};

// A picture by colour, with the pixels that the picture covers (icons:
// uncovered pixels are transparent).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;   // width * height
  std::vector<bool> covered;  // width * height
};

}  // namespace resgen
