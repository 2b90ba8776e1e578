// Rectangle arithmetic. Rectangles include their left and top edges and
// exclude their right and bottom edges.
#include <windows.h>

#include <algorithm>

// Fills, compares, moves and combines rectangles by plain arithmetic on their four edges, keeping
// no state between calls. The combining functions finish reading their inputs before they write,
// so the destination may be one of the sources. They share IsRectEmpty as the test for emptiness,
// and SubtractRect builds on IntersectRect.
extern "C" BOOL WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

extern "C" BOOL WINAPI SetRectEmpty(LPRECT r) {
  if (!r) return FALSE;
  *r = RECT{0, 0, 0, 0};
  return TRUE;
}

extern "C" BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

// Inverted edges count as empty too, and so does a null pointer.
extern "C" BOOL WINAPI IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

extern "C" BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  // Edges are compared as they stand, so two empty rectangles at different places are not equal.
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

extern "C" BOOL WINAPI PtInRect(const RECT* r, POINT p) {
  if (!r) return FALSE;
  return p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

extern "C" BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

extern "C" BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  // Negative amounts shrink, and too large a shrink inverts the edges: {0,0,10,10} by -6 becomes
  // {6,6,4,4}, which IsRectEmpty reports as empty.
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

extern "C" BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst) return FALSE;
  // Touching edges are no overlap: a right edge at 10 and a left edge at 10 give the empty result.
  if (!a || !b || IsRectEmpty(a) || IsRectEmpty(b) || a->left >= b->right || b->left >= a->right ||
      a->top >= b->bottom || b->top >= a->bottom) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = RECT{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
              std::min(a->bottom, b->bottom)};
  return TRUE;
}

extern "C" BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // An empty input is left out, so that its position does not stretch the union.
  if (IsRectEmpty(a)) {
    *dst = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
  } else if (IsRectEmpty(b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(dst);
}

extern "C" BOOL WINAPI SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r = *a, overlap;
  if (IntersectRect(&overlap, a, b)) {
    // Only a cut across a whole side shrinks the rectangle.
    if (overlap.top == r.top && overlap.bottom == r.bottom) {
      // {0,0,10,10} minus {0,0,4,10} leaves {4,0,10,10}. A full cover moves left onto right,
      // giving an empty result and FALSE; a strip through the middle matches neither side and
      // changes nothing.
      if (overlap.left == r.left) r.left = overlap.right;
      else if (overlap.right == r.right) r.right = overlap.left;
    } else if (overlap.left == r.left && overlap.right == r.right) {
      if (overlap.top == r.top) r.top = overlap.bottom;
      else if (overlap.bottom == r.bottom) r.bottom = overlap.top;
    }
  }
  *dst = r;
  return !IsRectEmpty(dst);
}
