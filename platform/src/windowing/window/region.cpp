/*
 * Both functions build a new list and swap it in at the end, so the loop never changes the vector
 * it is reading. IntersectRect settles each case: when nothing overlaps, subtraction keeps the
 * rectangle whole and intersection drops it.
 */
#include "window/region.h"

namespace rt {

void SubtractFromList(RectList& list, const RECT& cut) {
  RectList out;
  out.reserve(list.size() + 4);
  for (const RECT& r : list) {
    RECT overlap;
    if (!IntersectRect(&overlap, &r, &cut)) {
      out.push_back(r);
      continue;
    }
    // Up to four pieces: above, below, left and right of the overlap.
    if (r.top < overlap.top) out.push_back(RECT{r.left, r.top, r.right, overlap.top});
    if (overlap.bottom < r.bottom) out.push_back(RECT{r.left, overlap.bottom, r.right, r.bottom});
    // The side pieces are only as tall as the overlap, so they never overlap the strips above and
    // below. Cutting {2,2,4,4} from {0,0,10,10} leaves {0,0,10,2}, {0,4,10,10}, {0,2,2,4} and
    // {4,2,10,4}.
    if (r.left < overlap.left) out.push_back(RECT{r.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < r.right) out.push_back(RECT{overlap.right, overlap.top, r.right, overlap.bottom});
  }
  list.swap(out);
}

void IntersectList(RectList& list, const RECT& clip) {
  RectList out;
  for (const RECT& r : list) {
    RECT overlap;
    if (IntersectRect(&overlap, &r, &clip)) out.push_back(overlap);
  }
  list.swap(out);
}

}  // namespace rt
