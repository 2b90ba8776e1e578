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
// Lines scrolled per wheel notch.
constexpr int kWheelLines = 3;

void SetBar(HWND hwnd, int bar, const ScrollBarRange& range, int pos) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = range.max;
  si.nPage = static_cast<UINT>(std::max(0, range.page));
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, TRUE);
}

// The top line a page down reaches: the first line not wholly in view,
// so the line cut at the bottom comes to the top; at least one line on.
int PageDownLine(const ListViewState& s) {
  const Layout& l = s.layout;
  const long long bottom = ScrollOriginY(s) + BodyHeightOf(l);
  const auto end = l.lines.begin() + LineCount(l);
  const auto notShown = std::partition_point(l.lines.begin() + std::min(s.topLine, LineCount(l)), end,
                                             [bottom](const DisplayLine& d) { return d.top + d.height <= bottom; });
  return std::max(s.topLine + 1, static_cast<int>(notShown - l.lines.begin()));
}

// The top line a page up reaches: the first line from which the lines
// above the present top fit in the body; at least one line back.
int PageUpLine(const ListViewState& s) {
  return std::min(s.topLine - 1, FirstLineFrom(s.layout, ScrollOriginY(s) - BodyHeightOf(s.layout)));
}

}  // namespace

void ShowScrollBars(ListViewState& s) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  DWORD want = (style & ~(WS_VSCROLL | WS_HSCROLL)) | (s.layout.vertical.shown ? WS_VSCROLL : 0) |
               (s.layout.horizontal.shown ? WS_HSCROLL : 0);
  if (want == style) return;
  SetWindowLongW(s.hwnd, GWL_STYLE, static_cast<LONG>(want));
  SetWindowPos(s.hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetScrollRanges(ListViewState& s) {
  const Layout& l = s.layout;
  SetBar(s.hwnd, SB_VERT, l.vertical, l.vertical.shown ? s.topLine : 0);
  SetBar(s.hwnd, SB_HORZ, l.horizontal, l.horizontal.shown ? s.scrollX : 0);
}

void ScrollTo(ListViewState& s, long long x, long long topLine) {
  EnsureLayout(s);
  const int oldX = s.scrollX, oldTop = s.topLine;
  s.scrollX = static_cast<int>(std::clamp<long long>(x, 0, MaxScrollX(s.layout)));
  s.topLine = static_cast<int>(std::clamp<long long>(topLine, 0, s.layout.lastTopLine));
  if (s.scrollX == oldX && s.topLine == oldTop) return;
  if (s.scrollX != oldX) {
    SetScrollPos(s.hwnd, SB_HORZ, s.scrollX, TRUE);
    PlaceHeader(s);
  }
  if (s.topLine != oldTop) SetScrollPos(s.hwnd, SB_VERT, s.topLine, TRUE);
  InvalidateAll(s);
}

LRESULT OnVScroll(ListViewState& s, int code) {
  EnsureLayout(s);
  long long top = s.topLine;
  switch (code) {
    case SB_LINEUP: top -= 1; break;
    case SB_LINEDOWN: top += 1; break;
    case SB_PAGEUP: top = PageUpLine(s); break;
    case SB_PAGEDOWN: top = PageDownLine(s); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = s.layout.lastTopLine; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(s.hwnd, SB_VERT, &si)) top = si.nTrackPos;
      break;
    }
    default: return 0;
  }
  ScrollTo(s, s.scrollX, top);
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
  ScrollTo(s, x, s.topLine);
  return 0;
}

LRESULT OnMouseWheel(ListViewState& s, int delta) {
  EnsureLayout(s);
  s.wheelRemainder += delta;
  int notches = s.wheelRemainder / WHEEL_DELTA;
  if (!notches) return 0;
  s.wheelRemainder -= notches * WHEEL_DELTA;
  ScrollTo(s, s.scrollX, static_cast<long long>(s.topLine) - static_cast<long long>(notches) * kWheelLines);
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
  if (StateOf(hwnd) != &s) return TRUE;
  EnsureLayout(s);
  // dy becomes whole lines, rounded away from zero as the platform does:
  // the view moves to the first line at least dy pixels on (or back).
  const long long target = ScrollOriginY(s) + dy;
  long long top = s.topLine;
  if (dy > 0) top = FirstLineFrom(s.layout, target);
  if (dy < 0) top = static_cast<long long>(FirstLineFrom(s.layout, target + 1)) - 1;
  ScrollTo(s, static_cast<long long>(s.scrollX) + dx, top);
  NotifyScroll(s, LVN_ENDSCROLL, dx, dy);
  return TRUE;
}

LRESULT EnsureVisible(ListViewState& s, int item, bool partialOk) {
  EnsureLayout(s);
  if (!IsItem(s, item)) return FALSE;
  return EnsureLineVisible(s, s.layout.lineOfItem[item], partialOk) ? TRUE : FALSE;
}

bool EnsureLineVisible(ListViewState& s, int line, bool partialOk) {
  EnsureLayout(s);
  if (line < 0 || line >= LineCount(s.layout)) return false;
  const DisplayLine& d = s.layout.lines[line];
  const long long body = BodyHeight(s);
  const long long viewTop = ScrollOriginY(s), viewBottom = viewTop + body;
  const long long top = d.top, bottom = d.top + d.height;
  const bool fully = top >= viewTop && bottom <= viewBottom;
  const bool partly = top < viewBottom && bottom > viewTop;
  if (fully || (partialOk && partly)) return true;
  // Above the view: to the top. Below it: the fewest lines on that show it
  // whole at the bottom (the line itself at the top when it is taller).
  const int to = top < viewTop ? line : std::min(line, FirstLineFrom(s.layout, bottom - body));
  ScrollTo(s, s.scrollX, to);
  return true;
}

}  // namespace rt::listview
