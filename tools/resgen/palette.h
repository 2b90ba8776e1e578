// Colour tables of the pictures: the 16 VGA colours and a 256-colour table
// that starts with them.
#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Black first, white last. Index 7 is the dark grey (128,128,128) and
// index 8 the light grey (192,192,192); the arrow bitmaps name them so.
const std::vector<Rgb>& Vga16();
// The VGA colours, a 6x6x6 colour cube and a ramp of 24 greys.
const std::vector<Rgb>& Colour256();
// Index of the nearest colour of `table` (squared distance).
int NearestIndex(const std::vector<Rgb>& table, Rgb colour);

}  // namespace resgen
