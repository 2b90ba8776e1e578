#include "listview_items.h"

#include <algorithm>

#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_selection.h"
#include "listview_text.h"

namespace rt::listview {
namespace {

void SetCell(Row& row, int column, const std::u16string& text) { row.texts.Set(column, text); }

// Row indexes held by the state follow an insertion at `at`.
void ShiftIndexesForInsert(ListViewState& s, int at) {
  for (int* index : {&s.focusedItem, &s.selectionMark, &s.hotItem, &s.pressedItem})
    if (*index >= at) ++*index;
}

// ... and a deletion of row `at`.
void ShiftIndexesForDelete(ListViewState& s, int at) {
  for (int* index : {&s.focusedItem, &s.selectionMark, &s.hotItem, &s.pressedItem}) {
    if (*index == at)
      *index = -1;
    else if (*index > at)
      --*index;
  }
}

bool MatchesState(const Row& row, UINT flags) {
  UINT wanted = flags & LVNI_STATEMASK;
  return (row.state & wanted) == wanted;
}

}  // namespace

std::u16string_view CellText(const ListViewState& s, int row, int column) {
  if (!IsItem(s, row) || column < 0) return {};
  return s.rows[row].texts[column];
}

LRESULT InsertItem(ListViewState& s, const LVITEMW* item) {
  if (!item || item->iItem < 0 || item->iSubItem != 0) return -1;
  int index = std::min(item->iItem, ItemCount(s));
  Row row;
  if (item->mask & LVIF_TEXT) SetCell(row, 0, TextFromCaller(item->pszText));
  if (item->mask & LVIF_PARAM) row.param = item->lParam;
  if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
  if (item->mask & LVIF_IMAGE) row.image = item->iImage;
  if (item->mask & LVIF_INDENT) row.indent = item->iIndent;
  if (item->mask & LVIF_GROUPID) row.groupId = item->iGroupId;
  // With check boxes every new row starts unchecked, whatever was asked.
  if (s.exStyle & LVS_EX_CHECKBOXES)
    row.state = (row.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(1);
  UINT wantedState = row.state & (LVIS_FOCUSED | LVIS_SELECTED);
  row.state &= ~(LVIS_FOCUSED | LVIS_SELECTED);
  s.rows.insert(s.rows.begin() + index, std::move(row));
  ShiftIndexesForInsert(s, index);
  InvalidateLayout(s);
  NotifyListView(s, LVN_INSERTITEM, index, 0);
  // Focus and selection asked for at insertion follow the usual rules (one
  // focused row; single selection).
  if (wantedState && IsItem(s, index)) SetState(s, index, wantedState, wantedState);
  return index;
}

LRESULT SetItem(ListViewState& s, const LVITEMW* item) {
  if (!item || !IsItem(s, item->iItem)) return FALSE;
  int row = item->iItem;
  if (item->iSubItem != 0) {
    // Sub-items hold only a text.
    if (item->iSubItem < 0 || item->iSubItem >= std::max(1, ColumnCount(s))) return FALSE;
    if (item->mask & ~(LVIF_TEXT | LVIF_NORECOMPUTE | LVIF_DI_SETITEM)) return FALSE;
    if (item->mask & LVIF_TEXT) return SetItemText(s, row, item);
    return TRUE;
  }
  Row next = s.rows[row];
  UINT changed = 0;
  if (item->mask & LVIF_TEXT) {
    std::u16string text = TextFromCaller(item->pszText);
    if (CellText(s, row, 0) != text) {
      SetCell(next, 0, std::move(text));
      changed |= LVIF_TEXT;
    }
  }
  if ((item->mask & LVIF_PARAM) && next.param != item->lParam) {
    next.param = item->lParam;
    changed |= LVIF_PARAM;
  }
  if ((item->mask & LVIF_IMAGE) && next.image != item->iImage) {
    next.image = item->iImage;
    changed |= LVIF_IMAGE;
  }
  if ((item->mask & LVIF_INDENT) && next.indent != item->iIndent) {
    next.indent = item->iIndent;
    changed |= LVIF_INDENT;
  }
  if ((item->mask & LVIF_GROUPID) && next.groupId != item->iGroupId) {
    next.groupId = item->iGroupId;
    changed |= LVIF_GROUPID;
  }
  if (changed && !ChangeRow(s, row, next, changed)) return FALSE;
  // State goes through SetState, which keeps the focus and selection rules.
  if (item->mask & LVIF_STATE) return SetState(s, row, item->state, item->stateMask) ? TRUE : FALSE;
  return TRUE;
}

LRESULT GetItem(ListViewState& s, LVITEMW* item) {
  if (!item || !IsItem(s, item->iItem) || item->iSubItem < 0) return FALSE;
  const Row& row = s.rows[item->iItem];
  if (item->mask & LVIF_TEXT)
    CopyTextToCaller(CellText(s, item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
  if (item->mask & LVIF_PARAM) item->lParam = row.param;
  if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
  if (item->mask & LVIF_IMAGE) item->iImage = row.image;
  if (item->mask & LVIF_INDENT) item->iIndent = row.indent;
  if (item->mask & LVIF_GROUPID) item->iGroupId = row.groupId;
  return TRUE;
}

LRESULT SetItemText(ListViewState& s, int row, const LVITEMW* item) {
  if (!item || !IsItem(s, row) || item->iSubItem < 0) return FALSE;
  if (item->iSubItem > 0 && item->iSubItem >= ColumnCount(s)) return FALSE;
  std::u16string text = TextFromCaller(item->pszText);
  if (CellText(s, row, item->iSubItem) == text) return TRUE;
  if (item->iSubItem == 0) {
    Row next = s.rows[row];
    SetCell(next, 0, std::move(text));
    return ChangeRow(s, row, next, LVIF_TEXT) ? TRUE : FALSE;
  }
  SetCell(s.rows[row], item->iSubItem, std::move(text));
  InvalidateItem(s, row);
  return TRUE;
}

LRESULT GetItemText(ListViewState& s, int row, LVITEMW* item) {
  if (!item || !IsItem(s, row) || item->iSubItem < 0) return 0;
  return CopyTextToCaller(CellText(s, row, item->iSubItem), item->pszText, item->cchTextMax);
}

LRESULT DeleteItem(ListViewState& s, int row) {
  if (!IsItem(s, row)) return FALSE;
  NotifyListView(s, LVN_DELETEITEM, row, 0, 0, 0, 0, s.rows[row].param);
  if (!IsItem(s, row)) return FALSE;
  s.rows.erase(s.rows.begin() + row);
  ShiftIndexesForDelete(s, row);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT DeleteAllItems(ListViewState& s) {
  // A nonzero answer to LVN_DELETEALLITEMS asks for no per-row notices.
  bool perRow = !NotifyListView(s, LVN_DELETEALLITEMS, -1, 0);
  if (perRow)
    for (int i = 0; i < ItemCount(s); ++i) NotifyListView(s, LVN_DELETEITEM, i, 0, 0, 0, 0, s.rows[i].param);
  s.rows.clear();
  s.focusedItem = s.selectionMark = s.hotItem = s.pressedItem = -1;
  s.scrollY = 0;
  InvalidateLayout(s);
  return TRUE;
}

LRESULT GetItemState(ListViewState& s, int row, UINT mask) {
  return IsItem(s, row) ? (s.rows[row].state & mask) : 0;
}

LRESULT GetNextItem(ListViewState& s, int start, UINT flags) {
  UINT direction = flags & LVNI_DIRECTIONMASK;
  if (direction == LVNI_ABOVE || direction == LVNI_BELOW) {
    // Positional: walk the display lines from the start row.
    EnsureLayout(s);
    if (!IsItem(s, start)) return -1;
    const auto& lines = s.layout.lines;
    int line = s.layout.lineOfItem[start];
    if (line < 0) return -1;
    int step = direction == LVNI_ABOVE ? -1 : 1;
    for (int i = line + step; i >= 0 && i < static_cast<int>(lines.size()); i += step) {
      if (lines[i].kind != DisplayLine::Kind::Row) continue;
      if (MatchesState(s.rows[lines[i].item], flags)) return lines[i].item;
    }
    return -1;
  }
  if (direction) return -1;  // left/right are not meaningful in report view
  if (flags & LVNI_PREVIOUS) {
    for (long long i = static_cast<long long>(std::min(start, ItemCount(s))) - 1; i >= 0; --i)
      if (MatchesState(s.rows[i], flags)) return i;
    return -1;
  }
  // From the row after `start` (in 64 bits: INT_MAX has no row after it).
  for (long long i = std::max(static_cast<long long>(start) + 1, 0LL); i < ItemCount(s); ++i)
    if (MatchesState(s.rows[i], flags)) return i;
  return -1;
}

LRESULT GetSelectedCount(ListViewState& s) {
  return std::count_if(s.rows.begin(), s.rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; });
}

}  // namespace rt::listview
