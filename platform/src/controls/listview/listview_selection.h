// Item state changes -- selection, focus, check boxes -- and the
// LVN_ITEMCHANGING / LVN_ITEMCHANGED pair that reports each of them. All
// changes of a row's attributes after insertion go through ChangeRow, so
// every change is announced the same way and can be vetoed.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Replaces the attributes named in `changed` (LVIF_STATE, LVIF_PARAM,
// LVIF_TEXT, LVIF_IMAGE, LVIF_INDENT, LVIF_GROUPID) of row `item` with
// those of `next`. Sends LVN_ITEMCHANGING (a nonzero answer vetoes) and,
// after the change, LVN_ITEMCHANGED. Returns false when vetoed.
bool ChangeRow(ListViewState& s, int item, const Row& next, UINT changed);

// Sets the bits of `mask` in row `item`'s state to those of `state`.
// Keeps a single focused row and, with LVS_SINGLESEL, a single selected one:
// the row losing the focus or the selection is told first.
bool SetState(ListViewState& s, int item, UINT state, UINT mask);
// The same for a row being inserted, in the order the platform reports it
// there: the new row's LVN_ITEMCHANGING comes first, then the other rows
// lose the focus or the selection (each with its own pair), then the new
// row's LVN_ITEMCHANGED.
bool SetStateOfNewRow(ListViewState& s, int item, UINT state);
// LVM_SETITEMSTATE; item -1 = every row. For every row a nonzero `state`
// is announced with LVN_ITEMCHANGING even where nothing changes (and then
// no LVN_ITEMCHANGED follows); a list with LVS_SINGLESEL refuses to select
// every row.
LRESULT SetItemState(ListViewState& s, int item, const LVITEMW* change);

// LVM_SETSELECTIONMARK: -1 or a row; anything else is refused and the
// mark kept. Returns the mark before the call.
LRESULT SetSelectionMark(ListViewState& s, int item);

// LVS_SINGLESEL: at most one selected row.
bool IsSingleSelection(const ListViewState& s);

// Interaction helpers (mouse and keys).
void SelectOnly(ListViewState& s, int item);      // select item, deselect the rest
void DeselectAll(ListViewState& s, int except = -1);
void SelectRange(ListViewState& s, int from, int to);  // in display order, deselects the rest
void FocusItem(ListViewState& s, int item);
void ToggleCheck(ListViewState& s, int item);     // state image 1 <-> 2

// Repaints one row (no layout change).
void InvalidateItem(ListViewState& s, int item);

}  // namespace rt::listview
