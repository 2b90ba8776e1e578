// Groups (group view): storage of the groups and the LVM_* group messages.
// Rows name their group by id (Row::groupId); groups are kept in position
// order (insertion, LVM_SORTGROUPS). The layout shows them as display lines.
//
// The collapse button and the task link are answered with the other mouse
// input (listview_input.cpp).
//
// The focus bits of a group's state belong to the focus model
// (listview_group_focus.h): reported here, handed to it by LVM_SETGROUPINFO.
//
// Not yet handled: subset links (LVGGR_SUBSETLINK fails), group images and
// descriptions.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT EnableGroupView(ListViewState& s, bool enable);
LRESULT InsertGroup(ListViewState& s, int index, const LVGROUP* group);
LRESULT RemoveGroup(ListViewState& s, int id);
LRESULT RemoveAllGroups(ListViewState& s);
LRESULT GetGroupCount(ListViewState& s);
LRESULT GetGroupInfo(ListViewState& s, int id, LVGROUP* group);
LRESULT GetGroupInfoByIndex(ListViewState& s, int index, LVGROUP* group);
LRESULT SetGroupInfo(ListViewState& s, int id, const LVGROUP* group);
LRESULT HasGroup(ListViewState& s, int id);
LRESULT GetGroupState(ListViewState& s, int id, UINT mask);
LRESULT GetGroupRect(ListViewState& s, int id, RECT* rect);
LRESULT SortGroups(ListViewState& s, PFNLVGROUPCOMPARE compare, void* context);

// Group position of a group id, -1 when there is no such group.
int GroupPosition(const ListViewState& s, int id);
// A group's state as LVM_GETGROUPINFO reports it: what the caller set, and
// the focus bits.
UINT ReportedGroupState(const ListViewState& s, const Group& g);

}  // namespace rt::listview
