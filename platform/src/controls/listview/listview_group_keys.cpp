#include "listview_group_keys.h"

#include <algorithm>

#include "listview_group_actions.h"
#include "listview_group_band.h"
#include "listview_group_focus.h"
#include "listview_keyboard.h"
#include "listview_layout.h"
#include "listview_scroll.h"
#include "listview_selection.h"

namespace rt::listview {
namespace {

using Kind = DisplayLine::Kind;

bool IsStop(const DisplayLine& d) { return d.kind != Kind::GroupFooter; }
bool IsRow(const DisplayLine& d) { return d.kind == Kind::Row; }

int LineCount(const Layout& l) { return static_cast<int>(l.lines.size()); }

// The nearest line after `from` in direction `step` (+1 or -1) that `keep`
// accepts; -1 when there is none. `from` may be -1 or the line count to
// search from an end.
template <class Keep>
int NextLine(const Layout& l, int from, int step, Keep keep) {
  for (int line = from + step; line >= 0 && line < LineCount(l); line += step)
    if (keep(l.lines[line])) return line;
  return -1;
}

bool IsNavigationKey(UINT vk) {
  return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_HOME || vk == VK_END;
}

// Page Up/Down from line `from`: the row a page of rows away in direction
// `step`, or the farthest row that way; with no row that way, the farthest
// header.
int PageTarget(ListViewState& s, int from, int step) {
  const Layout& l = s.layout;
  int rows = std::max(1, CountPerPage(s) - 1);
  int row = -1, header = -1;
  for (int line = from + step; line >= 0 && line < LineCount(l) && rows > 0; line += step) {
    if (IsRow(l.lines[line])) {
      row = line;
      --rows;
    } else if (IsStop(l.lines[line])) {
      header = line;
    }
  }
  return row >= 0 ? row : header;
}

// Where a navigation key leads from the focused header band at `from`;
// -1 when the focus stays.
int TargetFromHeader(ListViewState& s, int from, UINT vk) {
  const Layout& l = s.layout;
  switch (vk) {
    case VK_UP: return NextLine(l, from, -1, IsStop);
    case VK_DOWN: return NextLine(l, from, 1, IsStop);
    case VK_PRIOR: return PageTarget(s, from, -1);
    case VK_NEXT: return PageTarget(s, from, 1);
    case VK_HOME: {
      int row = NextLine(l, -1, 1, IsRow);
      return row >= 0 ? row : NextLine(l, -1, 1, IsStop);
    }
    case VK_END: {
      int row = NextLine(l, LineCount(l), -1, IsRow);
      return row >= 0 ? row : NextLine(l, LineCount(l), -1, IsStop);
    }
    default: return -1;
  }
}

// From the focused row, Up or Down onto the neighbouring stop when that is
// a header band; -1 otherwise (the row keys move between rows).
int HeaderNextToRow(ListViewState& s, UINT vk) {
  if ((vk != VK_UP && vk != VK_DOWN) || !IsItem(s, s.focusedItem)) return -1;
  const Layout& l = s.layout;
  const int line = l.lineOfItem[s.focusedItem];
  if (line < 0) return -1;
  const int next = NextLine(l, line, vk == VK_UP ? -1 : 1, IsStop);
  return (next >= 0 && l.lines[next].kind == Kind::GroupHeader) ? next : -1;
}

// With no row shown at all (every group collapsed) the navigation keys
// reach the headers: End the last one, the others the first.
int HeaderWithoutRows(ListViewState& s, UINT vk) {
  const Layout& l = s.layout;
  if (!IsNavigationKey(vk) || NextLine(l, -1, 1, IsRow) >= 0) return -1;
  return vk == VK_END ? NextLine(l, LineCount(l), -1, IsStop) : NextLine(l, -1, 1, IsStop);
}

// Moves the focus to display line `line`, a row or a header band.
void MoveTo(ListViewState& s, int line, bool shift, bool ctrl) {
  const DisplayLine& d = s.layout.lines[line];
  if (IsRow(d)) {
    MoveRowFocus(s, d.item, shift, ctrl);
    return;
  }
  if (FocusGroupHeader(s, d.groupId, GroupFocusPart::Header)) EnsureLineVisible(s, FocusedHeaderLine(s), false);
}

// Whether Tab (Shift+Tab when `backwards`) moves the focus within the
// focused header: from the band to its task link, or back.
bool TabStaysInHeader(ListViewState& s, bool backwards) {
  const int header = FocusedHeaderLine(s);
  if (header < 0) return false;
  const bool onLink = TaskLinkFocused(s);
  if (backwards) return onLink;
  return !onLink && !IsRectEmpty(&s.layout.lines[header].task);
}

// A key on the focused header band at line `header`, or on its task link.
bool OnFocusedHeaderKey(ListViewState& s, int header, UINT vk, bool shift, bool ctrl) {
  const int id = s.focusedGroup;
  const bool onLink = TaskLinkFocused(s);
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT: {
      const Group* g = FindGroup(s, id);
      if (g && (g->state & LVGS_COLLAPSIBLE)) SetCollapsedByUser(s, id, vk == VK_LEFT);
      return true;
    }
    case VK_SPACE:
      if (onLink)
        ActivateTaskLink(s, id);
      else if (!IsSingleSelection(s))
        SelectGroupRows(s, id, ctrl);
      return true;
    case VK_RETURN:
      if (!onLink) return false;
      ActivateTaskLink(s, id);
      return true;
    case VK_TAB:
      if (!TabStaysInHeader(s, shift)) return false;
      FocusGroupHeader(s, id, onLink ? GroupFocusPart::Header : GroupFocusPart::TaskLink);
      return true;
    default:
      break;
  }
  if (!IsNavigationKey(vk)) return false;
  const int target = TargetFromHeader(s, header, vk);
  if (target >= 0) MoveTo(s, target, shift, ctrl);
  return true;
}

}  // namespace

bool OnGroupKey(ListViewState& s, UINT vk, bool shift, bool ctrl) {
  if (!s.groupView) return false;
  EnsureLayout(s);
  const int header = FocusedHeaderLine(s);
  if (header >= 0) return OnFocusedHeaderKey(s, header, vk, shift, ctrl);
  int target = HeaderNextToRow(s, vk);
  if (target < 0) target = HeaderWithoutRows(s, vk);
  if (target < 0) return false;
  MoveTo(s, target, shift, ctrl);
  return true;
}

LRESULT GetDialogCode(ListViewState& s, const MSG* msg) {
  LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (!msg || msg->message != WM_KEYDOWN) return code;
  if (msg->wParam == VK_TAB && TabStaysInHeader(s, GetKeyState(VK_SHIFT) < 0)) code |= DLGC_WANTTAB;
  if (msg->wParam == VK_RETURN && TaskLinkFocused(s)) code |= DLGC_WANTMESSAGE;
  return code;
}

}  // namespace rt::listview
