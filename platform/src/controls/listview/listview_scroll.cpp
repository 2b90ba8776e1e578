/*
 * Turns scroll-bar codes, wheel turns, pixel distances and requests to show an item into the
 * offsets scrollX and scrollY, and keeps the window's scroll bars in step with the layout. The
 * handlers work out a wished offset without checking its bounds and pass it to ScrollTo, which
 * limits it, stores it, moves the bar and the header, and repaints. Both offsets are in pixels,
 * but the vertical bar counts in units of VerticalUnitOf, so positions are converted on the way to
 * and from it. Ranges, row height and display lines come from the layout, so EnsureLayout must run
 * before they are read.
 */
#include "listview_scroll.h"

#include <algorithm>

#include "listview_header.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_scroll_range.h"

namespace rt::listview {
namespace {

// Pixels per horizontal scroll line.
constexpr int kHorizontalLine = 8;
// Rows scrolled per wheel notch.
constexpr int kWheelRows = 3;

// Pixels per vertical scroll-bar unit.
int VerticalUnitOf(const ListViewState& s) { return VerticalUnit(s.layout, s.groupView); }

// The vertical offset as the bar counts it.
int VerticalBarPos(const ListViewState& s) { return BarUnits(s.scrollY, VerticalUnitOf(s)); }

void SetBar(HWND hwnd, int bar, const ScrollBarRange& range, int pos) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = range.max;
  // nPage is unsigned, so a negative page would turn into a huge one.
  si.nPage = static_cast<UINT>(std::max(0, range.page));
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, TRUE);
}

}  // namespace

void ShowScrollBars(ListViewState& s) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  DWORD want = (style & ~(WS_VSCROLL | WS_HSCROLL)) | (s.layout.vertical.shown ? WS_VSCROLL : 0) |
               (s.layout.horizontal.shown ? WS_HSCROLL : 0);
  // Without a change the costly frame update is skipped; with one, SWP_FRAMECHANGED is needed for
  // the new style bits to take effect on the frame.
  if (want == style) return;
  SetWindowLongW(s.hwnd, GWL_STYLE, static_cast<LONG>(want));
  SetWindowPos(s.hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetScrollRanges(ListViewState& s) {
  const Layout& l = s.layout;
  SetBar(s.hwnd, SB_VERT, l.vertical, l.vertical.shown ? VerticalBarPos(s) : 0);
  SetBar(s.hwnd, SB_HORZ, l.horizontal, l.horizontal.shown ? s.scrollX : 0);
}

// Takes 64-bit targets so that callers can add distances without overflow. An offset beyond either
// end stops at that end, and a call that changes nothing repaints nothing. Both maxima must be at
// least 0, as std::clamp requires.
void ScrollTo(ListViewState& s, long long x, long long y) {
  EnsureLayout(s);
  const int oldX = s.scrollX;
  const long long oldY = s.scrollY;
  s.scrollX = static_cast<int>(std::clamp<long long>(x, 0, MaxScrollX(s.layout)));
  s.scrollY = std::clamp<long long>(y, 0, MaxScrollY(s.layout, s.groupView));
  if (s.scrollX == oldX && s.scrollY == oldY) return;
  if (s.scrollX != oldX) {
    SetScrollPos(s.hwnd, SB_HORZ, s.scrollX, TRUE);
    PlaceHeader(s);
  }
  if (s.scrollY != oldY) SetScrollPos(s.hwnd, SB_VERT, VerticalBarPos(s), TRUE);
  InvalidateAll(s);
}

LRESULT OnVScroll(ListViewState& s, int code) {
  EnsureLayout(s);
  const int unit = VerticalUnitOf(s);
  // A page is the whole units that fit the body, but at least one: with a unit of 20, a body of
  // 110 gives 100 and a body of 15 gives 20.
  const long long page = std::max(unit, (BodyHeight(s) / unit) * unit);
  long long y = s.scrollY;
  switch (code) {
    case SB_LINEUP: y -= unit; break;
    case SB_LINEDOWN: y += unit; break;
    case SB_PAGEUP: y -= page; break;
    case SB_PAGEDOWN: y += page; break;
    case SB_TOP: y = 0; break;
    case SB_BOTTOM: y = MaxScrollY(s.layout, s.groupView); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      // The handler gets only the 16-bit code, so the thumb position is read from the bar in full,
      // then turned from units into pixels.
      if (GetScrollInfo(s.hwnd, SB_VERT, &si)) y = static_cast<long long>(si.nTrackPos) * unit;
      break;
    }
    default: return 0;
  }
  ScrollTo(s, s.scrollX, y);
  return 0;
}

