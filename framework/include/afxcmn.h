// Framework classes of the common controls: the list-view (CListCtrl) and
// its header (CHeaderCtrl). Thin wrappers: each member sends one message to
// the control (GetItemText repeats its read until the text fits).
#pragma once

#include "afxwin.h"

class CHeaderCtrl : public CWnd {
 public:
  int GetItemCount() const;
  BOOL GetItem(int index, HDITEMW* item) const;
  BOOL SetItem(int index, const HDITEMW* item);
};

class CListCtrl : public CWnd {
 public:
  CListCtrl() = default;

  // The whole text of one cell, however long.
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemText(int item, int subItem, LPCWSTR text);

  int GetItemCount() const;
  int InsertItem(const LVITEMW* item);
  int InsertItem(int item, LPCWSTR text);
  BOOL GetItem(LVITEMW* item) const;
  BOOL SetItem(const LVITEMW* item);
  BOOL DeleteItem(int item);
  BOOL SetItemState(int item, UINT state, UINT stateMask);
  int GetNextItem(int item, int flags) const;
  int HitTest(LVHITTESTINFO* info) const;

  int InsertColumn(int column, const LVCOLUMNW* columnInfo);
  int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL GetColumn(int column, LVCOLUMNW* columnInfo) const;

  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD exStyle);  // the whole style word; returns the old one

  // The list's header, as a temporary object (see CWnd::FromHandle).
  CHeaderCtrl* GetHeaderCtrl() const;

  BOOL IsGroupViewEnabled() const;

 protected:
  void PreSubclassWindow() override {}
};
