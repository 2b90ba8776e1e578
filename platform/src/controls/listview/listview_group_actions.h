// What a user does to a group, by the mouse or by a key, done one way for
// both: folding it away and back (announced by LVN_GROUPCHANGED), selecting
// its rows, and following its task link (LVN_LINKCLICK).
#pragma once

#include "listview_state.h"

namespace rt::listview {

// LVN_GROUPCHANGED's body: the SDK documents neither the code nor the
// structure; programs for the platform declare it as this.
struct GroupChangeNotice {
  NMHDR hdr;
  int iGroupId;
  UINT uNewState;  // the group's state as LVM_GETGROUPINFO reports it
  UINT uOldState;
};

// Collapses (or expands) group `id` as its collapse button does, and sends
// LVN_GROUPCHANGED when its state changed.
void SetCollapsedByUser(ListViewState& s, int id, bool collapsed);
// Selects the shown rows of group `id`; the other rows are deselected
// unless `addToSelection`. The group's first row becomes the selection mark.
void SelectGroupRows(ListViewState& s, int id, bool addToSelection);
// LVN_LINKCLICK for group `id`'s task link, as a click on it sends.
void ActivateTaskLink(ListViewState& s, int id);

}  // namespace rt::listview
