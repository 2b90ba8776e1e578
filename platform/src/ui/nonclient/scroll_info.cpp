// Window scroll bar state: SetScrollInfo and its relatives over the
// window record's ScrollBarState. Scroll bar controls (SB_CTL) are not
// provided; calls for them fail.
//
// Rules kept here: the page is at most the range's size; the position
// stays in [min, max - max(page - 1, 0)]; a change of range or page shows
// the bar when that span is not empty and hides it otherwise (or only
// disables it with SIF_DISABLENOSCROLL).
#include <algorithm>

#include "nonclient/nonclient_internal.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Keeps the range, page and position of a window's two scroll bars behind the Win32 scroll
// functions. SetScrollPos and SetScrollRange go through SetScrollInfo, which stores the values,
// clamps them, decides whether the bar shows, and then updates the frame. Whether a bar is present
// is recorded only in the WS_HSCROLL and WS_VSCROLL style bits, so a hidden bar keeps its values.
// A changed style bit needs ApplyFrameChange, because the client area changes size; other changes
// need only a repaint.
DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// The bar number is used directly as an index into the window's scroll array, so this test must
// come before each access. SB_CTL and SB_BOTH fail it.
bool IsWindowBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

void Clamp(ScrollBarState& s) {
  // Counted in 64 bits, since a range from the lowest to the highest int holds more values than an
  // int can.
  int64_t span = static_cast<int64_t>(s.maxPos) - s.minPos + 1;
  if (static_cast<int64_t>(s.page) > span) s.page = static_cast<UINT>(std::max<int64_t>(span, 0));
  // Uses the page just cut down, so the page must be limited first. With a range of 0 to 99 and a
  // page of 10 the highest position is 90, and a position of 95 becomes 90.
  int highest = std::max(MaxScrollPos(s), s.minPos);
  s.pos = std::max(s.minPos, std::min(s.pos, highest));
  s.trackPos = std::max(s.minPos, std::min(s.trackPos, highest));
}

// Sets or clears the WS_HSCROLL / WS_VSCROLL bits; true when the style
// changed.
bool SetBarsVisible(Window* w, DWORD bits, bool show) {
  DWORD before = w->style;
  w->style = show ? (w->style | bits) : (w->style & ~bits);
  return w->style != before;
}

void RedrawIfAsked(HWND hwnd, BOOL redraw) {
  if (redraw) RepaintFrame(hwnd);
}

}  // namespace

UINT DisabledArrows(HWND hwnd, int bar) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && IsWindowBar(bar) ? w->scroll[bar].disabledArrows : ESB_ENABLE_BOTH;
}

void SetDisabledArrows(HWND hwnd, int bar, UINT arrows) {
  Window* w = FindWindowRecord(hwnd);
  if (w != nullptr && IsWindowBar(bar)) w->scroll[bar].disabledArrows = arrows;
}

}  // namespace rt::nonclient

using rt::FindWindowRecord;
using rt::ScrollBarState;
using rt::Window;
namespace nc = rt::nonclient;

