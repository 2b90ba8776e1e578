/*
 * Finds a group by its id in the control's own layout and copies out the rectangles of its
 * header's task link and collapse button and of its footer line. Whatever the group does not show
 * stays an empty rectangle, and callers test for that.
 */
#include "model/listview_band_parts.h"

#include "listview/listview_group_band.h"
#include "listview/listview_groups.h"
#include "listview/listview_layout.h"
#include "model/query_scope.h"

namespace rt::access {

bool ReadGroupBandParts(HWND list, int groupId, GroupBandParts* parts) {
  QueryScope scope;
  listview::ListViewState* s = listview::StateOf(list);
  *parts = GroupBandParts{};
  if (!s || !s->groupView) return false;
  listview::EnsureLayout(*s);
  const listview::Layout& l = s->layout;
  int position = listview::GroupPosition(*s, groupId);
  if (position < 0 || position >= static_cast<int>(l.groupSpans.size())) return false;
  const listview::GroupSpan& span = l.groupSpans[position];
  // A negative index means the group has no such line; its rectangles then keep the empty value
  // set at the start.
  if (span.headerLine >= 0) {
    const listview::DisplayLine& header = l.lines[span.headerLine];
    if (!IsRectEmpty(&header.task)) parts->task = listview::BandPartRect(*s, header, header.task);
    if (!IsRectEmpty(&header.collapse)) parts->collapse = listview::BandPartRect(*s, header, header.collapse);
  }
  if (span.footerLine >= 0) {
    const listview::DisplayLine& footer = l.lines[span.footerLine];
    parts->footer = listview::LineRect(*s, footer);
  }
  return true;
}

}  // namespace rt::access
