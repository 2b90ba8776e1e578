/*
 * Carries out changes to a row's state and attributes and tells the parent about them. SetState
 * works out the wanted bits, has MakeRoomFor take focus or selection from other rows, and hands a
 * changed copy of the row to ChangeRow, which asks the parent, stores the result and reports it.
 * The selection, focus and check box helpers are built on SetState. Notifications run the parent's
 * code, which may delete rows, so an index is tested again after a notification before the row is
 * used further.
 */
#include "listview_selection.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "listview_group_focus.h"
#include "listview_layout.h"
#include "listview_item_rects.h"
#include "listview_notify.h"
#include "system/trace_channels.h"

namespace rt::listview {
namespace {

// A state image index sits in bits 12 to 15 of the state, so these are 0x1000 and 0x2000 and
// compare directly with a masked row state.
constexpr UINT kStateImageOne = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kStateImageTwo = INDEXTOSTATEIMAGEMASK(2);

// Keeps focusedItem in step with the LVIS_FOCUSED bit. Both focus tests need the state from before
// the change or the new one beside it, so row.state is overwritten only after them.
void ApplyRow(ListViewState& s, int item, const Row& next, UINT changed) {
  Row& row = s.rows[item];
  bool geometry = false;
  if (changed & LVIF_STATE) {
    if ((next.state & LVIS_FOCUSED) && !(row.state & LVIS_FOCUSED)) {
      s.focusedItem = item;
      // The first row to take the focus anchors the selection.
      if (s.selectionMark == -1) s.selectionMark = item;
      DropGroupFocus(s);  // one focus: the row takes it from a group header
    }
    if (!(next.state & LVIS_FOCUSED) && s.focusedItem == item) s.focusedItem = -1;
    row.state = next.state;
  }
  if (changed & LVIF_PARAM) row.param = next.param;
  if (changed & LVIF_TEXT) row.texts = next.texts;
  if (changed & LVIF_IMAGE) row.image = next.image;
  if (changed & LVIF_INDENT) row.indent = next.indent;
  if (changed & LVIF_GROUPID) {
    // Compared before groupId is overwritten, or the two would always be equal. Without group view
    // a new group moves no line, so repainting the row is enough.
    geometry = row.groupId != next.groupId && s.groupView;
    row.groupId = next.groupId;
  }
  if (geometry)
    InvalidateLayout(s);
  else
    InvalidateItem(s, item);
}

// TOVRELL_TRACE=listview: one line per row change that was made, e.g.
// "0x00010018 item 3 state 0x0 -> 0x3 (state)".
void TraceRowChange(const ListViewState& s, int item, UINT oldState, UINT newState, UINT announced) {
  using rt::system::TraceChannel;
  // Leaves before any text is built, so a change costs just this test while the channel is off.
  if (!rt::system::TraceOn(TraceChannel::ListView)) return;
  static const struct {
    UINT bit;
    const char* name;
  } kAttributes[] = {{LVIF_TEXT, "text"},     {LVIF_IMAGE, "image"},   {LVIF_PARAM, "param"},
                     {LVIF_STATE, "state"},   {LVIF_INDENT, "indent"}, {LVIF_GROUPID, "group"}};
  std::string what;
  for (const auto& a : kAttributes)
    if (announced & a.bit) what += (what.empty() ? "" : ",") + std::string(a.name);
  char line[160];
  std::snprintf(line, sizeof line, "0x%08llX item %d state 0x%X -> 0x%X (%s)",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(s.hwnd)), item, oldState, newState,
                what.c_str());
  rt::system::TraceLine(TraceChannel::ListView, line);
}

}  // namespace

