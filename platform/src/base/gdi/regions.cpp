// Regions: creation, combination and queries.
//
// The area is a list of disjoint rectangles. After each change neighbours
// that together form one rectangle are joined, so an area that is one
// rectangle always reads as SIMPLEREGION, however it was built.
#include "gdi/regions.h"

#include <algorithm>
#include <memory>

#include "gdi/clip_rects.h"

namespace rt::gdi {
namespace {

// Accepts corners in any order: (10, 0, 2, 5) becomes left 2, top 0, right 10, bottom 5.
RECT Normalized(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Joins two rectangles that share a whole edge; false when they do not.
bool Join(RECT& a, const RECT& b) {
  // Same rows and touching sides: {0, 0, 5, 10} and {5, 0, 8, 10} become {0, 0, 8, 10}. Rectangles
  // that share only part of an edge stay apart, as their union is no rectangle.
  if (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || b.right == a.left)) {
    a.left = std::min(a.left, b.left);
    a.right = std::max(a.right, b.right);
    return true;
  }
  if (a.left == b.left && a.right == b.right && (a.bottom == b.top || b.bottom == a.top)) {
    a.top = std::min(a.top, b.top);
    a.bottom = std::max(a.bottom, b.bottom);
    return true;
  }
  return false;
}

// The search starts over after each join, because a grown rectangle may now fit one that was
// passed over before. Four quarters of a square first become the top half, then the bottom half,
// then the whole. It ends because each join removes one rectangle.
void JoinNeighbours(std::vector<RECT>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j)
        if (Join(rects[i], rects[j])) {
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
}

// `a` is taken by value, so the cuts work on a copy and the caller's list stays as it was.
std::vector<RECT> Minus(std::vector<RECT> a, const std::vector<RECT>& b) {
  for (const RECT& cut : b) a = SubtractAll(a, cut);
  return a;
}

// Only the parts of `b` outside `a` are added, which keeps the list disjoint where the two
// overlap.
std::vector<RECT> Union(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  std::vector<RECT> out = a;
  for (const RECT& r : Minus(b, a)) out.push_back(r);
  return out;
}

// The pieces cannot overlap as long as both inputs are disjoint lists.
std::vector<RECT> Intersection(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  std::vector<RECT> out;
  for (const RECT& r : b)
    for (const RECT& piece : IntersectAll(a, r)) out.push_back(piece);
  return out;
}

// An empty rectangle still gives a valid handle, to a region with no rectangles; storing it would
// make RegionKind answer SIMPLEREGION.
HRGN NewRegion(const RECT& r) {
  auto region = std::make_unique<RegionObject>();
  if (!RectEmpty(r)) region->rects.push_back(r);
  return reinterpret_cast<HRGN>(AddObject(std::move(region)));
}

}  // namespace

int RegionKind(const std::vector<RECT>& rects) {
  if (rects.empty()) return NULLREGION;
  return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Empty rectangles go first, since the kind is read from the number of rectangles left.
// Disjointness is not checked here: the caller has to provide it.
int SetRegionRects(RegionObject& region, std::vector<RECT> rects) {
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const RECT& r) { return RectEmpty(r); }), rects.end());
  JoinNeighbours(rects);
  region.rects = std::move(rects);
  return RegionKind(region.rects);
}

}  // namespace rt::gdi

using namespace rt::gdi;

extern "C" {

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
  return NewRegion(Normalized(left, top, right, bottom));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL WINAPI SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
  RegionObject* region = FindRegion(handle);
  if (!region) return FALSE;
  SetRegionRects(*region, {Normalized(left, top, right, bottom)});
  return TRUE;
}

int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
  RegionObject* out = FindRegion(destination);
  RegionObject* a = FindRegion(source1);
  if (!out || !a) return ERROR;
  // RGN_COPY is handled before the second source is looked up, because it does not need one.
  if (mode == RGN_COPY) return SetRegionRects(*out, a->rects);
  RegionObject* b = FindRegion(source2);
  if (!b) return ERROR;
  // Each result is a new list, finished before the destination changes, so the destination may
  // also be one of the sources.
  switch (mode) {
    case RGN_AND: return SetRegionRects(*out, Intersection(a->rects, b->rects));
    case RGN_OR: return SetRegionRects(*out, Union(a->rects, b->rects));
    case RGN_DIFF: return SetRegionRects(*out, Minus(a->rects, b->rects));
    // For {0, 0, 10, 10} and {5, 0, 15, 10} the differences are {0, 0, 5, 10} and {10, 0, 15, 10},
    // which do not touch, so the answer is COMPLEXREGION.
    case RGN_XOR: return SetRegionRects(*out, Union(Minus(a->rects, b->rects), Minus(b->rects, a->rects)));
    default: return ERROR;
  }
}

int WINAPI GetRgnBox(HRGN handle, LPRECT box) {
  RegionObject* region = FindRegion(handle);
  if (!region || !box) return ERROR;
  *box = BoundingBox(region->rects);
  return RegionKind(region->rects);
}

int WINAPI OffsetRgn(HRGN handle, int dx, int dy) {
  RegionObject* region = FindRegion(handle);
  if (!region) return ERROR;
  // Moving all rectangles by the same amount keeps them disjoint and joined, so SetRegionRects is
  // not needed.
  for (RECT& r : region->rects) OffsetRect(&r, dx, dy);
  return RegionKind(region->rects);
}

BOOL WINAPI PtInRegion(HRGN handle, int x, int y) {
  RegionObject* region = FindRegion(handle);
  if (!region) return FALSE;
  const POINT pt{x, y};
  // Right and bottom edges lie outside: {0, 0, 10, 10} contains (9, 9) but not (10, 9).
  return std::any_of(region->rects.begin(), region->rects.end(),
                     [&](const RECT& r) { return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom; })
             ? TRUE
             : FALSE;
}

BOOL WINAPI EqualRgn(HRGN handle1, HRGN handle2) {
  RegionObject* a = FindRegion(handle1);
  RegionObject* b = FindRegion(handle2);
  if (!a || !b) return ERROR;
  // Areas are compared, not lists, as the same area can be cut into different rectangles. Two
  // empty regions are equal.
  return Minus(a->rects, b->rects).empty() && Minus(b->rects, a->rects).empty() ? TRUE : FALSE;
}

}  // extern "C"
