/*
 * Keeps the header focus in two fields, focusedGroup (an id, negative for none) and
 * focusedGroupLink. The id is turned into a position and then a display line on demand, so it
 * stays valid when the layout is rebuilt or groups change places.
 */
#include "listview_group_focus.h"

#include "listview_group_band.h"
#include "listview_groups.h"
#include "listview_layout.h"
#include "listview_selection.h"

namespace rt::listview {
namespace {

bool HasTaskLink(const Group& g) { return !g.task.empty(); }

}  // namespace

bool FocusGroupHeader(ListViewState& s, int id, GroupFocusPart part) {
  if (!FindGroup(s, id)) return false;
  if (IsItem(s, s.focusedItem)) SetState(s, s.focusedItem, 0, LVIS_FOCUSED);
  // The parent saw the change and may have refused it, or removed the group.
  if (IsItem(s, s.focusedItem)) return false;
  const Group* g = FindGroup(s, id);
  if (!g) return false;
  // Called before and after the change: first for the band that loses the focus, then for the one
  // that gains it.
  InvalidateGroupFocus(s);
  s.focusedGroup = id;
  s.focusedGroupLink = part == GroupFocusPart::TaskLink && HasTaskLink(*g);
  InvalidateGroupFocus(s);
  return true;
}

void DropGroupFocus(ListViewState& s) {
  if (s.focusedGroup < 0) return;
  // Must precede the reset, since the band is found through focusedGroup.
  InvalidateGroupFocus(s);
  s.focusedGroup = -1;
  s.focusedGroupLink = false;
}

UINT GroupFocusState(const ListViewState& s, const Group& g) {
  if (s.focusedGroup < 0 || g.id != s.focusedGroup) return 0;
  // The link bit is checked against the current task text, which may have been emptied since the
  // link took the focus.
  return LVGS_FOCUSED | ((s.focusedGroupLink && HasTaskLink(g)) ? LVGS_SUBSETLINKFOCUSED : 0);
}

LRESULT GetFocusedGroup(const ListViewState& s) {
  return s.focusedGroup < 0 ? -1 : GroupPosition(s, s.focusedGroup);
}

int FocusedHeaderLine(ListViewState& s) {
  if (s.focusedGroup < 0 || !s.groupView) return -1;
  int position = GroupPosition(s, s.focusedGroup);
  if (position < 0) return -1;
  EnsureLayout(s);
  if (position >= static_cast<int>(s.layout.groupSpans.size())) return -1;
  return s.layout.groupSpans[position].headerLine;
}

bool TaskLinkFocused(ListViewState& s) {
  int line = FocusedHeaderLine(s);
  return line >= 0 && s.focusedGroupLink && !IsRectEmpty(&s.layout.lines[line].task);
}

void InvalidateGroupFocus(ListViewState& s) {
  if (s.focusedGroup < 0 || !s.redraw) return;
  // With a dirty layout the band's line cannot be relied on, so the whole control is repainted.
  if (s.layout.dirty) {
    InvalidateAll(s);
    return;
  }
  int line = FocusedHeaderLine(s);
  if (line < 0) return;
  const RECT band = LineRect(s, s.layout.lines[line]);
  InvalidateRect(s.hwnd, &band, TRUE);
}

}  // namespace rt::listview
