// Scroll bar geometry.
#include "nonclient/scroll_layout.h"

#include <algorithm>
#include <cstdint>

#include "window/window.h"

namespace rt::nonclient {
namespace {

// Divides a scroll bar into arrows, thumb and page areas, and converts between scroll positions
// and pixels. LayoutScrollBar works along one axis and lets Span turn the results into rectangles
// for either direction. ScrollPartAt finds the part under a point, and PositionForThumb reverses
// the thumb placement, from a pixel back to a position. Both conversions take MaxScrollPos as the
// upper end, so the thumb touches the end of its track at the last reachable position.
constexpr int kMinThumb = 8;

// Rect spanning [from, to) along the bar's axis, full width across it.
RECT Span(const RECT& bar, bool vertical, int from, int to) {
  return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

int64_t Scale(int64_t value, int64_t numerator, int64_t denominator) {
  if (denominator == 0) return 0;
  // Adding half the denominator rounds to the nearest whole number for values that are not
  // negative: 5 * 1 / 2 gives 3.
  return (value * numerator + denominator / 2) / denominator;
}

}  // namespace

int MaxScrollPos(const ScrollBarState& s) {
  // The page is unsigned; the cap keeps a huge one from turning negative in the cast.
  int page = static_cast<int>(std::min<UINT>(s.page, 0x7FFFFFFF));
  // With a range of 0 to 99 and a page of 10 the result is 90, where the last page shows 90 to 99.
  // Pages of 0 and 1 both leave the full range.
  return s.maxPos - std::max(page - 1, 0);
}

ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& s, bool arrowsDisabled) {
  ScrollBarLayout l;
  l.vertical = vertical;
  l.bar = bar;
  int start = vertical ? bar.top : bar.left;
  int end = vertical ? bar.bottom : bar.right;
  int length = std::max(end - start, 0);
  // On a short bar the arrows share the length and do not overlap: 20 pixels give at most 10 each
  // and leave no track.
  int arrow = std::min(vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
  l.arrowBefore = Span(bar, vertical, start, start + arrow);
  l.arrowAfter = Span(bar, vertical, end - arrow, end);
  int trackStart = start + arrow;
  int trackEnd = end - arrow;
  l.track = Span(bar, vertical, trackStart, trackEnd);

  int maxPos = MaxScrollPos(s);
  l.enabled = !arrowsDisabled && maxPos > s.minPos;
  int trackLength = trackEnd - trackStart;
  if (!l.enabled || trackLength <= 0) return l;

  int64_t range = static_cast<int64_t>(s.maxPos) - s.minPos + 1;
  // A bar of 200 with arrows of 17 has a track of 166; a page of 10 in a range of 0 to 99 gives a
  // thumb of 17. Without a page the thumb is as long as an arrow.
  int thumbLength = s.page > 0 ? static_cast<int>(Scale(trackLength, s.page, range)) : arrow;
  thumbLength = std::max(thumbLength, std::min(kMinThumb, arrow));
  if (thumbLength >= trackLength) return l;  // no room: the track only

  int pos = s.tracking ? s.trackPos : s.pos;
  pos = std::max(s.minPos, std::min(pos, maxPos));
  // Continuing that example, 149 pixels are free. Position 45 of 90 gives an offset of 75, so the
  // thumb starts at 92.
  int offset = static_cast<int>(Scale(trackLength - thumbLength, static_cast<int64_t>(pos) - s.minPos,
                                      static_cast<int64_t>(maxPos) - s.minPos));
  int thumbStart = trackStart + offset;
  l.thumb = Span(bar, vertical, thumbStart, thumbStart + thumbLength);
  l.pageBefore = Span(bar, vertical, trackStart, thumbStart);
  l.pageAfter = Span(bar, vertical, thumbStart + thumbLength, trackEnd);
  return l;
}

ScrollPart ScrollPartAt(const ScrollBarLayout& l, POINT pt) {
  if (!PtInRect(&l.bar, pt)) return ScrollPart::None;
  if (PtInRect(&l.arrowBefore, pt)) return ScrollPart::ArrowBefore;
  if (PtInRect(&l.arrowAfter, pt)) return ScrollPart::ArrowAfter;
  if (PtInRect(&l.thumb, pt)) return ScrollPart::Thumb;
  if (PtInRect(&l.pageBefore, pt)) return ScrollPart::PageBefore;
  if (PtInRect(&l.pageAfter, pt)) return ScrollPart::PageAfter;
  // Reached on the bare track of a bar that has no thumb, since its page areas are empty as well.
  return ScrollPart::None;
}

int PositionForThumb(const ScrollBarLayout& l, const ScrollBarState& s, int thumbStart) {
  int trackStart = l.vertical ? l.track.top : l.track.left;
  int trackLength = l.vertical ? l.track.bottom - l.track.top : l.track.right - l.track.left;
  int thumbLength = l.vertical ? l.thumb.bottom - l.thumb.top : l.thumb.right - l.thumb.left;
  int room = trackLength - thumbLength;
  int maxPos = MaxScrollPos(s);
  if (room <= 0 || maxPos <= s.minPos) return s.minPos;
  // A thumb dragged past either end stays at that end. In the example above, a start of 92 gives
  // offset 75 and position 45 again.
  int offset = std::max(0, std::min(thumbStart - trackStart, room));
  return s.minPos + static_cast<int>(Scale(offset, static_cast<int64_t>(maxPos) - s.minPos, room));
}

}  // namespace rt::nonclient
