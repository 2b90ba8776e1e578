// Rectangle lists: the visible region of a window as a union of disjoint
// rectangles, with subtraction and intersection.
#pragma once

#include <windows.h>

#include <vector>

namespace rt {

using RectList = std::vector<RECT>;

// Removes `cut` from every rectangle of the list (keeps them disjoint).
void SubtractFromList(RectList& list, const RECT& cut);
// Keeps only the parts of the list inside `clip`.
void IntersectList(RectList& list, const RECT& clip);

}  // namespace rt
