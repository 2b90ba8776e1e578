#include "listview_groups.h"

#include <algorithm>

#include "listview_group_band.h"
#include "listview_group_focus.h"
#include "listview_layout.h"
#include "listview_sort.h"
#include "listview_text.h"

namespace rt::listview {
namespace {

// Members past uAlign exist only in the full form of the structure.
bool HasExtendedMembers(const LVGROUP* g) { return g->cbSize >= sizeof(LVGROUP); }
bool SizeAccepted(const LVGROUP* g) { return g && g->cbSize >= LVGROUP_V5_SIZE; }

// The focus bits are not stored with the group: the focus has one owner
// (listview_group_focus.h), and SetGroupInfo hands them to it.
void ApplyMembers(Group& target, const LVGROUP* g) {
  if (g->mask & LVGF_HEADER) target.header = TextFromCaller(g->pszHeader);
  if (g->mask & LVGF_FOOTER) target.footer = TextFromCaller(g->pszFooter);
  const UINT stored = g->stateMask & ~kGroupFocusStates;
  if (g->mask & LVGF_STATE) target.state = (target.state & ~stored) | (g->state & stored);
  if (g->mask & LVGF_ALIGN) target.align = g->uAlign;
  if (HasExtendedMembers(g)) {
    if (g->mask & LVGF_SUBTITLE) target.subtitle = TextFromCaller(g->pszSubtitle);
    if (g->mask & LVGF_TASK) target.task = TextFromCaller(g->pszTask);
  }
}

// Strings are not copied into caller buffers: the pointers are set to the
// control's own texts, which the caller must treat as read-only.
void ReportMembers(const ListViewState& s, Group& source, LVGROUP* g) {
  if (g->mask & LVGF_HEADER) g->pszHeader = source.header.data();
  if (g->mask & LVGF_FOOTER) g->pszFooter = source.footer.data();
  if (g->mask & LVGF_STATE) g->state = ReportedGroupState(s, source) & g->stateMask;
  if (g->mask & LVGF_ALIGN) g->uAlign = source.align;
  if (g->mask & LVGF_GROUPID) g->iGroupId = source.id;
  if (HasExtendedMembers(g)) {
    if (g->mask & LVGF_SUBTITLE) g->pszSubtitle = source.subtitle.data();
    if (g->mask & LVGF_TASK) g->pszTask = source.task.data();
  }
}

// LVM_SETGROUPINFO naming LVGS_FOCUSED in stateMask moves the focus to the
// group's header (its task link with LVGS_SUBSETLINKFOCUSED as well), or
// takes it from the header when the bit is clear.
void ApplyFocusState(ListViewState& s, int id, const LVGROUP* g) {
  if (!(g->mask & LVGF_STATE) || !(g->stateMask & LVGS_FOCUSED)) return;
  if (g->state & LVGS_FOCUSED)
    FocusGroupHeader(s, id, (g->state & LVGS_SUBSETLINKFOCUSED) ? GroupFocusPart::TaskLink : GroupFocusPart::Header);
  else if (s.focusedGroup == id)
    DropGroupFocus(s);
}

}  // namespace

UINT ReportedGroupState(const ListViewState& s, const Group& g) { return g.state | GroupFocusState(s, g); }

// The index from group ids to positions is updated where groups are added
// at the end or removed all at once, and made again on the next look-up
// after anything else that moves them. A look-up that finds it out of step
// with the groups (another count, or a position that holds another id)
// makes it again as well, so it never answers differently from a scan.
namespace {

void MarkGroupIndexStale(const ListViewState& s) { s.groupIndex.indexed = SIZE_MAX; }

void RebuildGroupIndex(const ListViewState& s) {
  auto& index = s.groupIndex;
  index.positionOf.clear();
  for (size_t i = 0; i < s.groups.size(); ++i)
    index.positionOf.emplace(s.groups[i].id, static_cast<int>(i));  // the first of equal ids stays
  index.indexed = s.groups.size();
}

int IndexedPosition(const ListViewState& s, int id) {
  auto found = s.groupIndex.positionOf.find(id);
  if (found == s.groupIndex.positionOf.end()) return -1;
  const int position = found->second;
  const bool current = position < static_cast<int>(s.groups.size()) && s.groups[position].id == id;
  return current ? position : -2;
}

}  // namespace

int GroupPosition(const ListViewState& s, int id) {
  if (s.groupIndex.indexed != s.groups.size()) RebuildGroupIndex(s);
  int position = IndexedPosition(s, id);
  if (position == -2) {
    RebuildGroupIndex(s);
    position = IndexedPosition(s, id);
  }
  return position < 0 ? -1 : position;
}

LRESULT EnableGroupView(ListViewState& s, bool enable) {
  if (GetWindowLongW(s.hwnd, GWL_STYLE) & LVS_OWNERDATA) return -1;
  if (s.groupView == enable) return 0;
  if (!enable) DropGroupFocus(s);  // no group view, no group headers
  s.groupView = enable;
  s.scrollY = 0;
  InvalidateLayout(s);
  return 1;
}

LRESULT InsertGroup(ListViewState& s, int index, const LVGROUP* group) {
  if (!SizeAccepted(group) || !(group->mask & LVGF_GROUPID)) return -1;
  if (GroupPosition(s, group->iGroupId) >= 0) return -1;
  Group g;
  g.id = group->iGroupId;
  ApplyMembers(g, group);
  // A new group takes its whole state as given; stateMask only limits
  // later changes (LVM_SETGROUPINFO). It does not take the focus.
  if (group->mask & LVGF_STATE) g.state = group->state & ~kGroupFocusStates;
  int count = static_cast<int>(s.groups.size());
  if (index < 0 || index > count) index = count;
  const int id = g.id;
  s.groups.insert(s.groups.begin() + index, std::move(g));
  if (index == count && s.groupIndex.indexed == static_cast<size_t>(count)) {
    s.groupIndex.positionOf.emplace(id, index);  // appended: nothing else moved
    s.groupIndex.indexed = s.groups.size();
  } else {
    MarkGroupIndexStale(s);
  }
  if (s.groupView) InvalidateLayout(s);
  return index;
}

LRESULT RemoveGroup(ListViewState& s, int id) {
  int position = GroupPosition(s, id);
  if (position < 0) return -1;
  // Rows keep the id of the removed group and stay hidden until reassigned.
  if (s.focusedGroup == id) DropGroupFocus(s);
  s.groups.erase(s.groups.begin() + position);
  MarkGroupIndexStale(s);
  if (s.groupView) InvalidateLayout(s);
  return position;
}

LRESULT RemoveAllGroups(ListViewState& s) {
  DropGroupFocus(s);
  s.groups.clear();
  s.groupIndex.positionOf.clear();
  s.groupIndex.indexed = 0;
  if (s.groupView) InvalidateLayout(s);
  return 0;
}

LRESULT GetGroupCount(ListViewState& s) { return static_cast<LRESULT>(s.groups.size()); }

LRESULT GetGroupInfo(ListViewState& s, int id, LVGROUP* group) {
  int position = GroupPosition(s, id);
  if (!SizeAccepted(group) || position < 0) return -1;
  ReportMembers(s, s.groups[position], group);
  return id;
}

LRESULT GetGroupInfoByIndex(ListViewState& s, int index, LVGROUP* group) {
  if (!SizeAccepted(group) || index < 0 || index >= static_cast<int>(s.groups.size())) return FALSE;
  ReportMembers(s, s.groups[index], group);
  return TRUE;
}

LRESULT SetGroupInfo(ListViewState& s, int id, const LVGROUP* group) {
  int position = GroupPosition(s, id);
  if (!SizeAccepted(group) || position < 0) return -1;
  // A new id that another group already has fails the whole change.
  bool newId = (group->mask & LVGF_GROUPID) && group->iGroupId != id;
  if (newId && GroupPosition(s, group->iGroupId) >= 0) return -1;
  Group& g = s.groups[position];
  ApplyMembers(g, group);
  if (newId) {
    if (s.focusedGroup == g.id) s.focusedGroup = group->iGroupId;  // the focus stays with the group
    g.id = group->iGroupId;
    MarkGroupIndexStale(s);
  }
  const int result = g.id;
  if (s.groupView) InvalidateLayout(s);
  // Last: moving the focus tells the parent, which may change the groups.
  ApplyFocusState(s, result, group);
  return result;
}

LRESULT HasGroup(ListViewState& s, int id) { return GroupPosition(s, id) >= 0 ? TRUE : FALSE; }

LRESULT GetGroupState(ListViewState& s, int id, UINT mask) {
  int position = GroupPosition(s, id);
  return position < 0 ? 0 : (ReportedGroupState(s, s.groups[position]) & mask);
}

LRESULT GetGroupRect(ListViewState& s, int id, RECT* rect) {
  int position = GroupPosition(s, id);
  if (!rect || position < 0 || !s.groupView) return FALSE;
  EnsureLayout(s);
  const Layout& l = s.layout;
  if (position >= static_cast<int>(l.groupSpans.size())) return FALSE;
  const GroupSpan& span = l.groupSpans[position];
  if (span.firstLine < 0) return FALSE;  // hidden, or no rows to show
  // The header band, or the group's first line when it is shown without one.
  int headerLine = span.headerLine >= 0 ? span.headerLine : span.firstLine;
  const DisplayLine& header = l.lines[headerLine];
  switch (rect->top) {
    case LVGGR_GROUP: {
      // A group may be taller than the int range: each edge is clamped (ClientSpan).
      const DisplayLine& first = l.lines[span.firstLine];
      const DisplayLine& last = l.lines[span.lastLine];
      *rect = RECT{l.client.left, 0, l.client.right, 0};
      int top = 0, bottom = 0;
      ClientSpan(s, first.top, last.top + last.height, &top, &bottom);
      rect->top = top;
      rect->bottom = bottom;
      return TRUE;
    }
    case LVGGR_HEADER:
      *rect = LineRect(s, header);
      return TRUE;
    case LVGGR_LABEL:
      if (span.headerLine < 0) return FALSE;
      *rect = BandPartRect(s, header, header.label);
      return TRUE;
    default:  // LVGGR_SUBSETLINK: groups have no subset links here
      return FALSE;
  }
}

LRESULT SortGroups(ListViewState& s, PFNLVGROUPCOMPARE compare, void* context) {
  if (!compare) return 0;
  // The ids are taken before the sort; the groups themselves move only
  // afterwards, so changes the comparator makes to them (LVM_SETGROUPINFO)
  // stay. Groups cannot come or go meanwhile (listview_sort.h).
  const int count = static_cast<int>(s.groups.size());
  std::vector<int> ids(count);
  for (int i = 0; i < count; ++i) ids[i] = s.groups[i].id;
  const std::vector<int> order = SortedPositions(count, [&](int a, int b) {
    if (s.destroyedWhileSorting) return false;  // nothing left to sort
    return compare(ids[a], ids[b], context) > 0;
  });
  if (s.destroyedWhileSorting || static_cast<int>(s.groups.size()) != count) return 0;
  std::vector<Group> sorted;
  sorted.reserve(count);
  for (int position : order) sorted.push_back(std::move(s.groups[position]));
  s.groups = std::move(sorted);
  MarkGroupIndexStale(s);
  if (s.groupView) InvalidateLayout(s);
  return 1;
}

}  // namespace rt::listview
