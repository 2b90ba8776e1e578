// Where a group's task link, collapse button and footer band are, in the
// list-view's client coordinates. The platform has no message for these
// (LVM_GETGROUPRECT knows the header and the whole group only), so this
// one file reads them from the control's layout, as the state dump does.
#pragma once

#include <windows.h>

namespace rt::access {

struct GroupBandParts {
  RECT task{};      // empty when the group shows no task link
  RECT collapse{};  // empty when it has no collapse button
  RECT footer{};    // empty when no footer band is shown
};

// False when `list` is no list-view in group view or has no such group.
bool ReadGroupBandParts(HWND list, int groupId, GroupBandParts* parts);

}  // namespace rt::access
