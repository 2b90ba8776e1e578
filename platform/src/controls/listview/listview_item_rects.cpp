#include "listview_item_rects.h"

#include <algorithm>

#include "listview_columns.h"
#include "listview_layout.h"

namespace rt::listview {
namespace {

// The first column's content starts this far right of the column's edge.
constexpr int kItemInset = 2;

bool IsListView(const ListViewState& s) { return s.view == LV_VIEW_LIST; }

// Client top and bottom of row `item`: its display line when it is shown,
// else where a row of that index would be (rows are evenly spaced without
// group view). A row far from the view keeps its height at the limit of
// client coordinates (LineSpan).
bool RowSpan(ListViewState& s, int item, bool anyIndex, int* top, int* bottom) {
  const Layout& l = s.layout;
  if (IsItem(s, item) && l.lineOfItem[item] >= 0) {
    LineSpan(s, l.lines[l.lineOfItem[item]], top, bottom);
    return true;
  }
  if (!anyIndex) return false;
  LineSpan(s, static_cast<long long>(item) * l.rowHeight, l.rowHeight, top, bottom);
  return true;
}

// The first column's span in client x, without and with the inset.
void FirstColumn(ListViewState& s, int* left, int* inset, int* right) {
  int l = 0, r = 0;
  if (IsListView(s) || IsColumn(s, 0)) ColumnSpan(s, 0, &l, &r);
  *left = ContentToClientX(s, l);
  *right = ContentToClientX(s, r);
  *inset = std::min(*left + (IsListView(s) ? 0 : kItemInset), *right);
}

// Where the header shows column `column`, in the list-view's client x:
// false when the header has no such item.
bool HeaderSpan(ListViewState& s, int column, int* left, int* right) {
  RECT r{};
  if (!SendMessageW(s.header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r)))
    return false;
  *left = r.left - s.scrollX;
  *right = r.right - s.scrollX;
  return true;
}

}  // namespace

void ColumnSpan(ListViewState& s, int column, int* left, int* right) {
  EnsureLayout(s);
  if (IsListView(s)) {
    *left = 0;
    *right = static_cast<int>(GetColumnWidth(s, 0));
    return;
  }
  *left = s.layout.columnLeft[column];
  *right = *left + std::max(0, s.columns[column].width);
}

bool GetItemRect(ListViewState& s, int item, int code, RECT* out) {
  EnsureLayout(s);
  if (!out) return false;
  int top = 0, bottom = 0;
  if (!RowSpan(s, item, false, &top, &bottom)) return false;
  int left = 0, inset = 0, right = 0;
  FirstColumn(s, &left, &inset, &right);
  const int iconAt = std::min(inset + s.layout.stateImageWidth, right);
  switch (code) {
    case LVIR_BOUNDS:
      if (IsListView(s)) *out = RECT{left, top, right, bottom};
      else *out = RECT{ContentToClientX(s, 0), top, ContentToClientX(s, s.layout.contentWidth), bottom};
      return true;
    case LVIR_ICON:
      *out = RECT{iconAt, top, iconAt, bottom};  // no image list: no width
      return true;
    case LVIR_LABEL:
      *out = RECT{iconAt, top, right, bottom};
      return true;
    case LVIR_SELECTBOUNDS:
      if ((s.exStyle & LVS_EX_FULLROWSELECT) && !IsListView(s))
        *out = RECT{ContentToClientX(s, 0), top, ContentToClientX(s, s.layout.contentWidth), bottom};
      else
        *out = RECT{inset, top, right, bottom};
      return true;
    default:
      return false;
  }
}

bool GetSubItemRect(ListViewState& s, int item, int column, int code, RECT* out) {
  if (!out || s.view != LV_VIEW_DETAILS || column < 0) return false;
  if (code != LVIR_BOUNDS && code != LVIR_ICON && code != LVIR_LABEL && code != LVIR_SELECTBOUNDS) return false;
  EnsureLayout(s);
  if (column == 0) return IsItem(s, item) && GetItemRect(s, item, code, out);
  int left = 0, right = 0;
  if (s.header) {
    if (!HeaderSpan(s, column, &left, &right)) return false;
  } else if (IsColumn(s, column)) {
    ColumnSpan(s, column, &left, &right);
    left = ContentToClientX(s, left);
    right = ContentToClientX(s, right);
  }
  int top = 0, bottom = 0;
  RowSpan(s, item, true, &top, &bottom);
  *out = RECT{left, top, code == LVIR_ICON ? left : right, bottom};
  return true;
}

bool GetItemPosition(ListViewState& s, int item, POINT* out) {
  EnsureLayout(s);
  if (!out) return false;
  int top = 0, bottom = 0;
  if (!RowSpan(s, item, false, &top, &bottom)) return false;
  int left = 0, inset = 0, right = 0;
  if (s.view == LV_VIEW_DETAILS && s.header && IsColumn(s, 0) && HeaderSpan(s, 0, &left, &right))
    inset = std::min(left + kItemInset, right);
  else
    FirstColumn(s, &left, &inset, &right);
  *out = POINT{inset, top};
  return true;
}

}  // namespace rt::listview
