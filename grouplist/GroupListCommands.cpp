// CTovrell: the message map, the header and body context menus, the task
// link, and the commands that act on one group's rows or on every group.
#include "GroupListCtrl.h"

// The _EX reflections pass a notification on to the parent window when the handler returns FALSE,
// as both handlers here do.
BEGIN_MESSAGE_MAP(CTovrell, CListCtrl)
  ON_WM_CONTEXTMENU()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_DESTROY()
  ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CTovrell::OnColumnClick)
  ON_NOTIFY_REFLECT_EX(LVN_LINKCLICK, &CTovrell::OnTaskLinkClick)
END_MESSAGE_MAP()

namespace {

// A popup menu for one right click, destroyed on every way out.
class PopupMenu {
 public:
  PopupMenu() : m_hMenu(::CreatePopupMenu()) {}
  ~PopupMenu() {
    if (m_hMenu) ::DestroyMenu(m_hMenu);
  }
  // A copy would hold the same handle, and the second destructor would destroy a menu that is
  // already gone.
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  void InsertText(UINT position, UINT id, const CString& text) {
    ::InsertMenuW(m_hMenu, position, MF_BYPOSITION | MF_STRING, id, text);
  }
  void InsertSeparator(UINT position, UINT id) {
    ::InsertMenuW(m_hMenu, position, MF_BYPOSITION | MF_SEPARATOR, id, TEXT(""));
  }
  // The chosen id, 0 when the menu was dismissed.
  UINT Track(POINT screenPoint, HWND owner) {
    // TPM_RETURNCMD makes the call wait for the user and hand back the id itself, so ids must be
    // nonzero to differ from a dismissal.
    return static_cast<UINT>(::TrackPopupMenu(m_hMenu, TPM_RETURNCMD, screenPoint.x, screenPoint.y, 0, owner, nullptr));
  }

 private:
  HMENU m_hMenu;
};

}  // namespace

// A right click on the header arrives here too, because the child window's unhandled
// WM_CONTEXTMENU goes up to its parent; pWnd then still names the header, which picks the menu.
void CTovrell::OnContextMenu(CWnd* pWnd, CPoint point) {
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER, 0, 0));
  HWND source = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  if (source && source == header)
    ShowHeaderMenu(header, point);
  else
    ShowBodyMenu(point);
}

void CTovrell::ShowHeaderMenu(HWND header, CPoint screenPoint) {
  // The header scrolls with the list: its coordinates are the list's plus
  // the horizontal scroll position.
  CPoint client = screenPoint;
  ScreenToClient(&client);
  HDHITTESTINFO hit{};
  // With the list scrolled by 120, a click at client x 30 tests header x 150.
  hit.pt.x = client.x + GetScrollPos(SB_HORZ);
  hit.pt.y = client.y;
  ::SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  const int column = hit.iItem;
  if (column == -1) return;

  WCHAR titleBuffer[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = titleBuffer;
  info.cchTextMax = 256;
  SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  const CString title = info.pszText ? CString(info.pszText) : CString();

  PopupMenu menu;
  menu.InsertText(0, IDM_GROUP_BY_COLUMN, TEXT("Group by: ") + title);
  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) != 0)
    menu.InsertText(1, IDM_HEADER_DISABLE_GROUPING, TEXT("Disable grouping"));
  switch (menu.Track(screenPoint, m_hWnd)) {
    case IDM_GROUP_BY_COLUMN:
      RebuildGroups(column);
      break;
    case IDM_HEADER_DISABLE_GROUPING:
      DisableGrouping();
      break;
    default:
      break;
  }
}

