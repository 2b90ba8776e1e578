// CTovrell: the application's report-view list control that groups its rows
// by the text of a column, sorts rows or groups on header clicks, and offers
// group commands in context menus.
//
// Terms: a row index is a row's position in the list-view right now; a
// column index names a column and its sub-items (0 City, 1 State, 2 Country);
// a group id names one group and is -1 for "no group". Each regrouping
// numbers the groups 0, 1, 2, ... in the order their texts first occur from
// the top row down.
#pragma once

#include <afxcmn.h>

class CTovrell : public CListCtrl {
 public:
  CTovrell();

  // Command ids of the context menus (returned by TrackPopupMenu; no
  // WM_COMMAND is involved).
  enum : UINT {
    IDM_GROUP_BY_COLUMN = 1,
    IDM_HEADER_DISABLE_GROUPING = 2,
    IDM_CHECK_GROUP = 3,
    IDM_UNCHECK_GROUP = 4,
    IDM_DELETE_GROUP = 5,
    IDM_GROUP_SEPARATOR = 6,
    IDM_EXPAND_ALL_GROUPS = 7,
    IDM_COLLAPSE_ALL_GROUPS = 8,
    IDM_DISABLE_GROUPING = 9,
  };

  // ---- capabilities, set-up and sort arrow (GroupListSetup.cpp)
  // Group view is on and the system is version 6.0 or later: the gate of
  // group states, subtitles, task links, footers and group hit testing.
  bool SupportsGroupStates();
  // Marks header item `column` with the sort arrow of `ascending` (downward
  // arrow for ascending) and removes the arrow from every other item; -1
  // removes every arrow.
  void ShowSortIndicator(int column, bool ascending);

  // ---- grouping (GroupListGrouping.cpp)
  // Throws away all groups and groups every row by the text of `column`.
  // FALSE when the common controls are too old or the list has no rows.
  BOOL RebuildGroups(int column);
  BOOL ApplyGroupTaskLink(int groupId, const CString& text);
  BOOL ApplyGroupSubtitle(int groupId, const CString& text);
  BOOL ApplyGroupFooter(int groupId, const CString& text, UINT align);

  // ---- group queries and state (GroupListQueries.cpp)
  int QueryItemGroupId(int row);
  CString QueryGroupTitle(int groupId);
  BOOL TestGroupState(int groupId, UINT flags);
  BOOL ChangeGroupState(int groupId, UINT state);
  // The group whose header lies at `point` (client coordinates), or -1.
  int FindGroupAtPoint(POINT point);

  // ---- sorting (GroupListSorting.cpp)
  bool SortByColumn(int column, bool ascending);

  // ---- group commands (GroupListCommands.cpp)
  void SetGroupChecks(int groupId, bool checked);
  void RemoveGroupAndItems(int groupId);
  void ExpandEveryGroup();
  void CollapseEveryGroup();

 protected:
  void PreSubclassWindow() override;
  // Releases the arrow bitmap a header item still carries when the control
  // is destroyed, then lets the list-view see WM_DESTROY as usual.
  afx_msg void OnDestroy();

  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg BOOL OnTaskLinkClick(NMHDR* pNMHDR, LRESULT* pResult);

 private:
  void ShowHeaderMenu(HWND header, CPoint screenPoint);
  void ShowBodyMenu(CPoint screenPoint);
  void DisableGrouping();

  // Sort state: the column of the last header click (-1 before the first)
  // and its direction; changed only by OnColumnClick.
  int m_SortColumn;
  bool m_SortAscending;

  DECLARE_MESSAGE_MAP()
};
