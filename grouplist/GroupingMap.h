// The grouping map of one RebuildGroups call: the distinct cell texts of
// the grouping column in the order they are first met, each with the rows
// that hold it, top to bottom. An entry's position is its group id.
//
// Keys are equal only when they have the same length and the same UTF-16
// code units: case-sensitive, nothing trimmed, no locale. A look-up goes
// through an index over the keys' code units, so it costs the same with
// ten groups or ten thousand; the entries and their order are exactly what
// a scan from the first entry would find and append.
#pragma once

#include <afxstr.h>

#include <cstddef>
#include <vector>

#include "PositionIndex.h"

struct GroupingEntry {
  CString m_Key;
  std::vector<int> m_Rows;
};

class GroupingMap {
 public:
  using KeyHash = size_t (*)(const CString& key);
  // `hash` is for tests that need keys to collide.
  explicit GroupingMap(KeyHash hash = &HashCodeUnits) : m_Hash(hash) {}

  // The entry whose key equals `key`; a new last entry with no rows when
  // there is none. May throw std::bad_alloc, leaving the map as it was.
  GroupingEntry& FindOrAdd(const CString& key);

  size_t size() const { return m_Entries.size(); }
  const GroupingEntry& operator[](size_t position) const { return m_Entries[position]; }

  // FNV-1a over the key's code units.
  static size_t HashCodeUnits(const CString& key);

 private:
  KeyHash m_Hash;
  std::vector<GroupingEntry> m_Entries;
  PositionIndex m_Index;
};
