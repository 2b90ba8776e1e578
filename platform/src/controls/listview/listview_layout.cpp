#include "listview_layout.h"

#include <algorithm>
#include <utility>

#include "common/control_font.h"
#include "listview_header.h"
#include "listview_compute_layout.h"
#include "listview_group_band.h"
#include "listview_scroll.h"
#include "listview_scroll_range.h"

namespace rt::listview {
namespace {

// The header's height as the layout takes it: 0 where no header is shown.
int ShownHeaderHeight(const ListViewState& s) {
  if (!s.header || s.view != LV_VIEW_DETAILS || (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER)) return 0;
  return s.headerHeight;
}

// The control's font as the layout measures it, through `dc`.
FontMetrics MetricsOf(const controls::ControlFontDC& dc, int height) {
  return FontMetrics{height, [&dc](std::u16string_view text) { return dc.TextWidth(text); }};
}

// What the layout takes from the window: the client rectangle, the style
// and the size of the scroll bars; the columns' order and the header's
// height come from the list-view's own copy of them, so the header is not
// asked. The font is measured when the layout is computed.
LayoutInput MeasureInput(ListViewState& s) {
  LayoutInput in;
  GetClientRect(s.hwnd, &in.client);
  in.columnOrder = s.columnOrder;
  in.headerHeight = ShownHeaderHeight(s);
  in.style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  in.scrollBarSize = SIZE{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
  if (in.style & LVS_OWNERDRAWFIXED) in.itemHeight = s.ownerDrawRowHeight;
  return in;
}

void Store(ListViewState& s, ComputedLayout&& c) {
  s.layout = std::move(c.layout);
  s.scrollX = c.scroll.x;
  s.scrollY = c.scroll.y;
}

// Lays the stored layout out again when the window's client rectangle or
// the header's height is not the one it was computed for, starting from
// the scroll offsets `scroll`.
void FitToWindow(ListViewState& s, const RECT& client, int headerHeight, ScrollOffsets scroll) {
  if (EqualRect(&client, &s.layout.client) && headerHeight == s.layout.headerHeight) return;
  controls::ControlFontDC dc(s.hwnd, s.font);
  ComputedLayout c{s.layout, scroll};
  FitLayoutToClient(s, MetricsOf(dc, s.layout.fontHeight), client, headerHeight, c);
  Store(s, std::move(c));
}

}  // namespace

void InvalidateLayout(ListViewState& s) {
  s.layout.dirty = true;
  InvalidateAll(s);
}

void InvalidateAll(ListViewState& s) {
  if (s.redraw) InvalidateRect(s.hwnd, nullptr, TRUE);
}

void EnsureLayout(ListViewState& s) {
  Layout& l = s.layout;
  if (!l.dirty) return;
  l.dirty = false;
  const ScrollOffsets requested{s.scrollX, s.scrollY};
  LayoutInput in = MeasureInput(s);
  {
    controls::ControlFontDC dc(s.hwnd, s.font);
    in.font = MetricsOf(dc, dc.FontHeight());
    Store(s, ComputeLayout(s, in, std::move(s.layout)));
  }

  // Showing or hiding a bar changes the client area (and sends WM_SIZE,
  // which marks the layout dirty again). When the frame does not give the
  // client rectangle the layout was computed for, the layout is fitted to
  // the one it gives; so again after the ranges are set, which can hide a
  // bar.
  ShowScrollBars(s);
  RECT client{};
  GetClientRect(s.hwnd, &client);
  FitToWindow(s, client, s.layout.headerHeight, requested);
  SetScrollRanges(s);
  GetClientRect(s.hwnd, &client);
  FitToWindow(s, client, s.layout.headerHeight, ScrollOffsets{s.scrollX, s.scrollY});
  PlaceHeader(s);
  s.layout.dirty = false;
}

void VisibleLines(ListViewState& s, int top, int bottom, int* first, int* last) {
  EnsureLayout(s);
  const auto& lines = s.layout.lines;
  const long long contentTop = ContentYOf(s, top), contentBottom = ContentYOf(s, bottom);
  auto begin = std::partition_point(lines.begin(), lines.end(), [&](const DisplayLine& d) {
    return d.top + d.height <= contentTop;
  });
  auto end = std::partition_point(begin, lines.end(),
                                  [&](const DisplayLine& d) { return d.top < contentBottom; });
  *first = static_cast<int>(begin - lines.begin());
  *last = static_cast<int>(end - lines.begin());
}

int BodyHeight(ListViewState& s) {
  EnsureLayout(s);
  return BodyHeightOf(s.layout);
}

int TopIndex(ListViewState& s) {
  EnsureLayout(s);
  int first = 0, last = 0;
  VisibleLines(s, s.layout.bodyTop, s.layout.bodyTop + 1 + BodyHeight(s), &first, &last);
  for (int i = first; i < last; ++i)
    if (s.layout.lines[i].kind == DisplayLine::Kind::Row) return s.layout.lines[i].item;
  return 0;
}

int CountPerPage(ListViewState& s) {
  EnsureLayout(s);
  return s.layout.rowHeight > 0 ? std::max(0, BodyHeight(s) / s.layout.rowHeight) : 0;
}

void LineSpan(const ListViewState& s, long long top, int height, int* clientTop, int* clientBottom) {
  const long long h = std::clamp(height, 0, kFarClientY);
  const long long at = std::clamp<long long>(ClientYOf(s, top), -kFarClientY, kFarClientY - h);
  *clientTop = static_cast<int>(at);
  *clientBottom = static_cast<int>(at + h);
}

RECT LineRect(const ListViewState& s, const DisplayLine& d) {
  RECT r{s.layout.client.left, 0, s.layout.client.right, 0};
  int top = 0, bottom = 0;
  LineSpan(s, d, &top, &bottom);
  r.top = top;
  r.bottom = bottom;
  return r;
}

void ClientSpan(const ListViewState& s, long long top, long long bottom, int* clientTop, int* clientBottom) {
  *clientTop = static_cast<int>(std::clamp<long long>(ClientYOf(s, top), -kFarClientY, kFarClientY));
  *clientBottom = static_cast<int>(std::clamp<long long>(ClientYOf(s, bottom), -kFarClientY, kFarClientY));
}

}  // namespace rt::listview
