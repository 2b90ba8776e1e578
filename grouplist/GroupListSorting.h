// The sort context that CTovrell::SortByColumn hands to the list-view's sort
// messages, and the two comparators they call. Text order is the ordinal
// order of UTF-16 code units as unsigned numbers: no locale, no case folding.
#pragma once

#include <afxcmn.h>

#include <cstddef>
#include <vector>

#include "PositionIndex.h"

// Group titles by group id, in the order they were added (parallel arrays),
// with an index over the ids so that a look-up costs the same however many
// groups there are. A look-up finds the first entry added with the id.
class GroupTitleTable {
 public:
  using IdHash = size_t (*)(int groupId);
  // `hash` is for tests that need ids to collide.
  explicit GroupTitleTable(IdHash hash = &HashGroupId) : m_Hash(hash) {}

  bool Contains(int groupId) const { return Find(groupId) >= 0; }
  // Adds an entry; false when it could not be stored (nothing changes then).
  bool Add(int groupId, const CString& title);
  int GetCount() const { return static_cast<int>(m_Ids.size()); }

  // Spreads the bits of an id over the whole hash.
  static size_t HashGroupId(int groupId);

 private:
  friend struct SortContext;
  // Position of the first entry with `groupId`, -1 when there is none.
  int Find(int groupId) const;

  IdHash m_Hash;
  std::vector<int> m_Ids;
  std::vector<CString> m_Titles;
  PositionIndex m_Index;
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
