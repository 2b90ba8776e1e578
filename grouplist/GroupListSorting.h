// The sort context that CTovrell::SortByColumn hands to the list-view's sort
// messages, and the two comparators they call. Text order is the ordinal
// order of UTF-16 code units as unsigned numbers: no locale, no case folding.
#pragma once

#include <afxcmn.h>

#include <vector>

// Group titles by group id, in the order they were added (parallel arrays).
class GroupTitleTable {
 public:
  bool Contains(int groupId) const;
  // Adds an entry; false when it could not be stored.
  bool Add(int groupId, const CString& title);
  int GetCount() const { return static_cast<int>(m_Ids.size()); }

 private:
  friend struct SortContext;
  std::vector<int> m_Ids;
  std::vector<CString> m_Titles;
};

struct SortContext {
  HWND m_hList = nullptr;  // the list whose cells the row comparator reads
  int m_Column = 0;
  bool m_Ascending = false;
  GroupTitleTable m_GroupTitles;  // filled before a group sort only

  // The title of the first entry with `groupId`; an empty text when absent.
  const CString& LookupTitle(int groupId) const;
};

// -1, 0 or 1 as `first` is before, equal to or after `second` in text order.
int CompareCodeUnits(LPCWSTR first, LPCWSTR second);

// Rows by the text of the context's column (first 255 units), for
// LVM_SORTITEMSEX; `context` is the SortContext's address.
int CALLBACK CompareItemsByColumnText(LPARAM row1, LPARAM row2, LPARAM context);
// Groups by their titles in the context's table, for LVM_SORTGROUPS.
int CALLBACK CompareGroupsByTitle(int group1, int group2, void* context);
