/*
 * Keeps the view number in s.view and answers the queries that branch on it. FollowStyleView and
 * SetView write it, but only SetView also updates the header and invalidates the layout. Queries
 * that need row heights, client size or scroll position call EnsureLayout before reading them.
 */
#include "listview_view.h"

#include <algorithm>
#include <climits>

#include "listview_header.h"
#include "listview_layout.h"

namespace rt::listview {
namespace {

// Width of a small-icon item cell: the icon and a short label gap.
constexpr int kSmallIconCellPadding = 8;

SIZE IconSpacing() { return SIZE{GetSystemMetrics(SM_CXICONSPACING), GetSystemMetrics(SM_CYICONSPACING)}; }

}  // namespace

void FollowStyleView(ListViewState& s, DWORD oldStyle, DWORD newStyle) {
  if ((oldStyle & LVS_TYPEMASK) != (newStyle & LVS_TYPEMASK)) s.view = newStyle & LVS_TYPEMASK;
}

bool IsIconView(const ListViewState& s) { return s.view == LV_VIEW_ICON || s.view == LV_VIEW_SMALLICON; }

LRESULT GetView(const ListViewState& s) { return static_cast<LRESULT>(s.view); }

LRESULT SetView(ListViewState& s, DWORD view) {
  // The view is unsigned, so one upper bound checks the range. Setting the current view again
  // skips the work and still returns 1.
  if (view > LV_VIEW_TILE) return -1;
  if (view != s.view) {
    s.view = view;
    if (view == LV_VIEW_DETAILS) EnsureHeader(s);
    UpdateHeaderStyle(s);
    InvalidateLayout(s);
  }
  return 1;
}

LRESULT GetOrigin(ListViewState& s, POINT* origin) {
  if (!origin || !IsIconView(s)) return FALSE;
  EnsureLayout(s);
  *origin = POINT{s.scrollX, static_cast<LONG>(std::min<long long>(ScrollOriginY(s), INT_MAX))};
  return TRUE;
}

LRESULT GetViewRect(ListViewState& s, RECT* rect) {
  if (!rect) return FALSE;
  *rect = RECT{0, 0, 0, 0};
  const int count = ItemCount(s);
  if (!IsIconView(s) || count == 0) return TRUE;
  EnsureLayout(s);
  const SIZE spacing = IconSpacing();
  // Both max calls keep the divisors at 1 or more, even for a client narrower than one cell. A
  // client 300 wide with spacing 75 gives 4 per row, so 10 items take (10 + 3) / 4 = 3 rows.
  const int perRow = std::max(1, static_cast<int>(s.layout.client.right) / std::max(1, static_cast<int>(spacing.cx)));
  const int rows = (count + perRow - 1) / perRow;
  *rect = RECT{0, 0, std::min(count, perRow) * spacing.cx, rows * spacing.cy};
  return TRUE;
}

LRESULT GetItemSpacing(ListViewState& s, bool small) {
  if (!small) {
    const SIZE spacing = IconSpacing();
    return MAKELONG(spacing.cx, spacing.cy);
  }
  EnsureLayout(s);
  return MAKELONG(GetSystemMetrics(SM_CXSMICON) + kSmallIconCellPadding, s.layout.rowHeight);
}

LRESULT GetCountPerPage(ListViewState& s) {
  if (!s.created) return 0;
  if (IsIconView(s)) return ItemCount(s);
  return CountPerPage(s);
}

}  // namespace rt::listview
