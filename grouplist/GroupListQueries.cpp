// CTovrell: what group a row is in, a group's title and state, changing a
// group's collapsed state, and finding the group header under a point.
#include "GroupListCtrl.h"

#include "GroupStructures.h"

int CTovrell::QueryItemGroupId(int row) {
  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = row;
  SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.iGroupId;
}

CString CTovrell::QueryGroupTitle(int groupId) {
  // Without a buffer the control points pszHeader at its own header text.
  LVGROUP group = MakeGroup(LVGF_HEADER | LVGF_GROUPID);
  group.iGroupId = groupId;
  SendMessage(LVM_GETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group));
  return group.pszHeader ? CString(group.pszHeader) : CString();
}

BOOL CTovrell::TestGroupState(int groupId, UINT flags) {
  // The control reports only the flags named in stateMask.
  LVGROUP group = MakeGroup(LVGF_STATE);
  group.stateMask = flags;
  if (SendMessage(LVM_GETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group)) == -1)
    return FALSE;
  return group.state == flags;
}

BOOL CTovrell::ChangeGroupState(int groupId, UINT state) {
  if (!SupportsGroupStates()) return FALSE;
  // The collapsed flag is always named, so LVGS_NORMAL clears it.
  LVGROUP group = MakeGroup(LVGF_STATE);
  group.state = state;
  group.stateMask = state | LVGS_COLLAPSED;
  if (TestGroupState(groupId, LVGS_COLLAPSIBLE)) group.state |= LVGS_COLLAPSIBLE;
  return SendMessage(LVM_SETGROUPINFO, static_cast<WPARAM>(groupId), reinterpret_cast<LPARAM>(&group)) != -1;
}

int CTovrell::FindGroupAtPoint(POINT point) {
  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) == 0) return -1;
  LVHITTESTINFO hit{};
  hit.pt = point;
  if (SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) != -1) return -1;  // over a row

  if (SupportsGroupStates()) {
    const int count = static_cast<int>(SendMessage(LVM_GETGROUPCOUNT, 0, 0));
    if (count <= 0) return -1;
    for (int index = 0; index < count; ++index) {
      LVGROUP group = MakeGroup(LVGF_GROUPID);
      SendMessage(LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
      RECT header{};
      header.top = LVGGR_HEADER;
      SendMessage(LVM_GETGROUPRECT, static_cast<WPARAM>(group.iGroupId), reinterpret_cast<LPARAM>(&header));
      if (::PtInRect(&header, point)) return group.iGroupId;
    }
    return -1;
  }

  // Without group hit testing: a group's header is the gap above its first
  // row, so look for the first row below the point.
  if (GetItemCount() == 0) return -1;
  RECT client{};
  GetClientRect(&client);
  for (LONG y = point.y; y < client.bottom; y += 2) {
    LVHITTESTINFO probe{};
    probe.pt.x = point.x;
    probe.pt.y = y;
    const int row = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&probe)));
    if (row == -1) continue;
    const int groupId = QueryItemGroupId(row);
    const int above = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_ABOVE));
    if (above == -1 || QueryItemGroupId(above) != groupId) return groupId;
    return -1;
  }
  return -1;
}
