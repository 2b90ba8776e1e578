/*
 * Cuts lists of half-open rectangles down by another rectangle, keeping what lies inside or
 * outside it; intersection drops empty results, so an empty list means nothing is left.
 */
#include "gdi/clip_rects.h"

#include <algorithm>

namespace rt::gdi {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Disjoint rectangles can give inverted edges, so every empty result becomes the same zero
  // rectangle.
  if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
  return r;
}

std::vector<RECT> IntersectAll(const std::vector<RECT>& rects, const RECT& with) {
  std::vector<RECT> out;
  for (const RECT& r : rects) {
    RECT i = Intersect(r, with);
    if (!RectEmpty(i)) out.push_back(i);
  }
  return out;
}

// The side pieces span only the height of the cut, so pieces of one rectangle never overlap:
// cutting (2,3,5,6) from (0,0,10,10) leaves (0,0,10,3), (0,6,10,10), (0,3,2,6) and (5,3,10,6).
std::vector<RECT> SubtractAll(const std::vector<RECT>& rects, const RECT& cut) {
  std::vector<RECT> out;
  for (const RECT& r : rects) {
    RECT i = Intersect(r, cut);
    if (RectEmpty(i)) {
      out.push_back(r);
      continue;
    }
    // Up to four pieces: above, below, left and right of the cut.
    if (i.top > r.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
    if (i.left > r.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
  }
  return out;
}

RECT BoundingBox(const std::vector<RECT>& rects) {
  if (rects.empty()) return RECT{0, 0, 0, 0};
  RECT b = rects[0];
  for (const RECT& r : rects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

}  // namespace rt::gdi