LRESULT OnHScroll(ListViewState& s, int code) {
  EnsureLayout(s);
  int page = std::max(1, static_cast<int>(s.layout.client.right));
  int x = s.scrollX;
  switch (code) {
    case SB_LINEUP: x -= kHorizontalLine; break;
    case SB_LINEDOWN: x += kHorizontalLine; break;
    case SB_PAGEUP: x -= page; break;
    case SB_PAGEDOWN: x += page; break;
    case SB_TOP: x = 0; break;
    case SB_BOTTOM: x = MaxScrollX(s.layout); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(s.hwnd, SB_HORZ, &si)) x = si.nTrackPos;
      break;
    }
    default: return 0;
  }
  ScrollTo(s, x, s.scrollY);
  return 0;
}

LRESULT OnMouseWheel(ListViewState& s, int delta) {
  EnsureLayout(s);
  // Partial turns add up until they make a notch of 120: three deltas of 50 scroll once and leave
  // 30. Division truncates toward zero, so downward turns behave alike.
  s.wheelRemainder += delta;
  int notches = s.wheelRemainder / WHEEL_DELTA;
  if (!notches) return 0;
  s.wheelRemainder -= notches * WHEEL_DELTA;
  ScrollTo(s, s.scrollX, s.scrollY - static_cast<long long>(notches) * kWheelRows * s.layout.rowHeight);
  return 0;
}

namespace {

void NotifyScroll(ListViewState& s, UINT code, int dx, int dy) {
  NMLVSCROLL nm{};
  nm.dx = dx;
  nm.dy = dy;
  Notify(s, code, &nm.hdr);
}

}  // namespace

LRESULT ScrollByPixels(ListViewState& s, int dx, int dy) {
  const HWND hwnd = s.hwnd;
  // The parent hears of the scroll before and after, even of one by nothing.
  NotifyScroll(s, LVN_BEGINSCROLL, dx, dy);
  // The parent may destroy the list while handling the notification, so the saved handle is
  // checked before s is touched again.
  if (StateOf(hwnd) != &s) return TRUE;
  EnsureLayout(s);
  const long long unit = VerticalUnitOf(s), by = dy;
  // Whole rows without group view, rounded away from zero as the platform
  // does; in 64 bits, so that any dy is a distance.
  const long long rows = by > 0 ? (by + unit - 1) / unit : -((-by + unit - 1) / unit);
  // With a unit of 20, a dy of 25 moves 40 pixels, -5 moves -20 and 0 stays 0.
  ScrollTo(s, static_cast<long long>(s.scrollX) + dx, s.scrollY + rows * unit);
  NotifyScroll(s, LVN_ENDSCROLL, dx, dy);
  return TRUE;
}

LRESULT EnsureVisible(ListViewState& s, int item, bool partialOk) {
  EnsureLayout(s);
  if (!IsItem(s, item)) return FALSE;
  // An entry that is no valid display line is refused by EnsureLineVisible, which gives FALSE.
  return EnsureLineVisible(s, s.layout.lineOfItem[item], partialOk) ? TRUE : FALSE;
}

bool EnsureLineVisible(ListViewState& s, int line, bool partialOk) {
  EnsureLayout(s);
  if (line < 0 || line >= static_cast<int>(s.layout.lines.size())) return false;
  const DisplayLine& d = s.layout.lines[line];
  const long long body = BodyHeight(s);
  const long long top = s.scrollY, bottom = s.scrollY + body;
  const bool fully = d.top >= top && d.top + d.height <= bottom;
  // A line that merely touches an edge of the body does not count as partly visible.
  const bool partly = d.top < bottom && d.top + d.height > top;
  if (fully || (partialOk && partly)) return true;
  // Above the view: to its top. Below it: its bottom at the body's bottom,
  // rounded up to a whole unit, but never past its top (a line taller
  // than the body shows from its top).
  const long long y = d.top < top ? d.top : std::min(d.top, RoundUpToUnit(d.top + d.height - body, VerticalUnitOf(s)));
  ScrollTo(s, s.scrollX, y);
  return true;
}

}  // namespace rt::listview
