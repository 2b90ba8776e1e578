// Regions (HRGN): an area made of rectangles, kept as a list of disjoint
// rectangles. The window manager hands out update regions in them.
#pragma once

#include <windows.h>

#include <vector>

#include "gdi/objects.h"

namespace rt::gdi {

struct RegionObject : GdiObject {
  RegionObject() : GdiObject(ObjectKind::Region) {}
  std::vector<RECT> rects;  // disjoint, none empty
};

inline RegionObject* FindRegion(const void* h) { return FindAs<RegionObject>(h, ObjectKind::Region); }

// NULLREGION, SIMPLEREGION or COMPLEXREGION for a list of disjoint rects.
int RegionKind(const std::vector<RECT>& rects);
// Replaces a region's area with `rects` (disjoint), joining neighbours
// that make one rectangle; returns the region's kind.
int SetRegionRects(RegionObject& region, std::vector<RECT> rects);

}  // namespace rt::gdi