void CTovrell::ShowBodyMenu(CPoint screenPoint) {
  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) == 0) return;
  // A menu asked for from the keyboard comes with (-1, -1).
  if (screenPoint.x == -1 || screenPoint.y == -1) return;

  PopupMenu menu;
  CPoint client = screenPoint;
  ScreenToClient(&client);
  const int groupId = FindGroupAtPoint(client);
  // FindGroupAtPoint gives -1 away from a group header; the three group commands are then not
  // inserted, so their cases below cannot run with groupId -1.
  if (groupId >= 0) {
    const CString title = QueryGroupTitle(groupId);
    menu.InsertText(1, IDM_CHECK_GROUP, TEXT("Check group: ") + title);
    menu.InsertText(2, IDM_UNCHECK_GROUP, TEXT("Uncheck group: ") + title);
    menu.InsertText(3, IDM_DELETE_GROUP, TEXT("Delete group: ") + title);
    menu.InsertSeparator(4, IDM_GROUP_SEPARATOR);
  }
  LVHITTESTINFO hit{};
  hit.pt = client;
  // A result of -1 means the point is over no row, so the list-wide commands appear on group
  // headers and on empty space.
  if (SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == -1) {
    if (SupportsGroupStates()) {
      menu.InsertText(5, IDM_EXPAND_ALL_GROUPS, TEXT("Expand all groups"));
      menu.InsertText(6, IDM_COLLAPSE_ALL_GROUPS, TEXT("Collapse all groups"));
    }
    menu.InsertText(7, IDM_DISABLE_GROUPING, TEXT("Disable grouping"));
  }
  switch (menu.Track(screenPoint, m_hWnd)) {
    case IDM_CHECK_GROUP:
      SetGroupChecks(groupId, true);
      break;
    case IDM_UNCHECK_GROUP:
      SetGroupChecks(groupId, false);
      break;
    case IDM_DELETE_GROUP:
      RemoveGroupAndItems(groupId);
      break;
    case IDM_EXPAND_ALL_GROUPS:
      ExpandEveryGroup();
      break;
    case IDM_COLLAPSE_ALL_GROUPS:
      CollapseEveryGroup();
      break;
    case IDM_DISABLE_GROUPING:
      DisableGrouping();
      break;
    default:
      break;
  }
}

// Leaves the rows and their texts alone; with group view off, SortByColumn goes back to sorting
// rows.
void CTovrell::DisableGrouping() {
  SendMessage(LVM_REMOVEALLGROUPS, 0, 0);
  SendMessage(LVM_ENABLEGROUPVIEW, FALSE, 0);
}

void CTovrell::OnLButtonDblClk(UINT nFlags, CPoint point) { CListCtrl::OnLButtonDblClk(nFlags, point); }

BOOL CTovrell::OnTaskLinkClick(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  const NMLVLINK* link = reinterpret_cast<const NMLVLINK*>(pNMHDR);
  // iSubItem serves as the group id here, so the link checks the rows of its own group.
  if (link) SetGroupChecks(link->iSubItem, true);
  return FALSE;
}

void CTovrell::SetGroupChecks(int groupId, bool checked) {
  if ((GetExtendedStyle() & LVS_EX_CHECKBOXES) == 0) return;
  for (int row = 0; row < GetItemCount(); ++row) {
    if (QueryItemGroupId(row) != groupId) continue;
    LVITEMW item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    // State image 1 is the empty box and 2 the ticked one; the macro shifts the index left by 12
    // bits, so 2 becomes 0x2000. The mask keeps selection and focus as they are.
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
}

void CTovrell::RemoveGroupAndItems(int groupId) {
  // Deleting group 1 from rows in groups 0, 1, 1, 0: row 0 is passed, row 1 is deleted twice, then
  // the last row, now at 1, is passed and the count of 2 ends the loop.
  for (int row = 0; row < GetItemCount();) {
    // After a deletion the next row has moved up into `row`; a row that
    // could not be deleted is stepped over, so the walk always ends.
    if (QueryItemGroupId(row) != groupId || !SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row), 0)) ++row;
  }
  // Comes last, since the rows are found by this group id. Other groups keep their ids, which
  // leaves a gap until the next regrouping.
  SendMessage(LVM_REMOVEGROUP, static_cast<WPARAM>(groupId), 0);
}

void CTovrell::ExpandEveryGroup() {
  if (!SupportsGroupStates()) return;
  // Each group is reached through its rows and changed at most once.
  for (int row = 0; row < GetItemCount(); ++row) {
    const int groupId = QueryItemGroupId(row);
    if (groupId == -1) continue;
    // Later rows of the same group find the flag already cleared and send no change.
    if (TestGroupState(groupId, LVGS_COLLAPSED)) ChangeGroupState(groupId, LVGS_NORMAL);
  }
}

void CTovrell::CollapseEveryGroup() {
  if (!SupportsGroupStates()) return;
  // Rows in a collapsed group still count in GetItemCount, so collapsing does not disturb the
  // walk.
  for (int row = 0; row < GetItemCount(); ++row) {
    const int groupId = QueryItemGroupId(row);
    if (groupId == -1) continue;
    if (!TestGroupState(groupId, LVGS_COLLAPSED)) ChangeGroupState(groupId, LVGS_COLLAPSED);
  }
}
