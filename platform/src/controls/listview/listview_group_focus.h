// Keyboard focus on group headers (group view). The control's focus is on
// one row (LVIS_FOCUSED), or on one group's header band, or on the task link
// inside that header, never on two at once: a header that takes the focus
// takes it from the focused row, and a row that gains LVIS_FOCUSED takes it
// from the header.
//
// The group whose header has the focus reports LVGS_FOCUSED in its state and
// is the group LVM_GETFOCUSEDGROUP names; while its task link has the focus
// it reports LVGS_SUBSETLINKFOCUSED as well (the platform's bit for the link
// of a focused header: headers here have no subset link, only the task
// link). Like LVIS_FOCUSED on a row of a collapsed group, the mark stays
// while the header is not shown; the keys then start from the top.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// The two focus stops of a header: the band itself and its task link.
enum class GroupFocusPart { Header, TaskLink };

// The focus bits a group's reported state carries.
constexpr UINT kGroupFocusStates = LVGS_FOCUSED | LVGS_SUBSETLINKFOCUSED;

// Moves the focus to group `id`'s header or to its task link (a group
// without a task text gets the header). The focused row loses LVIS_FOCUSED
// first, announced as every state change is; false when there is no such
// group, or the parent vetoed that change and the row keeps the focus.
bool FocusGroupHeader(ListViewState& s, int id, GroupFocusPart part);
// Takes the focus from the header that has it; no row gets it. Sends
// nothing.
void DropGroupFocus(ListViewState& s);

// LVGS_FOCUSED and LVGS_SUBSETLINKFOCUSED as far as they apply to `g`.
UINT GroupFocusState(const ListViewState& s, const Group& g);
// LVM_GETFOCUSEDGROUP: the group position (index) of the group whose
// header has the focus, -1 when none has.
LRESULT GetFocusedGroup(const ListViewState& s);

// The display line of the focused header band, -1 when no header has the
// focus or its band is not shown.
int FocusedHeaderLine(ListViewState& s);
// Whether the focus is on the task link of a shown header band.
bool TaskLinkFocused(ListViewState& s);

// Repaints the focused header band (no layout change).
void InvalidateGroupFocus(ListViewState& s);

}  // namespace rt::listview
