#include "listview_layout.h"

#include <algorithm>
#include <utility>

#include "common/control_font.h"
#include "listview_columns.h"
#include "listview_compute_layout.h"
#include "listview_group_band.h"
#include "listview_scroll.h"

namespace rt::listview {
namespace {

int MeasureHeaderHeight(ListViewState& s, const RECT& client) {
  if (!s.header || (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER)) return 0;
  RECT rc = client;
  WINDOWPOS wp{};
  HDLAYOUT hl{&rc, &wp};
  if (!SendMessageW(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&hl))) return 0;
  return std::max(0, wp.cy);
}

// The control's font as the layout measures it, through `dc`.
FontMetrics MetricsOf(const controls::ControlFontDC& dc, int height) {
  return FontMetrics{height, [&dc](std::u16string_view text) { return dc.TextWidth(text); }};
}

// What the layout takes from the window and its header: the client
// rectangle, the header's widths, order and height, the style and the size
// of the scroll bars. The font is measured when the layout is computed.
LayoutInput MeasureInput(ListViewState& s) {
  LayoutInput in;
  GetClientRect(s.hwnd, &in.client);
  in.columnOrder = SyncColumnsFromHeader(s);
  in.headerHeight = MeasureHeaderHeight(s, in.client);
  in.style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  in.scrollBarSize = SIZE{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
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
void FitToWindow(ListViewState& s, const RECT& client, int headerHeight, POINT scroll) {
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
  if (!l.dirty && s.headerOrderPending && HeaderOrderChanged(s)) {
    s.headerOrderPending = false;
    l.dirty = true;
  }
  if (!l.dirty) return;
  l.dirty = false;
  const POINT requested{s.scrollX, s.scrollY};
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
  // bar, and the header is asked for its height in the final client area.
  ShowScrollBars(s);
  RECT client{};
  GetClientRect(s.hwnd, &client);
  FitToWindow(s, client, s.layout.headerHeight, requested);
  SetScrollRanges(s);
  GetClientRect(s.hwnd, &client);
  FitToWindow(s, client, MeasureHeaderHeight(s, client), POINT{s.scrollX, s.scrollY});
  PlaceHeader(s);
  s.layout.dirty = false;
}

void ColumnSpan(ListViewState& s, int column, int* left, int* right) {
  EnsureLayout(s);
  *left = s.layout.columnLeft[column];
  *right = *left + std::max(0, s.columns[column].width);
}

bool GetSubItemRect(ListViewState& s, int item, int column, int code, RECT* out) {
  EnsureLayout(s);
  if (!IsItem(s, item) || !out) return false;
  int line = s.layout.lineOfItem[item];
  if (line < 0) return false;
  const DisplayLine& d = s.layout.lines[line];
  RECT row{ContentToClientX(s, 0), ContentToClientY(s, d.top),
           ContentToClientX(s, s.layout.contentWidth), ContentToClientY(s, d.top + d.height)};
  if (column == 0 && code == LVIR_BOUNDS) {
    *out = row;
    return true;
  }
  if (!IsColumn(s, column)) return false;
  int left = 0, right = 0;
  ColumnSpan(s, column, &left, &right);
  RECT cell{ContentToClientX(s, left), row.top, ContentToClientX(s, right), row.bottom};
  if (column == 0 && code != LVIR_BOUNDS) {
    int iconRight = std::min(cell.right, cell.left + s.layout.stateImageWidth);
    if (code == LVIR_ICON) cell.right = iconRight;
    else if (code == LVIR_LABEL) cell.left = iconRight;
  }
  *out = cell;
  return true;
}

bool GetItemRect(ListViewState& s, int item, int code, RECT* out) {
  EnsureLayout(s);
  if (!IsItem(s, item) || !out) return false;
  switch (code) {
    case LVIR_BOUNDS:
      return GetSubItemRect(s, item, 0, LVIR_BOUNDS, out);
    case LVIR_ICON:
    case LVIR_LABEL:
      if (ColumnCount(s) == 0) return GetSubItemRect(s, item, 0, LVIR_BOUNDS, out);
      return GetSubItemRect(s, item, 0, code, out);
    case LVIR_SELECTBOUNDS: {
      if (s.exStyle & LVS_EX_FULLROWSELECT || ColumnCount(s) == 0)
        return GetSubItemRect(s, item, 0, LVIR_BOUNDS, out);
      RECT icon{}, label{};
      GetSubItemRect(s, item, 0, LVIR_ICON, &icon);
      GetSubItemRect(s, item, 0, LVIR_LABEL, &label);
      UnionRect(out, &icon, &label);
      return true;
    }
    default:
      return false;
  }
}

void VisibleLines(ListViewState& s, int top, int bottom, int* first, int* last) {
  EnsureLayout(s);
  const auto& lines = s.layout.lines;
  int contentTop = top - s.layout.bodyTop + s.scrollY;
  int contentBottom = bottom - s.layout.bodyTop + s.scrollY;
  auto begin = std::partition_point(lines.begin(), lines.end(), [&](const DisplayLine& d) {
    return d.top + d.height <= contentTop;
  });
  auto end = std::partition_point(begin, lines.end(),
                                  [&](const DisplayLine& d) { return d.top < contentBottom; });
  *first = static_cast<int>(begin - lines.begin());
  *last = static_cast<int>(end - lines.begin());
}

int HitTest(ListViewState& s, LVHITTESTINFO* info, bool subItems) {
  EnsureLayout(s);
  info->flags = 0;
  info->iItem = -1;
  info->iSubItem = 0;
  info->iGroup = -1;
  const Layout& l = s.layout;
  POINT pt = info->pt;
  if (pt.x < l.client.left) info->flags |= LVHT_TOLEFT;
  if (pt.x >= l.client.right) info->flags |= LVHT_TORIGHT;
  if (pt.y < l.client.top) info->flags |= LVHT_ABOVE;
  if (pt.y >= l.client.bottom) info->flags |= LVHT_BELOW;
  if (info->flags) return -1;

  int first = 0, last = 0;
  VisibleLines(s, pt.y, pt.y + 1, &first, &last);
  if (pt.y < l.bodyTop || first >= last) {
    info->flags = LVHT_NOWHERE;
    return -1;
  }
  const DisplayLine& d = l.lines[first];
  info->iGroup = d.groupId;
  if (d.kind != DisplayLine::Kind::Row) {
    info->flags = d.kind == DisplayLine::Kind::GroupHeader ? LVHT_EX_GROUP_HEADER : LVHT_EX_GROUP_FOOTER;
    if (BandPartAt(s, first, pt) == BandPart::Collapse) info->flags |= LVHT_EX_GROUP_COLLAPSE;
    return -1;
  }
  int contentX = pt.x + s.scrollX;
  int column = -1;
  for (int c : l.columnOrder) {
    int left = l.columnLeft[c];
    if (contentX >= left && contentX < left + std::max(0, s.columns[c].width)) column = c;
  }
  bool fullRow = (s.exStyle & LVS_EX_FULLROWSELECT) != 0;
  if (column < 0 || (column != 0 && !fullRow && !subItems)) {
    info->flags = LVHT_NOWHERE;
    if (column >= 0 && subItems) info->iSubItem = column;
    return -1;
  }
  info->iItem = d.item;
  info->iSubItem = subItems ? column : 0;
  int stateLeft = l.columnLeft[0];
  if (column == 0 && l.stateImageWidth && contentX < stateLeft + l.stateImageWidth)
    info->flags = LVHT_ONITEMSTATEICON;
  else
    info->flags = LVHT_ONITEMLABEL;
  return d.item;
}

int BodyHeight(ListViewState& s) {
  EnsureLayout(s);
  return std::max(0, static_cast<int>(s.layout.client.bottom) - s.layout.bodyTop);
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

}  // namespace rt::listview
