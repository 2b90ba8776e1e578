#include "listview_selection.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "listview_group_focus.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "system/trace_channels.h"

namespace rt::listview {
namespace {

constexpr UINT kStateImageOne = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kStateImageTwo = INDEXTOSTATEIMAGEMASK(2);

void ApplyRow(ListViewState& s, int item, const Row& next, UINT changed) {
  Row& row = s.rows[item];
  bool geometry = false;
  if (changed & LVIF_STATE) {
    if ((next.state & LVIS_FOCUSED) && !(row.state & LVIS_FOCUSED)) {
      s.focusedItem = item;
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
  return (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0;
}

bool ChangeRow(ListViewState& s, int item, const Row& next, UINT changed) {
  if (!IsItem(s, item) || !changed) return IsItem(s, item);
  UINT oldState = s.rows[item].state;
  UINT newState = (changed & LVIF_STATE) ? next.state : oldState;
  // Only the attributes announced in uChanged; state bits are reported only
  // when the state really changes.
  UINT announced = changed;
  if (oldState == newState) announced &= ~LVIF_STATE;
  if (!announced) return true;
  LPARAM param = s.rows[item].param;
  if (NotifyListView(s, LVN_ITEMCHANGING, item, 0, newState, oldState, announced, param)) return false;
  if (!IsItem(s, item)) return false;  // the parent deleted it meanwhile
  ApplyRow(s, item, next, changed);
  TraceRowChange(s, item, oldState, newState, announced);
  NotifyListView(s, LVN_ITEMCHANGED, item, 0, newState, oldState, announced, s.rows[item].param);
  return true;
}

bool SetState(ListViewState& s, int item, UINT state, UINT mask) {
  if (!IsItem(s, item)) return false;
  UINT old = s.rows[item].state;
  UINT wanted = (old & ~mask) | (state & mask);
  if (wanted == old) return true;
  // One focused row: take the focus from the previous one first.
  if ((wanted & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && IsItem(s, s.focusedItem) && s.focusedItem != item)
    SetState(s, s.focusedItem, 0, LVIS_FOCUSED);
  if ((wanted & LVIS_SELECTED) && !(old & LVIS_SELECTED) && IsSingleSelection(s))
    DeselectAll(s, item);
  if (!IsItem(s, item)) return false;
  Row next = s.rows[item];
  next.state = (next.state & ~mask) | (state & mask);
  return ChangeRow(s, item, next, LVIF_STATE);
}

LRESULT SetItemState(ListViewState& s, int item, const LVITEMW* change) {
  if (!change) return FALSE;
  if (item == -1) {
    bool ok = true;
    for (int i = 0; i < ItemCount(s); ++i) ok = SetState(s, i, change->state, change->stateMask) && ok;
    return ok ? TRUE : FALSE;
  }
  if (!IsItem(s, item)) return FALSE;
  return SetState(s, item, change->state, change->stateMask) ? TRUE : FALSE;
}

void DeselectAll(ListViewState& s, int except) {
  for (int i = 0; i < ItemCount(s); ++i)
    if (i != except && (s.rows[i].state & LVIS_SELECTED)) SetState(s, i, 0, LVIS_SELECTED);
}

void SelectOnly(ListViewState& s, int item) {
  DeselectAll(s, item);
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
  UINT next = image == kStateImageTwo ? kStateImageOne : kStateImageTwo;
  SetState(s, item, next, LVIS_STATEIMAGEMASK);
}

void InvalidateItem(ListViewState& s, int item) {
  if (!s.redraw || s.layout.dirty) {
    InvalidateAll(s);
    return;
  }
  RECT r{};
  if (GetItemRect(s, item, LVIR_BOUNDS, &r)) {
    r.left = s.layout.client.left;
    r.right = s.layout.client.right;
    InvalidateRect(s.hwnd, &r, TRUE);
  }
}

}  // namespace rt::listview
