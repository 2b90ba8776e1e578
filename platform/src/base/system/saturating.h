// Integer arithmetic that stops at the ends of the int range instead of
// overflowing. Coordinates, sizes and counts that callers hand in may be
// anything an int holds; sums and differences of them are done in 64 bits
// and brought back with these, so a hostile value gives a clamped answer
// and never undefined behaviour.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>

namespace rt::system {

inline int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

inline int AddClamped(int a, long long b) { return ClampToInt(static_cast<long long>(a) + b); }
inline int SubtractClamped(int a, long long b) { return ClampToInt(static_cast<long long>(a) - b); }

// Width and height of a rectangle (negative when inverted), clamped.
inline int RectWidth(const RECT& r) { return SubtractClamped(r.right, r.left); }
inline int RectHeight(const RECT& r) { return SubtractClamped(r.bottom, r.top); }

inline RECT OffsetClamped(RECT r, long long dx, long long dy) {
  return RECT{AddClamped(r.left, dx), AddClamped(r.top, dy), AddClamped(r.right, dx), AddClamped(r.bottom, dy)};
}

}  // namespace rt::system
