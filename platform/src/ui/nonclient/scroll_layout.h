// Geometry of one window scroll bar: arrows, track, thumb, page areas.
//
// Terms: "before" is the up/left end, "after" the down/right end. The
// thumb position follows the scroll position, or the track position
// while the thumb is dragged.
#pragma once

#include <windows.h>

namespace rt {
struct ScrollBarState;
}

namespace rt::nonclient {

enum class ScrollPart { None, ArrowBefore, PageBefore, Thumb, PageAfter, ArrowAfter };

struct ScrollBarLayout {
  bool vertical = true;
  bool enabled = false;  // the range can scroll and arrows are not disabled
  RECT bar{};
  RECT arrowBefore{};
  RECT arrowAfter{};
  RECT track{};       // between the arrows
  RECT thumb{};       // empty when the bar cannot scroll or has no room
  RECT pageBefore{};  // track part before the thumb
  RECT pageAfter{};
};

// Highest position the range allows: max - max(page - 1, 0).
int MaxScrollPos(const ScrollBarState& state);

ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state, bool arrowsDisabled);

ScrollPart ScrollPartAt(const ScrollBarLayout& layout, POINT windowPoint);

// Scroll position for a thumb whose leading edge is at `thumbStart`
// (window coordinates along the bar's axis).
int PositionForThumb(const ScrollBarLayout& layout, const ScrollBarState& state, int thumbStart);

}  // namespace rt::nonclient
