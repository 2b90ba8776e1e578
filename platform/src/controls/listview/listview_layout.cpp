#include "listview_layout.h"

#include <algorithm>
#include <unordered_map>

#include "common/control_font.h"
#include "listview_columns.h"
#include "listview_group_band.h"
#include "listview_scroll.h"

namespace rt::listview {
namespace {

// Vertical gap between the header and the first row with grid lines.
constexpr int kGridTopGap = 2;
// Space left above every group but the first (group view).
constexpr int kGroupSpacing = 10;
// Minimum row content height with a state image (check box).
constexpr int kStateImageSize = 16;

int MeasureHeaderHeight(ListViewState& s, const RECT& client) {
  if (!s.header || (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER)) return 0;
  RECT rc = client;
  WINDOWPOS wp{};
  HDLAYOUT hl{&rc, &wp};
  if (!SendMessageW(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&hl))) return 0;
  return std::max(0, wp.cy);
}

void AppendLine(Layout& l, DisplayLine::Kind kind, int item, int groupId, int height) {
  DisplayLine line;
  line.kind = kind;
  line.item = item;
  line.groupId = groupId;
  line.top = l.contentHeight;
  line.height = height;
  l.contentHeight += height;
  if (kind == DisplayLine::Kind::Row) l.lineOfItem[item] = static_cast<int>(l.lines.size());
  l.lines.push_back(line);
}

// Lines without group view: every row, in item order.
void BuildRowLines(ListViewState& s) {
  Layout& l = s.layout;
  for (int i = 0; i < ItemCount(s); ++i) AppendLine(l, DisplayLine::Kind::Row, i, -1, l.rowHeight);
}

// Lines with group view: groups in position order, each a header band, its
// rows in item order (unless collapsed) and a footer band when it has one.
// Rows without a known group are not shown. Also records each group's span
// of lines, so that group rectangles and band placement need no search.
void BuildGroupLines(ListViewState& s) {
  Layout& l = s.layout;
  std::unordered_map<int, std::vector<int>> rowsOfGroup;
  for (int i = 0; i < ItemCount(s); ++i) rowsOfGroup[s.rows[i].groupId].push_back(i);
  l.groupSpans.assign(s.groups.size(), GroupSpan{});
  auto lineCount = [&l] { return static_cast<int>(l.lines.size()); };
  bool first = true;
  for (size_t position = 0; position < s.groups.size(); ++position) {
    const Group& g = s.groups[position];
    if (g.state & LVGS_HIDDEN) continue;
    if ((g.state & LVGS_NOHEADER) && (g.state & LVGS_COLLAPSED)) continue;  // nothing left to show
    auto found = rowsOfGroup.find(g.id);
    if (found == rowsOfGroup.end()) continue;  // empty groups are not shown
    GroupSpan& span = l.groupSpans[position];
    if (!first) l.contentHeight += kGroupSpacing;
    first = false;
    span.firstLine = lineCount();
    if (!(g.state & LVGS_NOHEADER)) {
      span.headerLine = lineCount();
      AppendLine(l, DisplayLine::Kind::GroupHeader, -1, g.id, GroupHeaderHeight(s, g));
    }
    if (!(g.state & LVGS_COLLAPSED)) {
      for (int item : found->second) AppendLine(l, DisplayLine::Kind::Row, item, g.id, l.rowHeight);
      if (!g.footer.empty()) {
        span.footerLine = lineCount();
        AppendLine(l, DisplayLine::Kind::GroupFooter, -1, g.id, GroupFooterHeight(s));
      }
    }
    span.lastLine = lineCount() - 1;
  }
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
  GetClientRect(s.hwnd, &l.client);
  l.fontHeight = controls::ControlFontDC(s.hwnd, s.font).FontHeight();
  l.stateImageWidth = (s.exStyle & LVS_EX_CHECKBOXES) ? kStateImageSize : 0;
  int content = l.fontHeight;
  if (l.stateImageWidth) content = std::max(content, kStateImageSize);
  l.rowHeight = content + 1;

  SyncColumnsFromHeader(s);
  int n = ColumnCount(s);
  l.columnLeft.assign(n, 0);
  int x = 0;
  for (int column : l.columnOrder) {
    l.columnLeft[column] = x;
    x += std::max(0, s.columns[column].width);
  }
  l.contentWidth = x;

  l.lines.clear();
  l.lines.reserve(ItemCount(s) + (s.groupView ? 2 * s.groups.size() : 0));
  l.lineOfItem.assign(ItemCount(s), -1);
  l.groupSpans.clear();
  l.contentHeight = 0;
  if (s.groupView)
    BuildGroupLines(s);
  else
    BuildRowLines(s);

  // Scroll bars can change the client size (and so send WM_SIZE, which marks
  // the layout dirty again); the layout above does not depend on the client
  // size, so only the header and the scroll ranges are redone.
  l.headerHeight = MeasureHeaderHeight(s, l.client);
  l.bodyTop = l.headerHeight + ((s.exStyle & LVS_EX_GRIDLINES) ? kGridTopGap : 0);
  UpdateScrollBars(s);
  GetClientRect(s.hwnd, &l.client);
  l.headerHeight = MeasureHeaderHeight(s, l.client);
  l.bodyTop = l.headerHeight + ((s.exStyle & LVS_EX_GRIDLINES) ? kGridTopGap : 0);
  ClampScroll(s);
  PlaceHeader(s);
  PlaceGroupBands(s);
  l.dirty = false;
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
