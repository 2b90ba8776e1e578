#include "listview_scroll.h"

#include <algorithm>

#include "listview_columns.h"
#include "listview_layout.h"
#include "system/saturating.h"

namespace rt::listview {
namespace {

// Pixels per horizontal scroll line.
constexpr int kHorizontalLine = 8;
// Rows scrolled per wheel notch.
constexpr int kWheelRows = 3;

// Pixels per vertical scroll-bar unit.
int VerticalUnit(const ListViewState& s) {
  return (!s.groupView && s.layout.rowHeight > 0) ? s.layout.rowHeight : 1;
}

int RoundUp(int value, int unit) { return unit > 1 ? (value + unit - 1) / unit * unit : value; }

int MaxScrollY(ListViewState& s) {
  int body = std::max(0, static_cast<int>(s.layout.client.bottom) - s.layout.bodyTop);
  return RoundUp(std::max(0, s.layout.contentHeight - body), VerticalUnit(s));
}

int MaxScrollX(ListViewState& s) {
  return std::max(0, s.layout.contentWidth - static_cast<int>(s.layout.client.right));
}

void SetBar(HWND hwnd, int bar, int maxPos, int page, int pos) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = maxPos;
  si.nPage = static_cast<UINT>(std::max(0, page));
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, TRUE);
}

}  // namespace

void UpdateScrollBars(ListViewState& s) {
  Layout& l = s.layout;
  DWORD style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  RECT client{};
  GetClientRect(s.hwnd, &client);
  // The area the client would have without any scroll bar.
  int fullWidth = client.right + ((style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  int fullHeight = client.bottom + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  bool needV = false, needH = false;
  if (!(style & LVS_NOSCROLL)) {
    for (int pass = 0; pass < 2; ++pass) {
      int width = fullWidth - (needV ? GetSystemMetrics(SM_CXVSCROLL) : 0);
      int height = fullHeight - (needH ? GetSystemMetrics(SM_CYHSCROLL) : 0);
      needH = l.contentWidth > width;
      needV = l.contentHeight > height - l.bodyTop;
    }
  }
  DWORD want = (style & ~(WS_VSCROLL | WS_HSCROLL)) | (needV ? WS_VSCROLL : 0) | (needH ? WS_HSCROLL : 0);
  if (want != style) {
    SetWindowLongW(s.hwnd, GWL_STYLE, static_cast<LONG>(want));
    SetWindowPos(s.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(s.hwnd, &client);
  }
  l.client = client;
  ClampScroll(s);
  int unit = VerticalUnit(s);
  int body = std::max(0, static_cast<int>(client.bottom) - l.bodyTop);
  if (needV)
    SetBar(s.hwnd, SB_VERT, RoundUp(l.contentHeight, unit) / unit - 1, body / unit, s.scrollY / unit);
  else
    SetBar(s.hwnd, SB_VERT, 0, 0, 0);
  if (needH)
    SetBar(s.hwnd, SB_HORZ, l.contentWidth - 1, client.right, s.scrollX);
  else
    SetBar(s.hwnd, SB_HORZ, 0, 0, 0);
}

void ClampScroll(ListViewState& s) {
  s.scrollX = std::clamp(s.scrollX, 0, MaxScrollX(s));
  s.scrollY = std::clamp(s.scrollY, 0, MaxScrollY(s));
}

void ScrollTo(ListViewState& s, int x, int y) {
  EnsureLayout(s);
  int oldX = s.scrollX, oldY = s.scrollY;
  s.scrollX = x;
  s.scrollY = y;
  ClampScroll(s);
  if (s.scrollX == oldX && s.scrollY == oldY) return;
  if (s.scrollX != oldX) {
    SetScrollPos(s.hwnd, SB_HORZ, s.scrollX, TRUE);
    PlaceHeader(s);
  }
  if (s.scrollY != oldY) SetScrollPos(s.hwnd, SB_VERT, s.scrollY / VerticalUnit(s), TRUE);
  InvalidateAll(s);
}

LRESULT OnVScroll(ListViewState& s, int code) {
  EnsureLayout(s);
  int unit = VerticalUnit(s);
  int page = std::max(unit, (BodyHeight(s) / unit) * unit);
  int y = s.scrollY;
  switch (code) {
    case SB_LINEUP: y -= unit; break;
    case SB_LINEDOWN: y += unit; break;
    case SB_PAGEUP: y -= page; break;
    case SB_PAGEDOWN: y += page; break;
    case SB_TOP: y = 0; break;
    case SB_BOTTOM: y = MaxScrollY(s); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(s.hwnd, SB_VERT, &si)) y = si.nTrackPos * unit;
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
    case SB_BOTTOM: x = MaxScrollX(s); break;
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
  s.wheelRemainder += delta;
  int notches = s.wheelRemainder / WHEEL_DELTA;
  if (!notches) return 0;
  s.wheelRemainder -= notches * WHEEL_DELTA;
  ScrollTo(s, s.scrollX, s.scrollY - notches * kWheelRows * s.layout.rowHeight);
  return 0;
}

LRESULT ScrollByPixels(ListViewState& s, int dx, int dy) {
  EnsureLayout(s);
  long long unit = VerticalUnit(s);
  // Whole rows without group view, rounded away from zero as the platform
  // does; in 64 bits, so that any int distance just scrolls to the end.
  long long rows = dy > 0 ? (dy + unit - 1) / unit : -((-static_cast<long long>(dy) + unit - 1) / unit);
  ScrollTo(s, system::AddClamped(s.scrollX, dx), system::AddClamped(s.scrollY, rows * unit));
  return TRUE;
}

LRESULT EnsureVisible(ListViewState& s, int item, bool partialOk) {
  EnsureLayout(s);
  if (!IsItem(s, item)) return FALSE;
  int line = s.layout.lineOfItem[item];
  if (line < 0) return FALSE;
  const DisplayLine& d = s.layout.lines[line];
  int body = BodyHeight(s);
  int top = s.scrollY, bottom = s.scrollY + body;
  bool fully = d.top >= top && d.top + d.height <= bottom;
  bool partly = d.top < bottom && d.top + d.height > top;
  if (fully || (partialOk && partly)) return TRUE;
  int y = s.scrollY;
  if (d.top < top)
    y = d.top;
  else
    y = RoundUp(d.top + d.height - body, VerticalUnit(s));
  ScrollTo(s, s.scrollX, y);
  return TRUE;
}

}  // namespace rt::listview
