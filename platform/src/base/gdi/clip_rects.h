// Rectangle-list arithmetic for clipping (target pixels).
#pragma once

#include <windows.h>

#include <vector>

namespace rt::gdi {

// Tests and combines rectangles whose right and bottom edges are exclusive, so zero width, zero
// height or inverted edges all count as empty.
inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
RECT Intersect(const RECT& a, const RECT& b);
std::vector<RECT> IntersectAll(const std::vector<RECT>& rects, const RECT& with);
std::vector<RECT> SubtractAll(const std::vector<RECT>& rects, const RECT& cut);
RECT BoundingBox(const std::vector<RECT>& rects);

}  // namespace rt::gdi