extern "C" {

int WINAPI SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || info == nullptr || !nc::IsWindowBar(bar)) return 0;
  // Both sizes of the structure are accepted: the full one and the one without the final
  // nTrackPos.
  if (info->cbSize != sizeof(SCROLLINFO) && info->cbSize != sizeof(SCROLLINFO) - sizeof(int)) return 0;
  ScrollBarState& s = w->scroll[bar];
  UINT mask = info->fMask;
  if (mask & SIF_PAGE) s.page = info->nPage;
  // A reversed range is ignored, while a page or position in the same call still takes effect.
  if ((mask & SIF_RANGE) && info->nMin <= info->nMax) {
    s.minPos = info->nMin;
    s.maxPos = info->nMax;
  }
  if (mask & SIF_POS) s.pos = info->nPos;
  // Runs after all fields are stored, so a position set along with a new range is checked against
  // that range and not the old one.
  nc::Clamp(s);

  bool changed = false;
  if (mask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
    // For a range of 0 to 99, a page of 10 leaves 90 above 0 and the bar shows; a page of 100
    // leaves 0 and there is nothing to scroll.
    bool scrollable = nc::MaxScrollPos(s) > s.minPos;
    if (scrollable) {
      changed = nc::SetBarsVisible(w, nc::StyleBit(bar), true);
      // Without SIF_DISABLENOSCROLL the arrows keep their state, so a bar turned off through
      // EnableScrollBar stays off when its range changes.
      if (mask & SIF_DISABLENOSCROLL) nc::SetDisabledArrows(hwnd, bar, ESB_ENABLE_BOTH);
    } else if (mask & SIF_DISABLENOSCROLL) {
      changed = nc::SetBarsVisible(w, nc::StyleBit(bar), true);
      nc::SetDisabledArrows(hwnd, bar, ESB_DISABLE_BOTH);
    } else {
      changed = nc::SetBarsVisible(w, nc::StyleBit(bar), false);
    }
  }
  // Copied first, because the frame change can send messages to the window, whose handler may set
  // the scroll state again or destroy the window.
  int pos = s.pos;
  // A bar that appears or goes away updates the frame even when `redraw` is false.
  if (changed) {
    nc::ApplyFrameChange(hwnd);
  } else {
    nc::RedrawIfAsked(hwnd, redraw);
  }
  return pos;
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || info == nullptr || !nc::IsWindowBar(bar)) return FALSE;
  if (info->cbSize != sizeof(SCROLLINFO) && info->cbSize != sizeof(SCROLLINFO) - sizeof(int)) return FALSE;
  const ScrollBarState& s = w->scroll[bar];
  UINT mask = info->fMask;
  if (mask & SIF_PAGE) info->nPage = s.page;
  if (mask & SIF_POS) info->nPos = s.pos;
  if (mask & SIF_RANGE) {
    info->nMin = s.minPos;
    info->nMax = s.maxPos;
  }
  // The shorter structure has no nTrackPos, so writing it would run past the caller's memory. When
  // no drag is under way the plain position is reported.
  if ((mask & SIF_TRACKPOS) && info->cbSize == sizeof(SCROLLINFO)) info->nTrackPos = s.tracking ? s.trackPos : s.pos;
  // Fails when the mask asks for none of the values, for instance with SIF_DISABLENOSCROLL alone.
  return (mask & SIF_ALL) != 0 ? TRUE : FALSE;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || !nc::IsWindowBar(bar)) return 0;
  return w->scroll[bar].pos;
}

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || !nc::IsWindowBar(bar)) return 0;
  // Read beforehand, because SetScrollInfo returns the new position and this function the old one.
  int previous = w->scroll[bar].pos;
  SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

BOOL WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  Window* w = FindWindowRecord(hwnd);
  // A reversed range is refused here, since SetScrollInfo would skip it without reporting a
  // failure.
  if (w == nullptr || !nc::IsWindowBar(bar) || minPos > maxPos) return FALSE;
  SCROLLINFO info{sizeof(info), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || !nc::IsWindowBar(bar) || minPos == nullptr || maxPos == nullptr) return FALSE;
  *minPos = w->scroll[bar].minPos;
  *maxPos = w->scroll[bar].maxPos;
  return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return FALSE;
  DWORD bits = 0;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (bits == 0) return FALSE;
  // Nothing is laid out again when the bars already have the wanted state, but the call still
  // succeeds.
  if (nc::SetBarsVisible(w, bits, show != FALSE)) nc::ApplyFrameChange(hwnd);
  return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return FALSE;
  bool changed = false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != static_cast<UINT>(b) && bar != SB_BOTH) continue;
    // Compared before the new value is stored; the result tells the caller whether any chosen bar
    // really changed.
    if (nc::DisabledArrows(hwnd, b) != (arrows & ESB_DISABLE_BOTH)) changed = true;
    nc::SetDisabledArrows(hwnd, b, arrows & ESB_DISABLE_BOTH);
  }
  // For another bar value the loop has skipped both bars, so nothing was changed by this point.
  if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH) return FALSE;
  if (changed) nc::RepaintFrame(hwnd);
  return changed ? TRUE : FALSE;
}

}  // extern "C"
