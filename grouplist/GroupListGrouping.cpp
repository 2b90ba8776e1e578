// CTovrell: grouping the rows by the text of one column.
#include "GroupListCtrl.h"

#include "GroupStructures.h"
#include "GroupingMap.h"
#include "VisualProbes.h"

BOOL CTovrell::RebuildGroups(int column) {
  if (!HasModernCommonControls()) return FALSE;
  CWaitCursor wait;
  // No header item has index -1, so every arrow goes; OnColumnClick sets its own again afterwards.
  ShowSortIndicator(-1, false);
  SendMessage(WM_SETREDRAW, FALSE, 0);
  SendMessage(LVM_REMOVEALLGROUPS, 0, 0);
  // An empty list turns group view off, so the check below ends the call for it as well as for a
  // refusal by the control.
  SendMessage(LVM_ENABLEGROUPVIEW, GetItemCount() > 0 ? TRUE : FALSE, 0);
  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) == 0) {
    SendMessage(WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return FALSE;
  }

  GroupingMap map;
  for (int row = 0; row < GetItemCount(); ++row) {
    // Texts Rome, Oslo, Rome give entry 0 with rows 0 and 2 and entry 1 with row 1.
    map.FindOrAdd(GetItemText(row, column)).m_Rows.push_back(row);
  }

  for (size_t position = 0; position < map.size(); ++position) {
    const GroupingEntry& entry = map[position];
    const int groupId = static_cast<int>(position);

    LVGROUP group = MakeGroup(LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID);
    group.pszHeader = const_cast<LPWSTR>(entry.m_Key.GetString());
    group.cchHeader = entry.m_Key.GetLength();
    group.iGroupId = groupId;
    // SupportsGroupStates is false while group view is off, so this relies on LVM_ENABLEGROUPVIEW
    // having been sent above.
    group.state = SupportsGroupStates() ? LVGS_COLLAPSIBLE : LVGS_NORMAL;
    group.uAlign = LVGA_HEADER_LEFT;
    // The id is also the insert position, so groups first show in order of first occurrence.
    SendMessage(LVM_INSERTGROUP, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group));

    ApplyGroupTaskLink(groupId, TEXT("Task: Check Group"));
    CString subtitle;
    subtitle.Format(TEXT("Subtitle: %i rows"), static_cast<int>(entry.m_Rows.size()));
    ApplyGroupSubtitle(groupId, subtitle);
    ApplyGroupFooter(groupId, TEXT("Group Footer"), LVGA_FOOTER_CENTER);

    // The group must exist before rows join it. Only LVIF_GROUPID is set, so text and check marks
    // stay.
    for (int row : entry.m_Rows) {
      LVITEMW item{};
      item.mask = LVIF_GROUPID;
      item.iItem = row;
      item.iGroupId = groupId;
      SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }

  SendMessage(WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  return TRUE;
}

// Returns FALSE without group states; RebuildGroups ignores that, so older systems still get plain
// groups with headers. The control answers -1 when it cannot change the group.
BOOL CTovrell::ApplyGroupTaskLink(int groupId, const CString& text) {
  if (!SupportsGroupStates()) return FALSE;
  LVGROUP group = MakeGroup(LVGF_TASK);
  group.pszTask = const_cast<LPWSTR>(text.GetString());
  group.cchTask = static_cast<UINT>(text.GetLength());
  return SendMessage(LVM_SETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group)) != -1;
}

BOOL CTovrell::ApplyGroupSubtitle(int groupId, const CString& text) {
  if (!SupportsGroupStates()) return FALSE;
  LVGROUP group = MakeGroup(LVGF_SUBTITLE);
  group.pszSubtitle = const_cast<LPWSTR>(text.GetString());
  group.cchSubtitle = static_cast<UINT>(text.GetLength());
  return SendMessage(LVM_SETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group)) != -1;
}

BOOL CTovrell::ApplyGroupFooter(int groupId, const CString& text, UINT align) {
  if (!SupportsGroupStates()) return FALSE;
  // LVGF_ALIGN must be named too, or the control would ignore uAlign.
  LVGROUP group = MakeGroup(LVGF_FOOTER | LVGF_ALIGN);
  group.pszFooter = const_cast<LPWSTR>(text.GetString());
  group.cchFooter = text.GetLength();
  group.uAlign = align;
  return SendMessage(LVM_SETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group)) != -1;
}
