#include "listview_items.h"

#include <algorithm>

#include "listview_callbacks.h"
#include "listview_item_ids.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_selection.h"
#include "listview_text.h"

namespace rt::listview {
namespace {

// A cell as the caller gives it: a text, or the callback marker.
void SetCell(Row& row, int column, LPCWSTR text) {
  if (text == LPSTR_TEXTCALLBACKW)
    row.texts.SetCallback(column);
  else
    row.texts.Set(column, TextFromCaller(text));
}

bool SameCell(const ListViewState& s, int item, int column, LPCWSTR text) {
  // Setting the callback marker again counts as a change: the parent's
  // text may be another one now.
  if (text == LPSTR_TEXTCALLBACKW) return false;
  return s.rows[item].texts.Kind(column) == CellKind::Text && CellText(s, item, column) == TextFromCaller(text);
}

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

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

int CompareFolded(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = FoldCase(a[i]), y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Where a row goes in a list with LVS_SORTASCENDING or LVS_SORTDESCENDING:
// before the first row, in the current order, whose text sorts after it
// (the rows are not sorted again, so an unsorted list keeps its order).
int SortedPosition(const ListViewState& s, std::u16string_view text, bool descending) {
  for (int i = 0; i < ItemCount(s); ++i) {
    const int order = CompareFolded(CellText(s, i, 0), text);
    if (descending ? order < 0 : order > 0) return i;
  }
  return ItemCount(s);
}

// The state a row is inserted with: every bit of `state`, whatever
// stateMask says; with check boxes the row starts unchecked.
UINT InsertedState(const ListViewState& s, const LVITEMW& item) {
  UINT state = (item.mask & LVIF_STATE) ? item.state : 0;
  if (s.exStyle & LVS_EX_CHECKBOXES) state = (state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(1);
  return state;
}

}  // namespace

std::u16string_view CellText(const ListViewState& s, int row, int column) {
  if (!IsItem(s, row) || column < 0) return {};
  return s.rows[row].texts[column];
}

LRESULT InsertItem(ListViewState& s, const LVITEMW* item) {
  if (!item || item->iItem < 0 || item->iSubItem != 0) return -1;
  Row row;
  if (item->mask & LVIF_TEXT) SetCell(row, 0, item->pszText);
  if (item->mask & LVIF_PARAM) row.param = item->lParam;
  if (item->mask & LVIF_IMAGE) row.image = item->iImage;
  if (item->mask & LVIF_INDENT) row.indent = item->iIndent;
  if (item->mask & LVIF_GROUPID) row.groupId = item->iGroupId;
  const UINT state = InsertedState(s, *item);
  // Focus and selection are given after the row is in place, with the
  // notifications a change of them makes; the other bits come as they are.
  const UINT announced = state & (LVIS_FOCUSED | LVIS_SELECTED);
  row.state = state & ~announced;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  int index = std::min(item->iItem, ItemCount(s));
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
    index = SortedPosition(s, row.texts[0], (style & LVS_SORTDESCENDING) != 0);
  s.rows.insert(s.rows.begin() + index, std::move(row));
  NoteRowInserted(s, index);
  ShiftIndexesForInsert(s, index);
  InvalidateLayout(s);
  if (announced && !SetStateOfNewRow(s, index, announced) && !IsItem(s, index)) return -1;
  NotifyListView(s, LVN_INSERTITEM, index, 0);
  return index;
}

namespace {

// LVM_SETITEMW on a sub-item: its text and its own state; nothing else of
// a sub-item can be set.
LRESULT SetSubItem(ListViewState& s, const LVITEMW* item) {
  const int row = item->iItem;
  if (item->iSubItem < 0 || item->iSubItem >= std::max(1, ColumnCount(s))) return FALSE;
  if (item->mask & ~(LVIF_TEXT | LVIF_STATE | LVIF_NORECOMPUTE | LVIF_DI_SETITEM)) return FALSE;
  if (item->mask & LVIF_STATE) {
    s.subItemStates.Set(ItemIdOf(s, row), item->iSubItem, item->state, item->stateMask);
    InvalidateItem(s, row);
  }
  if (item->mask & LVIF_TEXT) return SetItemText(s, row, item);
  return TRUE;
}

}  // namespace

LRESULT SetItem(ListViewState& s, const LVITEMW* item) {
  if (!item || !IsItem(s, item->iItem)) return FALSE;
  int row = item->iItem;
  if (item->iSubItem != 0) return SetSubItem(s, item);
  Row next = s.rows[row];
  UINT changed = 0;
  if ((item->mask & LVIF_TEXT) && !SameCell(s, row, 0, item->pszText)) {
    SetCell(next, 0, item->pszText);
    changed |= LVIF_TEXT;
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
  const int column = item->iSubItem;
  const UINT asked = CallbackParts(s, *item);
  if (item->mask & LVIF_TEXT) {
    if ((item->mask & LVIF_NORECOMPUTE) && TextIsCallback(s, item->iItem, column))
      item->pszText = LPSTR_TEXTCALLBACKW;  // the caller asks the parent itself
    else if (!(asked & LVIF_TEXT))
      CopyTextToCaller(CellText(s, item->iItem, column), item->pszText, item->cchTextMax);
  }
  // The row's data also answers for its sub-items; a sub-item's state is
  // its own.
  if (item->mask & LVIF_PARAM) item->lParam = row.param;
  if (item->mask & LVIF_STATE)
    item->state = (column == 0 ? row.state : s.subItemStates.Get(ItemIdOf(s, item->iItem), column)) & item->stateMask;
  if (item->mask & LVIF_IMAGE) item->iImage = row.image;
  if (item->mask & LVIF_INDENT) item->iIndent = row.indent;
  if (item->mask & LVIF_GROUPID) item->iGroupId = row.groupId;
  AskParent(s, item, asked);
  return TRUE;
}

LRESULT SetItemText(ListViewState& s, int row, const LVITEMW* item) {
  if (!item || !IsItem(s, row) || item->iSubItem < 0) return FALSE;
  if (item->iSubItem > 0 && item->iSubItem >= ColumnCount(s)) return FALSE;
  if (SameCell(s, row, item->iSubItem, item->pszText)) return TRUE;
  if (item->iSubItem == 0) {
    Row next = s.rows[row];
    SetCell(next, 0, item->pszText);
    return ChangeRow(s, row, next, LVIF_TEXT) ? TRUE : FALSE;
  }
  SetCell(s.rows[row], item->iSubItem, item->pszText);
  InvalidateItem(s, row);
  return TRUE;
}

LRESULT DeleteItem(ListViewState& s, int row) {
  if (!IsItem(s, row)) return FALSE;
  // A focused row gives up the focus before the parent hears of the
  // deletion, and the row that takes its place (the new last one, when it
  // was the last) has it afterwards. Neither change is announced.
  const bool hadFocus = s.focusedItem == row;
  if (hadFocus) {
    s.rows[row].state &= ~LVIS_FOCUSED;
    s.focusedItem = -1;
  }
  NotifyListView(s, LVN_DELETEITEM, row, 0, 0, 0, 0, s.rows[row].param);
  if (!IsItem(s, row)) return FALSE;
  s.rows.erase(s.rows.begin() + row);
  NoteRowDeleted(s, row);
  ShiftIndexesForDelete(s, row);
  if (hadFocus && !IsItem(s, s.focusedItem) && ItemCount(s) > 0) {
    s.focusedItem = std::min(row, ItemCount(s) - 1);
    s.rows[s.focusedItem].state |= LVIS_FOCUSED;
  }
  InvalidateLayout(s);
  return TRUE;
}

LRESULT DeleteAllItems(ListViewState& s) {
  // A nonzero answer to LVN_DELETEALLITEMS asks for no per-row notices.
  bool perRow = !NotifyListView(s, LVN_DELETEALLITEMS, -1, 0);
  if (perRow)
    for (int i = 0; i < ItemCount(s); ++i) NotifyListView(s, LVN_DELETEITEM, i, 0, 0, 0, 0, s.rows[i].param);
  s.rows.clear();
  NoteRowsCleared(s);
  s.focusedItem = s.selectionMark = s.hotItem = s.pressedItem = -1;
  s.scrollY = 0;
  InvalidateLayout(s);
  return TRUE;
}

LRESULT GetItemState(ListViewState& s, int row, UINT mask) {
  if (!IsItem(s, row)) return 0;
  if (!(mask & s.callbackMask)) return s.rows[row].state & mask;
  LVITEMW item{};
  item.mask = LVIF_STATE;
  item.iItem = row;
  item.stateMask = mask;
  GetItem(s, &item);
  return item.state;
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

LRESULT GetNextItemIndex(ListViewState& s, LVITEMINDEX* index, UINT flags) {
  if (!index) return FALSE;
  const int next = static_cast<int>(GetNextItem(s, index->iItem, flags));
  index->iItem = next;
  return next >= 0 ? TRUE : FALSE;
}

LRESULT GetSelectedCount(ListViewState& s) {
  return std::count_if(s.rows.begin(), s.rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; });
}

}  // namespace rt::listview
