/*
 * Turns a text description of shapes into a picture. ParseDrawing collects the shapes in file
 * order, and RenderDrawing then asks for a grid of points in each pixel which shape lies on top
 * and lets the points vote. The renderer checks nothing itself: it relies on the positive canvas
 * and non-empty boxes that a successful parse guarantees.
 */
#include "icon_drawing.h"

#include <map>
#include <sstream>

namespace resgen {
namespace {

// The rectangle is half-open, so neighbours sharing an edge never both claim a point on it. The
// ellipse test divides by the radii, which are non-zero because ParseDrawing rejects empty boxes.
bool Covers(const Shape& s, double x, double y) {
  if (s.kind == Shape::Rect) return x >= s.left && x < s.right && y >= s.top && y < s.bottom;
  double rx = (s.right - s.left) / 2, ry = (s.bottom - s.top) / 2;
  double dx = (x - (s.left + rx)) / rx, dy = (y - (s.top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// The topmost shape at a point of the canvas, or null.
const Shape* ShapeAt(const Drawing& d, double x, double y) {
  for (auto it = d.shapes.rbegin(); it != d.shapes.rend(); ++it) {
    if (Covers(*it, x, y)) return &*it;
  }
  return nullptr;
}

}  // namespace

bool ParseDrawing(const std::string& text, Drawing* drawing, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  *drawing = Drawing();
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::string where = "line " + std::to_string(lineNumber) + ": ";
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    if (word == "canvas") {
      if (!(words >> drawing->canvas) || drawing->canvas <= 0) return *error = where + "bad canvas", false;
    } else if (word == "rect" || word == "ellipse") {
      Shape s{word == "rect" ? Shape::Rect : Shape::Ellipse, 0, 0, 0, 0, {0, 0, 0}};
      // Read as int so the range can be checked before narrowing; extracting into a uint8_t would
      // take a single character.
      int r, g, b;
      if (!(words >> s.left >> s.top >> s.right >> s.bottom >> r >> g >> b) || s.right <= s.left ||
          s.bottom <= s.top || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
        return *error = where + "bad " + word, false;
      s.colour = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
      drawing->shapes.push_back(s);
    } else {
      return *error = where + "unknown statement '" + word + "'", false;
    }
  }
  if (drawing->canvas <= 0) return *error = "no canvas size", false;
  return true;
}

Picture RenderDrawing(const Drawing& drawing, int size) {
  constexpr int kSamples = 4;
  Picture p;
  p.width = p.height = size;
  p.colours.assign(static_cast<size_t>(size * size), Rgb{0, 0, 0});
  p.covered.assign(static_cast<size_t>(size * size), false);
  // Canvas units per pixel: 48 units at 32 pixels give 1.5, so the first sample lies at 0.125 *
  // 1.5 = 0.1875.
  double unit = drawing.canvas / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::map<const Shape*, int> votes;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          ++votes[ShapeAt(drawing, (x + (sx + 0.5) / kSamples) * unit, (y + (sy + 0.5) / kSamples) * unit)];
      const Shape* winner = nullptr;
      int most = -1;
      for (const auto& [shape, count] : votes) {
        // On a tie a shape beats the null entry: 8 hits against 8 misses leave the pixel covered.
        if (count > most || (count == most && shape)) winner = shape, most = count;
      }
      size_t i = static_cast<size_t>(y * size + x);
      if (winner) {
        p.colours[i] = winner->colour;
        p.covered[i] = true;
      }
    }
  }
  return p;
}

}  // namespace resgen