bool IsSingleSelection(const ListViewState& s) {
  // The style is read on each call, so a style changed at run time counts from the next selection
  // change.
  return (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0;
}

namespace {

// LVN_ITEMCHANGING for a change of row `item` to `next`; true when vetoed.
// The states are reported only for a change of state.
bool AnnounceChanging(ListViewState& s, int item, UINT newState, UINT announced) {
  const bool state = (announced & LVIF_STATE) != 0;
  return NotifyListView(s, LVN_ITEMCHANGING, item, 0, state ? newState : 0, state ? s.rows[item].state : 0,
                        announced, s.rows[item].param) != 0;
}

// The caller passes oldState because ApplyRow overwrites the only copy of it.
void ApplyAndAnnounce(ListViewState& s, int item, const Row& next, UINT changed, UINT announced, UINT oldState) {
  ApplyRow(s, item, next, changed);
  const UINT newState = s.rows[item].state;
  TraceRowChange(s, item, oldState, newState, announced);
  const bool state = (announced & LVIF_STATE) != 0;
  NotifyListView(s, LVN_ITEMCHANGED, item, 0, state ? newState : 0, state ? oldState : 0, announced,
                 s.rows[item].param);
}

// What of `changed` is announced: the state only when it really changes.
UINT Announced(const ListViewState& s, int item, const Row& next, UINT changed) {
  // With state and text in `changed` and an equal state, only the text is announced; with the
  // state alone the result is 0 and ChangeRow sends nothing.
  if ((changed & LVIF_STATE) && next.state == s.rows[item].state) changed &= ~LVIF_STATE;
  return changed;
}

// Takes the focus from the focused row other than `item`, and with single
// selection the selection from the other rows, before `item` gets them.
void MakeRoomFor(ListViewState& s, int item, UINT old, UINT wanted) {
  // This calls back into SetState, but only to clear a bit, so the nested call finds no room to
  // make and the recursion ends there.
  if ((wanted & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && IsItem(s, s.focusedItem) && s.focusedItem != item)
    SetState(s, s.focusedItem, 0, LVIS_FOCUSED);
  if ((wanted & LVIS_SELECTED) && !(old & LVIS_SELECTED) && IsSingleSelection(s)) DeselectAll(s, item);
}

}  // namespace

bool ChangeRow(ListViewState& s, int item, const Row& next, UINT changed) {
  // An empty change succeeds on an existing row and fails on a missing one.
  if (!IsItem(s, item) || !changed) return IsItem(s, item);
  const UINT announced = Announced(s, item, next, changed);
  if (!announced) return true;
  const UINT oldState = s.rows[item].state;
  if (AnnounceChanging(s, item, next.state, announced)) return false;
  if (!IsItem(s, item)) return false;  // the parent deleted it meanwhile
  ApplyAndAnnounce(s, item, next, changed, announced, oldState);
  return true;
}

bool SetState(ListViewState& s, int item, UINT state, UINT mask) {
  if (!IsItem(s, item)) return false;
  UINT old = s.rows[item].state;
  // Bits outside `mask` survive: old 0x3 (focused and selected) with state 0 and mask 0x2 gives
  // 0x1, still focused.
  UINT wanted = (old & ~mask) | (state & mask);
  if (wanted == old) return true;
  MakeRoomFor(s, item, old, wanted);
  if (!IsItem(s, item)) return false;
  // Copied only now, and the bits merged afresh, because the parent may have altered this row
  // while the others were losing focus or selection; an earlier copy would undo that.
  Row next = s.rows[item];
  next.state = (next.state & ~mask) | (state & mask);
  return ChangeRow(s, item, next, LVIF_STATE);
}

bool SetStateOfNewRow(ListViewState& s, int item, UINT state) {
  if (!IsItem(s, item)) return false;
  const UINT old = s.rows[item].state;
  // Bits are only added here; there is no mask to clear any.
  const UINT wanted = old | state;
  if (wanted == old) return true;
  // Asking before MakeRoomFor means that a veto leaves the other rows' focus and selection
  // untouched.
  if (AnnounceChanging(s, item, wanted, LVIF_STATE) || !IsItem(s, item)) return false;
  MakeRoomFor(s, item, old, wanted);
  if (!IsItem(s, item)) return false;
  Row next = s.rows[item];
  next.state = wanted;
  // Bypasses ChangeRow, which would send LVN_ITEMCHANGING a second time.
  ApplyAndAnnounce(s, item, next, LVIF_STATE, LVIF_STATE, s.rows[item].state);
  return true;
}

LRESULT SetItemState(ListViewState& s, int item, const LVITEMW* change) {
  if (!change) return FALSE;
  if (item != -1) {
    if (!IsItem(s, item)) return FALSE;
    return SetState(s, item, change->state, change->stateMask) ? TRUE : FALSE;
  }
  // Refused only when the selected bit is both set and in the mask; deselecting every row, or
  // changing other bits, still goes ahead.
  if ((change->state & change->stateMask & LVIS_SELECTED) && IsSingleSelection(s)) return FALSE;
  bool ok = true;
  // The count is read again on each pass, since the parent can delete rows while it is being
  // notified.
  for (int i = 0; i < ItemCount(s); ++i) {
    const UINT old = s.rows[i].state;
    const UINT wanted = (old & ~change->stateMask) | (change->state & change->stateMask);
    if (wanted == old) {
      // The answer is dropped, as there is no change to veto.
      if (change->state) AnnounceChanging(s, i, wanted, LVIF_STATE);
      continue;
    }
    // SetState stands left of && so that one vetoed row does not stop the remaining rows from
    // being changed.
    ok = SetState(s, i, change->state, change->stateMask) && ok;
  }
  return ok ? TRUE : FALSE;
}

LRESULT SetSelectionMark(ListViewState& s, int item) {
  const int old = s.selectionMark;
  if (item == -1 || IsItem(s, item)) s.selectionMark = item;
  return old;
}

void DeselectAll(ListViewState& s, int except) {
  // The default `except` of -1 matches no row, so all are covered; rows that are not selected
  // cause no notifications.
  for (int i = 0; i < ItemCount(s); ++i)
    if (i != except && (s.rows[i].state & LVIS_SELECTED)) SetState(s, i, 0, LVIS_SELECTED);
}

void SelectOnly(ListViewState& s, int item) {
  DeselectAll(s, item);
  // Comes after the others are cleared; SetState refuses the row if it no longer exists, and sends
  // nothing if it is already selected.
  SetState(s, item, LVIS_SELECTED, LVIS_SELECTED);
}

void SelectRange(ListViewState& s, int from, int to) {
  EnsureLayout(s);
  const auto& lineOf = s.layout.lineOfItem;
  if (!IsItem(s, from) || !IsItem(s, to)) return;
  int a = lineOf[from], b = lineOf[to];
  if (a < 0 || b < 0) return;
  if (a > b) std::swap(a, b);
  for (int i = 0; i < ItemCount(s); ++i) {
    int line = lineOf[i];
    // A row that is not shown has line -1, which lies below any `a` here, so it is deselected.
    bool inside = line >= a && line <= b;
    SetState(s, i, inside ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
}

void FocusItem(ListViewState& s, int item) {
  if (IsItem(s, item)) SetState(s, item, LVIS_FOCUSED, LVIS_FOCUSED);
}

void ToggleCheck(ListViewState& s, int item) {
  if (!IsItem(s, item)) return;
  UINT image = s.rows[item].state & LVIS_STATEIMAGEMASK;
  // Anything but image 2 turns into image 2, so a row with no state image yet becomes 2 on its
  // first toggle.
  UINT next = image == kStateImageTwo ? kStateImageOne : kStateImageTwo;
  SetState(s, item, next, LVIS_STATEIMAGEMASK);
}

void InvalidateItem(ListViewState& s, int item) {
  // With a dirty layout the row's rectangle may be out of date, so the whole control is
  // invalidated instead.
  if (!s.redraw || s.layout.dirty) {
    InvalidateAll(s);
    return;
  }
  RECT r{};
  if (GetItemRect(s, item, LVIR_BOUNDS, &r)) {
    // Widened to the full client width, so the area beside the columns is repainted along with the
    // cells.
    r.left = s.layout.client.left;
    r.right = s.layout.client.right;
    InvalidateRect(s.hwnd, &r, TRUE);
  }
}

}  // namespace rt::listview
