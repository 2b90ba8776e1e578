/*
 * Builds the two fixed colour tables once, on first use, and searches a table for the closest
 * colour. The larger table begins with a copy of the smaller, so an index below 16 means the same
 * colour in both.
 */
#include "palette.h"

#include <cstddef>

namespace resgen {

const std::vector<Rgb>& Vga16() {
  static const std::vector<Rgb> table = {
      {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
      {0, 128, 128},   {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return table;
}

// 16 + 6 * 6 * 6 + 24 = 256 entries. Cube colours sit at 16 + 36r + 6g + b, and the greys run from
// 8 to 238.
const std::vector<Rgb>& Colour256() {
  static const std::vector<Rgb> table = [] {
    std::vector<Rgb> t = Vga16();
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          t.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)});
    for (int i = 0; i < 24; ++i) {
      uint8_t v = static_cast<uint8_t>(8 + i * 10);
      t.push_back({v, v, v});
    }
    return t;
  }();
  return table;
}

int NearestIndex(const std::vector<Rgb>& table, Rgb colour) {
  int best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < table.size(); ++i) {
    long dr = table[i].r - colour.r;
    long dg = table[i].g - colour.g;
    long db = table[i].b - colour.b;
    long d = dr * dr + dg * dg + db * db;
    // Strictly less, so the lowest index wins among equals: black gives 0, not the cube's 16.
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace resgen
