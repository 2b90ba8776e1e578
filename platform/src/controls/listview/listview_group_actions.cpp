/*
 * Applies a user's group commands to the state and tells the parent. Notifications can run parent
 * code that alters the list, so pointers and indexes taken earlier are dropped or checked again
 * afterwards.
 */
#include "listview_group_actions.h"

#include <vector>

#include "listview_group_band.h"
#include "listview_groups.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_selection.h"

namespace rt::listview {

void SetCollapsedByUser(ListViewState& s, int id, bool collapsed) {
  Group* g = FindGroup(s, id);
  if (!g || ((g->state & LVGS_COLLAPSED) != 0) == collapsed) return;
  // The reported state is read on both sides of the toggle. Notify comes last, because the parent
  // may remove the group and leave `g` dangling.
  const UINT oldState = ReportedGroupState(s, *g);
  g->state ^= LVGS_COLLAPSED;
  const UINT newState = ReportedGroupState(s, *g);
  InvalidateLayout(s);
  GroupChangeNotice nm{};
  nm.iGroupId = id;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  Notify(s, LVN_GROUPCHANGED, &nm.hdr);
}

void SelectGroupRows(ListViewState& s, int id, bool addToSelection) {
  // The members are taken before the first change is announced: the
  // parent's answers may change the rows and the layout.
  EnsureLayout(s);
  std::vector<bool> member(s.rows.size(), false);
  int firstRow = -1;
  for (int i = 0; i < ItemCount(s); ++i) {
    // Rows without a display line, as in a collapsed group, are no members: without
    // `addToSelection` such a call only deselects.
    member[i] = s.rows[i].groupId == id && s.layout.lineOfItem[i] >= 0;
    if (member[i] && firstRow < 0) firstRow = i;
  }
  for (int i = 0; i < static_cast<int>(member.size()) && i < ItemCount(s); ++i)
    if (member[i] || !addToSelection) SetState(s, i, member[i] ? LVIS_SELECTED : 0, LVIS_SELECTED);
  if (IsItem(s, firstRow)) s.selectionMark = firstRow;
}

void ActivateTaskLink(ListViewState& s, int id) {
  NMLVLINK nm{};
  // No row is meant; the group id travels in iSubItem.
  nm.iItem = -1;
  nm.iSubItem = id;
  Notify(s, LVN_LINKCLICK, &nm.hdr);
}

}  // namespace rt::listview
