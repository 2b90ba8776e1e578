#include "listview_hit_test.h"

#include <algorithm>
#include <climits>

#include "listview_group_band.h"
#include "listview_item_rects.h"
#include "listview_layout.h"

namespace rt::listview {
namespace {

// The column whose span holds content x, -1 for none; list view's single
// column of items is column 0.
int ColumnAt(ListViewState& s, int contentX) {
  if (s.view == LV_VIEW_LIST) {
    int left = 0, right = 0;
    ColumnSpan(s, 0, &left, &right);
    return contentX >= left && contentX < right ? 0 : -1;
  }
  const Layout& l = s.layout;
  for (int c : l.columnOrder) {
    const int left = l.columnLeft[c];
    if (contentX >= left && contentX < left + std::max(0, s.columns[c].width)) return c;
  }
  return -1;
}

// What part of row `item` in column `column` content x lies on.
UINT PartOfRow(ListViewState& s, int item, int column, int contentX) {
  if (column != 0) return LVHT_ONITEMLABEL;
  RECT icon{};
  if (s.layout.stateImageWidth && GetItemRect(s, item, LVIR_ICON, &icon)) {
    const int x = contentX - s.scrollX;
    if (x >= icon.left - s.layout.stateImageWidth && x < icon.left) return LVHT_ONITEMSTATEICON;
  }
  return LVHT_ONITEMLABEL;
}

// LVM_SUBITEMHITTEST without group view: rows evenly spaced, not clipped.
int SubItemHitTest(ListViewState& s, LVHITTESTINFO* info) {
  const Layout& l = s.layout;
  const int column = ColumnAt(s, info->pt.x + s.scrollX);
  if (column < 0 || l.rowHeight <= 0) {
    info->flags = LVHT_NOWHERE;
    info->iSubItem = -1;
    return -1;
  }
  info->iSubItem = column;
  // Content y over the row height, truncated toward zero; far above the
  // first row of a tall list the quotient is kept at INT_MIN.
  const long long quotient = ContentYOf(s, info->pt.y) / l.rowHeight;
  const int row = static_cast<int>(std::max<long long>(quotient, INT_MIN));
  if (row == -1 || quotient >= ItemCount(s)) {
    info->flags = LVHT_NOWHERE;
    return -1;
  }
  info->iItem = row;
  info->flags = IsItem(s, row) ? PartOfRow(s, row, column, info->pt.x + s.scrollX) : LVHT_ONITEMLABEL;
  return row;
}

}  // namespace

int HitTest(ListViewState& s, LVHITTESTINFO* info, bool subItems) {
  EnsureLayout(s);
  info->flags = 0;
  info->iItem = -1;
  info->iSubItem = 0;
  info->iGroup = -1;
  if (subItems && !s.groupView) return SubItemHitTest(s, info);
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
  const int item = d.item;
  const int contentX = pt.x + s.scrollX;
  const int column = ColumnAt(s, contentX);
  const bool fullRow = (s.exStyle & LVS_EX_FULLROWSELECT) != 0 && s.view == LV_VIEW_DETAILS;
  if (column < 0 || (column != 0 && !fullRow && !subItems)) {
    info->flags = LVHT_NOWHERE;
    if (column >= 0 && subItems) info->iSubItem = column;
    return -1;
  }
  info->iItem = item;
  info->iSubItem = subItems ? column : 0;
  // With full-row select the row is hit anywhere; outside the first
  // column that is the item as a whole.
  info->flags = (column != 0 && !subItems) ? LVHT_ONITEM : PartOfRow(s, item, column, contentX);
  return item;
}

}  // namespace rt::listview
